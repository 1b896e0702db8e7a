/*
 * Checks the arithmetic that chooses a window's size for a new picture, limits it and moves the
 * window back into view. The tests pass plain extents and compare the results; they share only
 * constant tables, so their order does not matter. The choice test runs one table through
 * choose_window_size and also holds each resized result between minimum_window_size and the usable
 * area, so those two functions have to agree. The factor tests tie a picture's base factor to the
 * user's factor, which is counted in steps of it.
 */
#include "platform/window_size.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(WindowSize, AcceptedSizes) {
    EXPECT_EQ(window_size_problem(800, 600), "");
    EXPECT_EQ(window_size_problem(MAX_WINDOW_SIDE, 1), "");
    EXPECT_EQ(window_size_problem(0, 600), "kelpra: bad window size 0x600");
    // The expected text has MAX_WINDOW_SIDE + 1 written out, so it fixes the limit at 16384:
    // whoever changes the constant must change this text too.
    EXPECT_EQ(window_size_problem(800, MAX_WINDOW_SIDE + 1), "kelpra: bad window size 800x16385");
}

// One change of picture: the window as it stands, shown at the user's factor, goes from old_pic to
// new_pic. Where resize is false, want repeats window, as the size must come back unchanged.
struct ChoiceCase {
    const char* name;
    WindowExtent usable, window;
    int factor;
    WindowExtent old_pic, new_pic;
    bool maximised, full_screen;
    WindowExtent want;
    bool resize;
};

// A size is new_pic times its base factor times the user's factor, lowered to the largest whole
// factor that fits. 640 x 480 at factor 4 on 1920 x 1080: 3 would be 1440 high, so 2 gives 1280 x
// 960. If not even 1 fits, the picture is reduced in proportion: 1024 x 768 in 1024 x 700 becomes
// 1024 * 700 / 768 = 933 wide.
const ChoiceCase CHOICE_CASES[] = {
    {"factor kept while it fits",
     {1920, 1080},
     {640, 400},
     2,
     {320, 200},
     {640, 480},
     false,
     false,
     {1280, 960},
     true},
    {"2 x 1600 x 1200 then F4 on 1920 x 1200",
     {1920, 1200},
     {1600, 1200},
     2,
     {800, 600},
     {1024, 768},
     false,
     false,
     {1024, 768},
     true},
    {"factor down to the largest that fits",
     {1920, 1080},
     {1280, 800},
     4,
     {320, 200},
     {640, 480},
     false,
     false,
     {1280, 960},
     true},
    {"back to the smallest mode: its base factor 3 times the user's",
     {1920, 1080},
     {1024, 768},
     1,
     {1024, 768},
     {320, 200},
     false,
     false,
     {960, 600},
     true},
    {"the smallest mode at the user's factor 2",
     {3840, 2160},
     {1600, 1200},
     2,
     {800, 600},
     {320, 200},
     false,
     false,
     {1920, 1200},
     true},
    {"the smallest mode on a small screen: the largest factor that fits",
     {900, 700},
     {800, 600},
     1,
     {800, 600},
     {320, 200},
     false,
     false,
     {640, 400},
     true},
    {"mode larger than the screen: reduced",
     {1024, 700},
     {800, 600},
     1,
     {800, 600},
     {1024, 768},
     false,
     false,
     {933, 700},
     true},
    {"exactly the usable area",
     {1024, 768},
     {800, 600},
     1,
     {800, 600},
     {1024, 768},
     false,
     false,
     {1024, 768},
     true},
    {"maximised stays",
     {1920, 1080},
     {1920, 1080},
     1,
     {800, 600},
     {1024, 768},
     true,
     false,
     {1920, 1080},
     false},
    {"full screen stays",
     {1920, 1080},
     {1920, 1080},
     1,
     {800, 600},
     {1024, 768},
     false,
     true,
     {1920, 1080},
     false},
    {"same picture: as the user left it",
     {1920, 1080},
     {1440, 1080},
     1,
     {800, 600},
     {800, 600},
     false,
     false,
     {1440, 1080},
     false},
    {"first window", {1920, 1080}, {800, 600}, 1, {0, 0}, {800, 600}, false, false, {800, 600}, true},
    {"usable area not known",
     {0, 0},
     {640, 400},
     3,
     {320, 200},
     {1024, 768},
     false,
     false,
     {3072, 2304},
     true},
    {"no factor counts as 1",
     {1920, 1080},
     {500, 300},
     0,
     {800, 600},
     {640, 480},
     false,
     false,
     {640, 480},
     true},
};

