// Tests that need the console font files skip where they are missing, so that a
// machine without them can still run the rest; under CI=true (set by .ci/run) a
// missing font fails the test instead, so CI cannot pass without the font tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

inline bool fonts_must_be_present() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && std::string_view(ci) == "true";
}

// In a test body: skips (or under CI=true fails) the test when `present` is false.
#define REQUIRE_FONTS(present, why)                                      \
    do {                                                                 \
        if (!(present)) {                                                \
            if (fonts_must_be_present()) FAIL() << "CI=true: " << (why); \
            GTEST_SKIP() << (why);                                       \
        }                                                                \
    } while (false)
