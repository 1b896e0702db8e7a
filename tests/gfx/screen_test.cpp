// Mode setting: headless, through a platform, and a window the platform refuses.
#include <gtest/gtest.h>

#include <string>

#include "gfx/grx.h"
#include "platform/headless_platform.h"

namespace {

// A platform that can never open a window.
class NoWindowPlatform final : public platform::Platform {
  public:
    bool set_window(int, int, const std::string&) override { return false; }
    void set_title(const std::string&) override {}
    void present(const uint8_t*, int, int, int, const platform::Rgb*) override {}
    bool poll(platform::InputEvent&) override { return false; }
    void set_mouse_limits(int, int, int, int) override {}
    void show_cursor(bool) override {}
    void set_cursor_colours(platform::Rgb, platform::Rgb) override {}
    void sleep_ms(int) override {}
    uint64_t clock_ms() override { return 0; }
    int64_t wall_seconds() override { return 0; }
    int close_requested() override { return 0; }
    std::string error() const override { return "no display"; }
};

TEST(Screen, SetModeWithoutPlatformMakesTheScreenContext) {
    gfx_set_platform(nullptr);
    ASSERT_TRUE(GrSetMode(32, 20, 8)) << gfx_last_error();
    EXPECT_EQ(GrCurrentContext(), GrScreenContext());
    EXPECT_EQ(GrSizeX(), 32);
    EXPECT_EQ(GrMaxY(), 19);
    GrClearScreen(3);
    EXPECT_EQ(GrPixel(31, 19), 3);
    EXPECT_FALSE(GrSetMode(32, 20, 16));
    EXPECT_NE(std::string(gfx_last_error()).find("8 bits"), std::string::npos);
    EXPECT_FALSE(GrSetMode(0, 20, 8));
    EXPECT_EQ(GrSizeX(), 32);  // the failed modes left the screen as it was
}

TEST(Screen, SetModeOpensTheWindowWithTheTitle) {
    platform::HeadlessPlatform plat;
    gfx_set_platform(&plat);
    GrSetWindowTitle("KELPRA Z.T.");
    ASSERT_TRUE(GrSetMode(40, 30, 8)) << gfx_last_error();
    EXPECT_EQ(plat.width(), 40);
    EXPECT_EQ(plat.title(), "KELPRA Z.T.");
    GrSetWindowTitle("KELPRA 7.2.4b ZT 800x600");
    EXPECT_EQ(plat.title(), "KELPRA 7.2.4b ZT 800x600");
    GrResetColors();
    GrAllocColor(0, 0, 0);
    const GrColor teal = GrAllocColor(0, 150, 150);
    GrPlot(5, 6, teal);
    gfx_present();
    EXPECT_EQ(plat.picture_index(5, 6), teal);
    EXPECT_EQ(plat.palette()[size_t(teal)].g, 150);
    EXPECT_EQ(gfx_close_requested(), 0);
    gfx_set_platform(nullptr);
}

TEST(Screen, RefusedWindowIsAnErrorWithTheReason) {
    NoWindowPlatform plat;
    gfx_set_platform(&plat);
    EXPECT_FALSE(GrSetMode(64, 48, 8));
    const std::string err = gfx_last_error();
    EXPECT_NE(err.find("64x48"), std::string::npos) << err;
    EXPECT_NE(err.find("no display"), std::string::npos) << err;
    gfx_set_platform(nullptr);
}

// The title's notice, step by step on the virtual clock: on after the title,
// kept by a new title, replaced by a new notice, ended at its time by a poll or
// by a close check (what a hidden window's loop still does), and by an empty one.
TEST(Screen, TitleNoticeFollowsTheTitleUntilItsTime) {
    platform::HeadlessPlatform plat;
    gfx_set_platform(&plat);
    GrSetWindowTitle("T");
    ASSERT_TRUE(GrSetMode(40, 30, 8)) << gfx_last_error();
    enum class Step { NOTICE_100_MS, NEW_TITLE, SLEEP_99, SLEEP_1, POLL, CLOSE_CHECK, EMPTY_NOTICE };
    struct Case {
        Step step;
        const char* notice;  // for the notice steps
        const char* title;   // what the platform shows after the step
    };
    const Case steps[] = {
        {Step::NOTICE_100_MS, "saved", "T — saved"},
        {Step::SLEEP_99, "", "T — saved"},
        {Step::POLL, "", "T — saved"},  // the poll costs no time here: 99 ms
        {Step::NEW_TITLE, "", "U — saved"},
        {Step::SLEEP_1, "", "U — saved"},  // due, but nothing has looked yet
        {Step::POLL, "", "U"},
        {Step::NOTICE_100_MS, "first", "U — first"},
        {Step::SLEEP_99, "", "U — first"},
        {Step::NOTICE_100_MS, "second", "U — second"},  // its own 100 ms from now
        {Step::SLEEP_99, "", "U — second"},
        {Step::CLOSE_CHECK, "", "U — second"},
        {Step::SLEEP_1, "", "U — second"},
        {Step::CLOSE_CHECK, "", "U"},
        {Step::NOTICE_100_MS, "third", "U — third"},
        {Step::EMPTY_NOTICE, "", "U"},
    };
    int i = 0;
    for (const Case& c : steps) {
        switch (c.step) {
            case Step::NOTICE_100_MS: gfx_show_title_notice(c.notice, 100); break;
            case Step::NEW_TITLE: GrSetWindowTitle("U"); break;
            case Step::SLEEP_99: GrSleep(99); break;
            case Step::SLEEP_1: GrSleep(1); break;
            case Step::POLL: GrMouseGetEventT(GR_M_EVENT, nullptr, 0); break;
            case Step::CLOSE_CHECK: gfx_close_requested(); break;
            case Step::EMPTY_NOTICE: gfx_show_title_notice("", 100); break;
        }
        EXPECT_EQ(plat.title(), c.title) << "step " << i;
        ++i;
    }
    // A notice on view when another platform comes belongs to the old one's clock.
    gfx_show_title_notice("old", 100000);
    platform::HeadlessPlatform other;
    gfx_set_platform(&other);
    ASSERT_TRUE(GrSetMode(40, 30, 8)) << gfx_last_error();
    EXPECT_EQ(other.title(), "U");
    gfx_set_platform(nullptr);
}

}  // namespace
