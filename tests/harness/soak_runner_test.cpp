// The random-input soak, bounded: a fixed seed per graphics mode and one run
// that wanders over every mode, each checked after every pass; and the soak's
// own promise that one seed always gives one run.
#include "harness/soak_runner.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#ifndef SOAK_EVENTS_PER_CASE
#define SOAK_EVENTS_PER_CASE 20000
#endif

namespace {

struct SoakCase {
    const char* name;
    int mode;
    uint64_t seed;
};

// Cases are listed by name.
void PrintTo(const SoakCase& c, std::ostream* os) { *os << c.name; }

class Soak : public ::testing::TestWithParam<SoakCase> {};

TEST_P(Soak, EveryCheckHoldsAfterEveryPass) {
    const SoakCase& c = GetParam();
    SoakOptions options;
    options.seed = c.seed;
    options.mode = c.mode;
    options.events = SOAK_EVENTS_PER_CASE;
    const SoakResult r = run_soak(options);
    EXPECT_TRUE(r.ok) << c.name << "\n" << r.failure;
    EXPECT_EQ(r.events, options.events) << c.name;
    // Every event takes at least the pass that reads it.
    EXPECT_GE(r.passes, r.events) << c.name;
    // The wave editor was opened, used and left, except in mode 0 where f does nothing.
    if (c.mode != 0) {
        EXPECT_GT(r.editor_runs, 0) << c.name;
        EXPECT_GT(r.waves_built, 0) << c.name;
    }
}

const SoakCase SOAK_CASES[] = {
    {"Mode0_320x200", 0, 1001},  {"Mode1_640x480", 1, 1002}, {"Mode2_640x480", 2, 1003},
    {"Mode3_1024x768", 3, 1004}, {"Mode4_800x600", 4, 1005}, {"EveryMode", -1, 1006},
};

INSTANTIATE_TEST_SUITE_P(Seeded, Soak, ::testing::ValuesIn(SOAK_CASES),
                         [](const ::testing::TestParamInfo<SoakCase>& info) { return info.param.name; });

TEST(SoakRun, SameSeedSameRunOtherSeedOtherRun) {
    SoakOptions options;
    options.seed = 77;
    options.events = 800;
    const SoakResult first = run_soak(options);
    const SoakResult second = run_soak(options);
    ASSERT_TRUE(first.ok) << first.failure;
    EXPECT_EQ(first.passes, second.passes);
    EXPECT_EQ(first.restarts, second.restarts);
    EXPECT_EQ(first.final_dump, second.final_dump);
    options.seed = 78;
    EXPECT_NE(run_soak(options).final_dump, first.final_dump);
}

TEST(SoakRun, FailureNamesSeedPassCheckAndTheLastEvents) {
    SoakOptions options;
    options.seed = 9;
    options.events = 5000;
    options.extra_check = [](const SimulationState& s) -> std::string {
        return s.selection.show_type == 3 ? "show 4/7 reached" : "";
    };
    const SoakResult r = run_soak(options);
    ASSERT_FALSE(r.ok);
    EXPECT_LT(r.events, options.events);
    const std::string& f = r.failure;
    EXPECT_EQ(f.rfind("soak failed: seed 9, mode -1, pass " + std::to_string(r.passes) + " (event " +
                          std::to_string(r.events) + ")\n",
                      0),
              0u)
        << f;
    EXPECT_NE(f.find("check: show 4/7 reached\nlast events, oldest first:\n"), std::string::npos) << f;
    int listed = 0;
    for (size_t at = f.find("\n  pass "); at != std::string::npos; at = f.find("\n  pass ", at + 1)) ++listed;
    EXPECT_EQ(listed, 20) << f;
}

}  // namespace
