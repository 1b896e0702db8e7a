// The title panel and show captions of the large modes.
#include "screen/title_panel.h"

#include <gtest/gtest.h>

#include <string>

#include "gfx/cp437.h"
#include "screen_fixture.h"

namespace {

// The plane wave flag wins over the show: shows 0, 1 and 3 have different titles without it and
// the same one with it.
TEST(TitlePanelTitle, ChosenByShowAndPlaneWave) {
    struct Case {
        int show, plane;
        const char* title;
    };
    constexpr Case CASES[] = {
        {0, 0, "Line wave"},    {1, 0, "Cental w. on line"}, {2, 0, "Central wave"}, {3, 0, "Central wave"},
        {6, 0, "Central wave"}, {0, 1, "Plane wave"},        {1, 1, "Plane wave"},   {3, 1, "Plane wave"},
    };
    for (const Case& c : CASES) {
        EXPECT_EQ(title_panel_title(c.show, c.plane), c.title) << "show " << c.show << " plane " << c.plane;
    }
}

// Captions are held as single bytes of code page 437, where 0x82 is an e with an acute accent, so
// their size in bytes is also their number of character cells.
TEST(ShowCaptions, HeldAsCodePage437) {
    EXPECT_EQ(show_caption(0, 3), std::string("ind\x82pendants. "));
    // The literal is split because a hex escape takes every hex digit that follows: unsplit, the c
    // of "cran" would be read as part of the escape. The caption above needs no split, as p is no
    // hex digit.
    EXPECT_EQ(show_caption(5, 3), std::string("Petit \x82"
                                              "cran."));
    EXPECT_EQ(show_caption(4, 3), " ");
    EXPECT_EQ(show_caption(0, 1), "Onde sur ligne.");
    EXPECT_TRUE(show_caption(7, 0).empty());
    EXPECT_TRUE(show_caption(0, 4).empty());
}

using TitlePanelTest = ScreenTest;

TEST_F(TitlePanelTest, GeometryFromBox20) {
    struct Case {
        int mode;
        double x, y, w, h;
    };
    // The mode 4 panel runs from x = 637 to 637 + 163 = 800, the right edge of the screen. The
    // pixel tests below use these same numbers, so they have to change together.
    constexpr Case CASES[] = {{4, 637, 492, 163, 87}, {3, 714, 508, 155, 103}};
    for (const Case& c : CASES) {
        const SimulationState& s = panel(c.mode);
        EXPECT_EQ(s.panel.title_x, c.x) << "mode " << c.mode;
        EXPECT_EQ(s.panel.title_y, c.y) << "mode " << c.mode;
        EXPECT_EQ(s.panel.title_width, c.w) << "mode " << c.mode;
        EXPECT_EQ(s.panel.title_height, c.h) << "mode " << c.mode;
    }
}

TEST_F(TitlePanelTest, SmallModesDrawNothing) {
    for (int mode = 0; mode <= 2; ++mode) {
        SimulationState& s = panel(mode);
        s.panel.title_x = 300;  // a panel that would be visible if it were drawn
        s.panel.title_y = 10;
        s.panel.title_width = 100;
        s.panel.title_height = 50;
        // With an image of the panel's size in place, a missing image cannot be the reason that
        // nothing is drawn; the mode alone has to stop it.
        s.screen.title_panel_image = GrCreateContext(100, 50);
        const std::vector<GrColor> before = screen_pixels();
        draw_title_panel(s, mode);
        draw_show_captions(s, mode);
        EXPECT_TRUE(screen_pixels() == before) << "mode " << mode;
    }
}

// Pixels of colour c in the panel's picture area on the screen (inside the frame).
int in_panel(const SimulationState& s, GrColor c) {
    // The corners given to count_colour are inclusive, hence the 2 taken off the width and height.
    // In mode 4 this covers x 638 to 798 and y 493 to 577, without the one-pixel frame or the text
    // under the panel.
    const int x = static_cast<int>(s.panel.title_x), y = static_cast<int>(s.panel.title_y);
    return count_colour(x + 1, y + 1, x + static_cast<int>(s.panel.title_width) - 2,
                        y + static_cast<int>(s.panel.title_height) - 2, c);
}

TEST_F(TitlePanelTest, LineWaveWithoutLongitudinalPartIsOneGreyCurve) {
    SimulationState& s = panel(4);
    // The set-up leaves the automatic show on, and its notice is red; it is turned off so that the
    // count of red pixels can be zero.
    s.demo.enabled = false;
    draw_title_panel(s, 4);
    // 163 is the panel's width, so the grey must come to more than one pixel a column.
    EXPECT_GT(in_panel(s, s.colours.grey), 163);  // title, axes and the curve
    EXPECT_EQ(in_panel(s, s.colours.brown), 0);
    EXPECT_EQ(in_panel(s, s.colours.dark_blue), 0);
    EXPECT_EQ(in_panel(s, s.colours.red), 0);
}

TEST_F(TitlePanelTest, LongitudinalPartIsDrawnBesideTheTransverse) {
    SimulationState& s = panel(4);
    s.demo.enabled = false;
    s.selection.wave = 12;  // has a companion profile
    s.selection.show_type = 2;
    draw_title_panel(s, 4);
    EXPECT_GT(in_panel(s, s.colours.brown), 50);
    EXPECT_GT(in_panel(s, s.colours.dark_blue), 50);
}

TEST_F(TitlePanelTest, AutomaticShowNoticeInRed) {
    SimulationState& s = panel(4);
    s.demo.enabled = true;
    draw_title_panel(s, 4);
    EXPECT_GT(in_panel(s, s.colours.red), 20);
    // Drawing again without the show must remove the red, so each draw has to cover what the one
    // before left in the panel.
    s.demo.enabled = false;
    draw_title_panel(s, 4);
    EXPECT_EQ(in_panel(s, s.colours.red), 0);
}

TEST_F(TitlePanelTest, CompressionProfileStartsAtCentreEpsilon) {
    SimulationState& s = panel(4);
    s.demo.enabled = false;
    s.selection.show_type = 3;
    s.area.centre_epsilon = 1.0;  // far enough from the axis to be seen
    draw_title_panel(s, 4);
    const int x0 = static_cast<int>(s.panel.title_x), y0 = static_cast<int>(s.panel.title_y);
    // The panel's 163 pixels span 15 units, so one unit is 10.87 pixels, cut to 10; with the 3
    // added, the curve starts at column 13.
    const int step_px = static_cast<int>(1.0 * (163.0 / 15.0)) + 3;  // first plotted column
    // The axis row, 492 + 43 = 535. It is grey like the curve, so the helper below counts rows 502
    // to 534 and 536 to 572 and leaves it out.
    const int mid = y0 + 43;
    auto grey_off_axis = [&](int x) {
        return count_colour(x, y0 + 10, x, mid - 1, s.colours.grey) +
               count_colour(x, mid + 1, x, y0 + 80, s.colours.grey);
    };
    // Columns 4 to 12 lie before the start and must hold no grey off the axis. Columns 13 to 159
    // are then added up, since the curve may cross the axis in some of them.
    for (int x = x0 + 4; x < x0 + step_px; ++x) EXPECT_EQ(grey_off_axis(x), 0) << "column " << x - x0;
    int plotted = 0;
    for (int x = x0 + step_px; x < x0 + 160; ++x) plotted += grey_off_axis(x);
    EXPECT_GT(plotted, 0);
    EXPECT_EQ(in_panel(s, s.colours.dark_blue), 0);  // no profile graph
}

TEST_F(TitlePanelTest, PlaneWaveShowsDirectionAndAngle) {
    SimulationState& s = panel(4);
    s.demo.enabled = false;
    s.plane.on = true;
    draw_title_panel(s, 4);
    EXPECT_GT(in_panel(s, s.colours.red), 10);  // the direction, three units long
    // "-30" and the degree sign under the panel, in grey level 200.
    const int y1 = 87 + 492 + 1;
    // The fixture sets the angle to -pi/6, which is -30 degrees; 0xF8 is the degree sign in code
    // page 437. The four characters are 6 pixels wide each.
    const GrTextOption opt{&GrFont_PC6x8, s.colours.grey_palette[200], s.colours.navy};
    EXPECT_TRUE(screen_rect(637, y1, 4 * 6, 8) == rendered_text("-30\xF8", 4, opt));
    s.plane.on = false;
    draw_title_panel(s, 4);
    // With the plane wave off the angle must be wiped: all of x 637 to 799 and y 580 to 590, both
    // ends included, is background, which makes 163 * 11 pixels.
    EXPECT_EQ(count_colour(637, y1, 800 - 1, y1 + 10, s.colours.navy), 163 * 11);
}

TEST_F(TitlePanelTest, ShowCaptionLinesBesideBox19) {
    SimulationState& s = panel(4);
    s.selection.show_type = 5;
    draw_show_captions(s, 4);
    for (int line = 0; line < 4; ++line) {
        const std::string_view text = show_caption(5, line);
        // Lines are 9 pixels apart with 8-pixel glyphs, so the four start at 449, 458, 467 and 476
        // and end above the title panel at 492.
        const int y = 449 + 9 * line;
        EXPECT_TRUE(screen_rect(637, y, 8 * static_cast<int>(text.size()), 8) ==
                    rendered_text(text.data(), static_cast<int>(text.size()), s.screen.show_caption_text))
            << "line " << line;
    }
}

}  // namespace