TEST(WindowSize, ChoiceForANewPicture) {
    for (const ChoiceCase& c : CHOICE_CASES) {
        WindowSizeRequest request;
        request.usable = c.usable;
        request.window = c.window;
        request.factor = c.factor;
        request.old_pic = c.old_pic;
        request.new_pic = c.new_pic;
        request.maximised = c.maximised;
        request.full_screen = c.full_screen;
        // The same in each case; it is what gives 320 x 200 its base factor 3, and so 960 x 600 at
        // the user's factor 1.
        request.normal = {800, 600};
        const WindowSizeChoice choice = choose_window_size(request);
        EXPECT_EQ(choice.size.w, c.want.w) << c.name;
        EXPECT_EQ(choice.size.h, c.want.h) << c.name;
        EXPECT_EQ(choice.resize, c.resize) << c.name;
        // Never below the minimum the window is given, never beyond the usable area.
        const WindowExtent minimum = minimum_window_size(c.usable, c.new_pic);
        if (c.resize) {
            EXPECT_GE(choice.size.w, minimum.w) << c.name;
            EXPECT_GE(choice.size.h, minimum.h) << c.name;
        }
        // A usable width of 0 means the area is not known and sets no upper limit: that case gives
        // 3 * 1024 = 3072 by 3 * 768 = 2304.
        if (c.resize && c.usable.w > 0) {
            EXPECT_LE(choice.size.w, c.usable.w) << c.name;
            EXPECT_LE(choice.size.h, c.usable.h) << c.name;
        }
    }
}

// Each mode's picture and the whole factor its window opens at: only the
// smallest is enlarged, to the factor nearest the normal 800 x 600.
TEST(WindowSize, BaseFactorOfEachModesPicture) {
    constexpr struct {
        WindowExtent pic;
        int base;
    } CASES[] = {{{320, 200}, 3}, {{640, 350}, 1}, {{640, 480}, 1}, {{800, 600}, 1}, {{1024, 768}, 1}};
    constexpr WindowExtent NORMAL{800, 600};
    for (const auto& c : CASES)
        EXPECT_EQ(picture_base_factor(c.pic, NORMAL), c.base) << c.pic.w << "x" << c.pic.h;
    EXPECT_EQ(picture_base_factor({320, 200}, {}), 1) << "no normal size: as the picture is";
    // The user's factor counts in steps of it, so F1 and back to F5 gives 800 x 600 again.
    EXPECT_EQ(user_window_factor({960, 600}, {320, 200}, NORMAL), 1);
    // 1920 / 320 is 6 times the picture, which is two steps of its base factor 3.
    EXPECT_EQ(user_window_factor({1920, 1200}, {320, 200}, NORMAL), 2);
    // Only 2 times the picture, less than one step of 3: the factor is 1 and does not drop to 0.
    EXPECT_EQ(user_window_factor({640, 400}, {320, 200}, NORMAL), 1);
    EXPECT_EQ(user_window_factor({1600, 1200}, {800, 600}, NORMAL), 2);
}

TEST(WindowSize, MinimumIsThePictureWithinTheUsableArea) {
    struct MinimumCase {
        WindowExtent usable, pic, want;
    };
    // The picture is reduced in proportion by the side that is short, and not enlarged where there
    // is room. In 600 x 1000 the width decides for 800 x 600: 600 * 600 / 800 = 450 high. An
    // unknown area of 0 x 0 leaves the picture's own size.
    const MinimumCase cases[] = {
        {{1920, 1080}, {800, 600}, {800, 600}},
        {{1024, 700}, {1024, 768}, {933, 700}},
        {{600, 1000}, {800, 600}, {600, 450}},
        {{0, 0}, {1024, 768}, {1024, 768}},
    };
    for (const MinimumCase& c : cases) {
        const WindowExtent got = minimum_window_size(c.usable, c.pic);
        EXPECT_EQ(got.w, c.want.w) << c.usable.w << "x" << c.usable.h;
        EXPECT_EQ(got.h, c.want.h) << c.usable.w << "x" << c.usable.h;
    }
}

TEST(WindowSize, AGrownWindowIsMovedBackOnScreen) {
    struct PlaceCase {
        const char* name;
        WindowFrame frame;
        WindowExtent size;
        int x, y;
        int want_x, want_y;
    };
    // A 1920 x 1080 screen with a 40-pixel panel on top.
    constexpr int UX = 0, UY = 40;
    constexpr WindowExtent USABLE{1920, 1040};
    // The position is that of the area inside the frame. Without a frame the furthest place is
    // 1920 - 1024 = 896 and 40 + 1040 - 768 = 312; a frame of 2 pixels takes 2 off each. Its 30
    // pixels on top put the highest row at 40 + 30 = 70. For a window larger than the screen the
    // left and top limits win over the right and bottom ones.
    const PlaceCase cases[] = {
        {"inside: stays", {}, {1024, 768}, 100, 100, 100, 100},
        {"past the right and bottom edges", {}, {1024, 768}, 1200, 500, 896, 312},
        {"frame counts", {2, 30, 2, 2}, {1024, 768}, 1200, 500, 894, 310},
        {"above the panel", {2, 30, 2, 2}, {800, 600}, 10, 0, 10, 70},
        {"too big: its top left stays in view", {}, {2048, 1536}, 50, 60, 0, 40},
    };
    for (const PlaceCase& c : cases) {
        int x = c.x, y = c.y;
        keep_window_on_screen(UX, UY, USABLE, c.frame, c.size, x, y);
        EXPECT_EQ(x, c.want_x) << c.name;
        EXPECT_EQ(y, c.want_y) << c.name;
    }
}

}  // namespace
}  // namespace platform
