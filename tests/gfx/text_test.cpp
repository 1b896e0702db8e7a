// Text cells with a tiny known font: both directions, every alignment, the
// background rule and NUL as a blank cell.
#include <climits>
#include <string>
#include <vector>

#include "canvas.h"

namespace {

constexpr GrColor FG = 1, BG = 2;

// 3 x 4 font: 'A' is an asymmetric pattern; glyph 0 is full, yet NUL must draw blank.
GrFont tiny_font() {
    GrFont f{3, 4, 1, std::vector<uint8_t>(256 * 4, 0)};
    const uint8_t a[4] = {0xC0, 0x80, 0x00, 0x40};  // "##." "#.." "..." ".#."
    for (int r = 0; r < 4; ++r) {
        f.bits[size_t('A') * 4 + size_t(r)] = a[r];
        f.bits[size_t(r)] = 0xE0;
    }
    return f;
}

// "A" then NUL: art of the text box, '#' foreground, '-' background.
const std::vector<std::string> RIGHT_ART = {"##----", "#-----", "------", "-#----"};
// Turned counter-clockwise, read bottom to top: the NUL cell sits above the A.
const std::vector<std::string> UP_ART = {"----", "----", "----", "----", "#--#", "##--"};

// Compares the canvas with art placed at (left, top).
void expect_art(const Canvas& cv, const std::vector<std::string>& art, int left, int top, bool background,
                const std::string& name) {
    for (int y = 0; y < cv.h; ++y)
        for (int x = 0; x < cv.w; ++x) {
            GrColor want = SENTINEL;
            const int ax = x - left, ay = y - top;
            if (cv.in_clip(x, y) && ay >= 0 && ay < int(art.size()) && ax >= 0 && ax < int(art[0].size())) {
                const char ch = art[size_t(ay)][size_t(ax)];
                want = ch == '#' ? FG : (background ? BG : SENTINEL);
            }
            ASSERT_EQ(cv.at(x, y), want) << name << " at (" << x << "," << y << ")";
        }
}

TEST(Text, DirectionsAndAlignmentsPlaceTheTurnedBox) {
    const GrFont font = tiny_font();
    struct Case {
        GrTextDirection dir;
        GrHAlign xa;
        GrVAlign ya;
        int left, top;  // expected box corner for anchor (20, 10)
    };
    // Box: 6 x 4 to the right, 4 x 6 upwards.
    const Case cases[] = {
        {GR_TEXT_RIGHT, GR_ALIGN_LEFT, GR_ALIGN_TOP, 20, 10},
        {GR_TEXT_RIGHT, GR_ALIGN_CENTER, GR_ALIGN_TOP, 17, 10},
        {GR_TEXT_RIGHT, GR_ALIGN_RIGHT, GR_ALIGN_TOP, 15, 10},
        {GR_TEXT_RIGHT, GR_ALIGN_LEFT, GR_ALIGN_MIDDLE, 20, 8},
        {GR_TEXT_RIGHT, GR_ALIGN_LEFT, GR_ALIGN_BOTTOM, 20, 7},
        {GR_TEXT_RIGHT, GR_ALIGN_RIGHT, GR_ALIGN_BOTTOM, 15, 7},
        {GR_TEXT_UP, GR_ALIGN_LEFT, GR_ALIGN_TOP, 20, 10},
        {GR_TEXT_UP, GR_ALIGN_CENTER, GR_ALIGN_TOP, 18, 10},
        {GR_TEXT_UP, GR_ALIGN_RIGHT, GR_ALIGN_TOP, 17, 10},
        {GR_TEXT_UP, GR_ALIGN_LEFT, GR_ALIGN_MIDDLE, 20, 7},
        {GR_TEXT_UP, GR_ALIGN_LEFT, GR_ALIGN_BOTTOM, 20, 5},
        {GR_TEXT_UP, GR_ALIGN_CENTER, GR_ALIGN_BOTTOM, 18, 5},
    };
    for (const auto& c : cases) {
        for (int with_bg = 0; with_bg < 2; ++with_bg) {
            Canvas cv(40, 24, 1);
            GrTextOption opt;
            opt.font = &font;
            opt.fg = FG;
            opt.bg = with_bg ? BG : GR_NO_BACKGROUND;
            opt.direction = c.dir;
            opt.x_align = c.xa;
            opt.y_align = c.ya;
            GrDrawString("A\0", 2, 20, 10, &opt);
            expect_art(cv, c.dir == GR_TEXT_UP ? UP_ART : RIGHT_ART, c.left, c.top, with_bg,
                       std::string(c.dir == GR_TEXT_UP ? "up" : "right") + " align " + std::to_string(c.xa) +
                           "/" + std::to_string(c.ya) + (with_bg ? " with background" : " no background"));
        }
    }
}

TEST(Text, ClippedAtTheClipBox) {
    const GrFont font = tiny_font();
    Canvas cv(10, 8, 2);
    GrTextOption opt;
    opt.font = &font;
    opt.fg = FG;
    opt.bg = BG;
    GrDrawString("A\0", 2, 0, 1, &opt);  // starts left of and above the clip box
    expect_art(cv, RIGHT_ART, 0, 1, true, "clipped text");
    GrDrawString("AAAA", 4, INT_MIN, INT_MAX, &opt);  // far away: nothing, no overflow
    expect_art(cv, RIGHT_ART, 0, 1, true, "far text");
}

TEST(Text, StringWidthCountsCells) {
    const GrFont font = tiny_font();
    EXPECT_EQ(GrFontStringWidth(&font, "A\0\0", 3), 9);
    EXPECT_EQ(GrFontCharHeight(&font, 'A'), 4);
    EXPECT_EQ(GrFontStringWidth(&GrFont_PC8x16, "S0 S1 red pts dist.=", 20), 160);
}

}  // namespace
