// The no-display line: the display the environment named, not a question.
#include "platform/display_error.h"

#include <gtest/gtest.h>

namespace {

TEST(DisplayError, NamesTheDisplayAskedFor) {
    struct Case {
        // Null and empty both count as unset: ':99' with an empty wayland names DISPLAY alone, and
        // two empty strings give the same message as two nulls.
        const char* display;
        const char* wayland;
        // Added in brackets at the end of the message, and left out along with its brackets when
        // empty.
        const char* detail;
        const char* message;
    };
    const Case cases[] = {
        {":99", nullptr, "", "kelpra: no display: cannot open the display ':99' named by DISPLAY"},
        {":99", "", "x11 not available",
         "kelpra: no display: cannot open the display ':99' named by DISPLAY (x11 not available)"},
        {nullptr, "wayland-9", "",
         "kelpra: no display: cannot open the display 'wayland-9' named by WAYLAND_DISPLAY"},
        {":99", "wayland-9", "",
         "kelpra: no display: cannot open the display ':99' (DISPLAY) nor 'wayland-9' (WAYLAND_DISPLAY)"},
        {nullptr, nullptr, "", "kelpra: no display: no desktop to open a window on (DISPLAY is not set)"},
        {"", "", "", "kelpra: no display: no desktop to open a window on (DISPLAY is not set)"},
    };
    // The failure text replaces a null pointer with "unset", since streaming a null char pointer
    // is undefined.
    for (const Case& c : cases)
        EXPECT_EQ(platform::no_display_message(c.display, c.wayland, c.detail), c.message)
            << (c.display ? c.display : "unset") << " / " << (c.wayland ? c.wayland : "unset");
}

}  // namespace
