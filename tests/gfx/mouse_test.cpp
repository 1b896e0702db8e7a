// Mouse and keyboard polling over the headless platform.
#include <gtest/gtest.h>

#include "gfx/grx.h"
#include "platform/headless_platform.h"

namespace {

// Each test gets its own headless platform with a 100x80 screen, so valid coordinates run from 0
// to 99 and 0 to 79.
class MouseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gfx_set_platform(&plat);
        ASSERT_TRUE(GrSetMode(100, 80, 8)) << gfx_last_error();
    }
    // Detaches before plat is destroyed with the fixture, so the library keeps no pointer to a
    // dead platform.
    void TearDown() override { gfx_set_platform(nullptr); }
    platform::HeadlessPlatform plat;
};

TEST_F(MouseTest, PollShowsNothingAndMasksEvents) {
    GrResetColors();
    const GrColor red = GrAllocColor(255, 0, 0);
    GrClearScreen(red);
    EXPECT_TRUE(GrMouseDetect());
    GrMouseInitN(512);
    GrMouseSetLimits(10, 20, 50, 60);
    // Queue order matters: each poll below takes one event, first the motion, then the key, then
    // the press.
    plat.mouse_move(30, 40);
    plat.push_key('a');
    plat.mouse_press(platform::BUTTON_LEFT, 31, 41);
    GrMouseEvent ev;

    const int before = plat.present_count();
    // The key is already queued, yet the poll does not skip ahead to it; the masked motion still
    // updates the position.
    EXPECT_FALSE(GrMouseGetEventT(GR_M_KEYPRESS, &ev, 0));  // a motion, masked out
    EXPECT_EQ(plat.present_count(), before) << "the poll shows nothing: gfx_present does";
    gfx_present();
    EXPECT_EQ(plat.picture_index(99, 79), red);
    EXPECT_EQ(ev.flags, 0);
    EXPECT_EQ(ev.x, 30);
    EXPECT_EQ(ev.y, 40);

    EXPECT_TRUE(GrMouseGetEventT(GR_M_EVENT, &ev, 0));
    EXPECT_EQ(ev.flags & GR_M_KEYPRESS, GR_M_KEYPRESS);
    EXPECT_EQ(ev.key, 'a');

    EXPECT_TRUE(GrMouseGetEventT(GR_M_EVENT, &ev, 0));
    EXPECT_EQ(ev.flags & GR_M_LEFT_DOWN, GR_M_LEFT_DOWN);
    EXPECT_EQ(ev.buttons & GR_M_LEFT, GR_M_LEFT);

    EXPECT_FALSE(GrMouseGetEventT(GR_M_EVENT, &ev, 0));  // nothing queued: position only
    EXPECT_EQ(ev.flags, 0);
    // The position stays where the press at (31, 41) left it.
    EXPECT_EQ(ev.x, 31);
}

TEST_F(MouseTest, LimitsAreClampedToTheScreenAndForwarded) {
    // Corners come swapped and out of range: x 200 and 10 become 10..99, y -5 and 60 become 0..60.
    GrMouseSetLimits(200, -5, 10, 60);
    int x1, y1, x2, y2;
    GrMouseGetLimits(&x1, &y1, &x2, &y2);
    EXPECT_EQ(x1, 10);
    EXPECT_EQ(y1, 0);
    EXPECT_EQ(x2, 99);
    EXPECT_EQ(y2, 60);
    const auto& lim = plat.mouse_limits();
    EXPECT_EQ(lim.x2, 99);
}

TEST_F(MouseTest, CursorColoursComeFromThePalette) {
    GrResetColors();
    const GrColor black = GrAllocColor(0, 0, 0), orange = GrAllocColor(255, 200, 0);
    GrMouseSetColors(orange, black);
    EXPECT_EQ(plat.cursor_fg().g, 200);
    GrMouseDisplayCursor();
    EXPECT_TRUE(GrMouseCursorIsDisplayed());
    EXPECT_TRUE(plat.cursor_visible());
    GrMouseUnInit();
    EXPECT_FALSE(GrMouseCursorIsDisplayed());
}

TEST(MouseWithoutPlatform, NothingDetectedAndPollsReportNothing) {
    gfx_set_platform(nullptr);
    EXPECT_FALSE(GrMouseDetect());
    GrMouseEvent ev;
    // A nonzero start value shows that the poll itself clears the flags.
    ev.flags = 123;
    EXPECT_FALSE(GrMouseGetEventT(GR_M_EVENT, &ev, 5));
    EXPECT_EQ(ev.flags, 0);
    GrSleep(10);  // no effect, no crash
}

}  // namespace
