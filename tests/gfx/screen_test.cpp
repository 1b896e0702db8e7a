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

}  // namespace
