// Numbers in scene files: written short, read back exactly, and nothing but a
// number accepted.
#include "scenes/scene_numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <random>

// Checks the text form of numbers in both directions: fixed pairs pin the exact spelling, random
// doubles pin the round trip, and a second test lists texts the parsers must turn down. The
// formatter and the parser are held to each other, so a change to one must keep the other in step.
TEST(SceneNumbers, WrittenShortAndReadBackBitForBit) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{0.6, "0.6"},
                 {400, "400"},
                 {-0.0, "-0"},
                 {0.01, "0.01"},
                 {-1e-300, "-1e-300"},
                 {1e20, "1e+20"},
                 {std::numbers::pi / 4, "0.7853981633974483"}};
    for (const auto& c : cases) {
        EXPECT_EQ(format_scene_double(c.value), c.text);
        double back = 1.0;
        ASSERT_TRUE(parse_scene_double(c.text, back)) << c.text;
        // Negative zero compares equal to zero, so the sign needs its own check.
        EXPECT_EQ(std::signbit(back), std::signbit(c.value)) << c.text;
        EXPECT_EQ(back, c.value) << c.text;
    }
    std::mt19937_64 random(31);
    for (int i = 0; i < 20000; ++i) {
        double v = 0.0;
        do {
            // Raw bits reach every exponent, subnormals included; infinities and NaNs are drawn
            // again because the parser refuses them.
            const uint64_t bits = random();
            std::memcpy(&v, &bits, sizeof v);
        } while (!std::isfinite(v));
        double back = 0.0;
        ASSERT_TRUE(parse_scene_double(format_scene_double(v), back)) << format_scene_double(v);
        ASSERT_EQ(back, v) << format_scene_double(v);
    }
}

TEST(SceneNumbers, OnlyPlainDecimalsAreNumbers) {
    const char* refused[] = {"",  "inf",   "nan", "-inf", "0x10", "1e",    "1e+", ".",
                             "-", "1.5.2", "1,5", "3 4",  " 3",   "1e400", "+-1", "١"};
    for (const char* text : refused) {
        // The 7.0 shows that a refused text leaves the target untouched.
        double v = 7.0;
        EXPECT_FALSE(parse_scene_double(text, v)) << text;
        EXPECT_EQ(v, 7.0) << text;
    }
    const char* whole_refused[] = {"",  "1.0", "2147483648", "-2147483649", "99999999999999",
                                   "+", "1e3", "0x1"};
    for (const char* text : whole_refused) {
        // The target is a long long, yet 2147483648 is refused: the accepted range is that of a
        // 32-bit int.
        long long n = 0;
        EXPECT_FALSE(parse_scene_int(text, n)) << text;
    }
    long long n = 0;
    ASSERT_TRUE(parse_scene_int("+12", n));
    EXPECT_EQ(n, 12);
}
