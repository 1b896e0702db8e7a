// The help window: its texts, its offsets at both ends, and its size per mode.
#include "screen/help_text.h"

#include <gtest/gtest.h>

#include <string>

#include "gfx/cp437.h"
#include "screen/panel_fonts.h"
#include "screen_fixture.h"

namespace {

// UTF-8 of a CP437 text, to compare a converted line with its source.
std::string back_to_utf8(std::string_view cp437) {
    std::string out;
    for (unsigned char c : cp437) {
        const char32_t u = cp437_to_unicode(c);
        if (u < 0x80) {
            out += static_cast<char>(u);
        } else if (u < 0x800) {
            out += static_cast<char>(0xC0 | (u >> 6));
            out += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (u >> 12));
            out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return out;
}

TEST(HelpLines, EveryLineConvertsToTheCodePage) {
    for (int k = 0; k < HELP_LINE_COUNT; ++k) {
        EXPECT_EQ(back_to_utf8(help_line(k)), HELP_LINES[k]) << "line " << k;
        EXPECT_FALSE(help_line(k).empty()) << "line " << k;
    }
    for (int k : {7, 10, 53, 69, 75, 86, 89}) EXPECT_EQ(help_line(k), " ") << "line " << k;
    EXPECT_EQ(help_line(15).substr(0, 3), "\x1E,\x1F");
    EXPECT_EQ(help_line(16).substr(0, 3), "\x11,\x10");
    EXPECT_EQ(help_line(1).substr(0, 40), "Mon travail explique la relativit\x82 par l");
    EXPECT_TRUE(help_line(-1).empty());
    EXPECT_TRUE(help_line(HELP_LINE_COUNT).empty());
    for (int mode = 2; mode <= 4; ++mode) {
        EXPECT_EQ(back_to_utf8(demo_banner(mode)), DEMO_BANNERS[mode == 3 ? 1 : 0]) << "mode " << mode;
    }
    EXPECT_NE(std::string(DEMO_BANNERS[DEMO_BANNER_MODE_3]).find("diminuer ...: w,W,F5"), std::string::npos);
    EXPECT_NE(std::string(DEMO_BANNERS[DEMO_BANNER_MODES_2_4]).find("agrandir ...: w,W,F4"),
              std::string::npos);
}

TEST(HelpLines, BlanksAndAccentsExactlyAsWritten) {
    struct LineCase {
        int line;
        const char* cp437;
    };
    // Lines whose inner, leading or trailing blanks and accents are easily lost.
    constexpr LineCase LINES[] = {
        {0, "Version 7.2.4b.W. en mode fen\x88tre. Touches pg-up,pg-down pour bouger ce texte."},
        {11,
         "F1..F5 : choix \x82"
         "cran 1\xF8 clic, puis chgt de show avec clic droit ou  gauche"},
        {12, "                                                        sur le m\x88me bouton."},
        {45, "                Touches , ; :  idem clic droit sur s,S,H ci-dessus."},
        {61, "<< car on a: ct'- x'= ((1+v/c)/b)(ct-x) , ct'+ x' =((1-v/c)/b)(ct+x)   >>"},
        {68, " traditionnelle.(L'\x82nergie potentielle des extr\x8Amit\x82s est prise en compte)  "},
        {73, "               une fine analyse de l'exp\x82rience de Michelson et Morlay "},
    };
    for (const LineCase& c : LINES) EXPECT_EQ(help_line(c.line), c.cp437) << "line " << c.line;
    EXPECT_EQ(demo_banner(3),
              "Stopper la d\x82mo.: barre ESPACE. Acc\x82l\x82rer, ralentir, diminuer ...: w,W,F5 ...");
}

using HelpTextTest = ScreenTest;

TEST_F(HelpTextTest, OffsetStaysWithinTheText) {
    SimulationState& s = panel(4);
    s.panel.help_offset = 0;
    draw_help_text(s, 4, -1);
    EXPECT_EQ(s.panel.help_offset, 0);
    draw_help_text(s, 4, +1);
    EXPECT_EQ(s.panel.help_offset, 1);
    s.panel.help_offset = 97;
    draw_help_text(s, 4, +1);
    EXPECT_EQ(s.panel.help_offset, 97);
    draw_help_text(s, 4, -1);
    EXPECT_EQ(s.panel.help_offset, 96);
}

TEST_F(HelpTextTest, Modes0And1NeitherDrawNorMove) {
    for (int mode : {0, 1}) {
        SimulationState& s = panel(mode);
        s.panel.help_offset = 10;
        const std::vector<GrColor> before = screen_pixels();
        draw_help_text(s, mode, +1);
        draw_help_text(s, mode, -1);
        draw_help_text(s, mode, -1);
        EXPECT_EQ(s.panel.help_offset, 10) << "mode " << mode;
        EXPECT_TRUE(screen_pixels() == before) << "mode " << mode;
    }
}

struct WindowCase {
    int mode;
    int top, bottom, lines, cleared_right;
};
constexpr WindowCase WINDOWS[] = {
    {2, 432, 479, 3, 634},
    {3, 560, 767, 13, 711},
    {4, 536, 599, 4, 634},
};

// Which 16-pixel bands of the window hold pixels of colour c.
int bands_with(const SimulationState& s, const WindowCase& w, GrColor c) {
    (void)s;
    int n = 0;
    for (int y = w.top; y + 15 <= w.bottom; y += 16) n += count_colour(0, y, w.cleared_right, y + 15, c) > 0;
    return n;
}

TEST_F(HelpTextTest, WindowOfEveryMode) {
    for (const WindowCase& w : WINDOWS) {
        SCOPED_TRACE("mode " + std::to_string(w.mode));
        SimulationState& s = panel(w.mode);
        const int width = MODE_TABLE[w.mode].width;
        // A sentinel colour over the screen shows what the window clears.
        const GrColor sentinel = s.colours.orange;
        GrClearScreen(sentinel);
        s.demo.enabled = false;
        s.panel.help_offset = 11;  // lines 11..23 hold no blank line
        draw_help_text(s, w.mode, 0);
        EXPECT_EQ(bands_with(s, w, s.colours.grey), w.lines);
        EXPECT_EQ(GrPixelC(GrScreenContext(), 0, w.top - 1), sentinel);
        EXPECT_EQ(GrPixelC(GrScreenContext(), w.cleared_right, w.bottom), s.colours.navy);
        if (w.cleared_right + 1 < width) {
            EXPECT_EQ(GrPixelC(GrScreenContext(), width - 1, w.bottom), sentinel);
        }
        // The banner takes the first line while the automatic show runs.
        s.demo.enabled = true;
        draw_help_text(s, w.mode, 0);
        EXPECT_EQ(bands_with(s, w, s.colours.red), 1);
        EXPECT_GT(count_colour(0, w.top, w.cleared_right, w.top + 15, s.colours.red), 0);
        EXPECT_EQ(bands_with(s, w, s.colours.grey), w.lines - 1);
        // At the end only the last line is left, then blank space.
        s.demo.enabled = false;
        s.panel.help_offset = 97;
        draw_help_text(s, w.mode, 0);
        EXPECT_EQ(bands_with(s, w, s.colours.grey), 1);
    }
}

}  // namespace

// A line wider than the cleared window draws over the title panel and leaves its
// tail behind when the text scrolls. Every line and banner must fit, measured in
// the cells of the font the window draws with; and with the banner shown and the
// text scrolled through every line, nothing right of the window is touched.
TEST_F(HelpTextTest, EveryLineFitsTheClearedWidthOfEveryMode) {
    for (const WindowCase& w : WINDOWS) {
        SCOPED_TRACE("mode " + std::to_string(w.mode));
        SimulationState& s = panel(w.mode);
        const Box& b20 = s.panel.box_table[20];
        const int cleared_width = b20.x + b20.w;
        ASSERT_EQ(cleared_width, w.cleared_right + 1);
        const GrFont* font = panel_font_8x16(s);
        for (int k = 0; k < HELP_LINE_COUNT; ++k) {
            const std::string_view line = help_line(k);
            EXPECT_LE(GrFontStringWidth(font, line.data(), static_cast<int>(line.size())), cleared_width)
                << "line " << k << ": " << HELP_LINES[k];
        }
        const std::string_view banner = demo_banner(w.mode);
        EXPECT_LE(GrFontStringWidth(font, banner.data(), static_cast<int>(banner.size())), cleared_width);

        const GrColor sentinel = s.colours.orange;
        GrClearScreen(sentinel);
        s.demo.enabled = true;
        draw_help_text(s, w.mode, 0);
        s.demo.enabled = false;
        for (s.panel.help_offset = 0; s.panel.help_offset < HELP_LINE_COUNT; ++s.panel.help_offset)
            draw_help_text(s, w.mode, 0);
        const int width = MODE_TABLE[w.mode].width;
        const int outside = (width - cleared_width) * (w.bottom - w.top + 1);
        EXPECT_EQ(count_colour(cleared_width, w.top, width - 1, w.bottom, sentinel), outside);
    }
}
