// Text cells with a tiny known font: both directions, every alignment, the
// background rule and NUL as a blank cell; and the row-wise path against the
// per-pixel reference in the program's fonts at every edge of the clip box.
#include <climits>
#include <string>
#include <vector>

#include "canvas.h"
#include "fonts_required.h"
#include "gfx/text_reference.h"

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

// Where a text box of `size` pixels starts along one axis of a clip box lo..hi.
enum class Along {
    INSIDE,
    AT_START,
    OVER_START_BY_1,
    ACROSS_START,
    ACROSS_END,
    AT_END,
    OVER_END_BY_1,
    OUTSIDE
};

int box_start_at(Along a, int lo, int hi, int size) {
    switch (a) {
        case Along::INSIDE: return lo + 2;
        case Along::AT_START: return lo;
        case Along::OVER_START_BY_1: return lo - 1;
        case Along::ACROSS_START: return lo - size / 2;
        case Along::ACROSS_END: return hi - size / 2;
        case Along::AT_END: return hi - size + 1;
        case Along::OVER_END_BY_1: return hi - size + 2;
        case Along::OUTSIDE: return hi + 3;
    }
    return lo;
}

// A context whose clip box is the text box plus 2 pixels each side, with room
// for the box to stand across or outside every edge; filled with a pattern so
// that XOR and a missing background show.
struct PatternCanvas {
    GrContext* ctx;
    int w, h, x1, y1, x2, y2;

    PatternCanvas(int box_w, int box_h)
        : w(3 * box_w + 14),
          h(3 * box_h + 14),
          x1(box_w + 2),
          y1(box_h + 2),
          x2(2 * box_w + 5),
          y2(2 * box_h + 5) {
        ctx = GrCreateContext(w, h);
        GrSetContext(ctx);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) GrPlot(x, y, pattern(x, y));
        GrSetClipBox(x1, y1, x2, y2);
    }
    ~PatternCanvas() {
        GrSetContext(nullptr);
        GrDestroyContext(ctx);
    }
    PatternCanvas(const PatternCanvas&) = delete;
    PatternCanvas& operator=(const PatternCanvas&) = delete;

    static GrColor pattern(int x, int y) { return (x * 7 + y * 13) & 0xFF; }
    std::vector<uint8_t> pixels() const {
        const uint8_t* p = gfx_context_pixels(ctx);
        return std::vector<uint8_t>(p, p + size_t(w) * size_t(h));
    }
};

// Cells wholly inside the clip box are written row by row, the others pixel by
// pixel: every pixel must be the reference's, and nothing outside the clip box
// may change.
TEST(Text, RowWiseCellsMatchThePerPixelPathAtEveryEdge) {
    REQUIRE_FONTS(gfx_load_fonts(), gfx_last_error());
    GrFont* big = GrBuildConvertedFont(&GrFont_PC8x16, GR_FONTCVT_RESIZE, 24, 48, 0, 255);  // the exit prompt
    GrFont* odd = GrBuildConvertedFont(&GrFont_PC8x16, GR_FONTCVT_RESIZE, 11, 13, 0, 255);  // two-byte rows
    ASSERT_NE(big, nullptr);
    ASSERT_NE(odd, nullptr);
    struct FontCase {
        const char* name;
        const GrFont* font;
    };
    const FontCase fonts[] = {
        {"8x16", &GrFont_PC8x16}, {"8x8", &GrFont_PC8x8}, {"6x8", &GrFont_PC6x8},
        {"24x48", big},           {"11x13", odd},
    };
    struct Place {
        const char* name;
        Along x, y;
    };
    const Place places[] = {
        {"inside", Along::INSIDE, Along::INSIDE},
        {"touching the top-left corner", Along::AT_START, Along::AT_START},
        {"touching the bottom-right corner", Along::AT_END, Along::AT_END},
        {"across the left edge", Along::ACROSS_START, Along::INSIDE},
        {"across the right edge", Along::ACROSS_END, Along::INSIDE},
        {"across the top edge", Along::INSIDE, Along::ACROSS_START},
        {"across the bottom edge", Along::INSIDE, Along::ACROSS_END},
        {"across the top-left corner", Along::ACROSS_START, Along::ACROSS_START},
        {"across the top-right corner", Along::ACROSS_END, Along::ACROSS_START},
        {"across the bottom-left corner", Along::ACROSS_START, Along::ACROSS_END},
        {"across the bottom-right corner", Along::ACROSS_END, Along::ACROSS_END},
        {"one pixel over the left edge", Along::OVER_START_BY_1, Along::INSIDE},
        {"one pixel over the bottom edge", Along::INSIDE, Along::OVER_END_BY_1},
        {"outside", Along::OUTSIDE, Along::INSIDE},
    };
    struct Colours {
        const char* name;
        GrColor fg, bg;
    };
    const Colours colours[] = {
        {"plain", 5, 9}, {"no background", 5, GR_NO_BACKGROUND}, {"xor", 5 | GrXOR, 9}};
    const char TEXT[] = "1.2\0A-";  // digits, a NUL (a blank cell) and a letter
    constexpr int LENGTH = 6;

    for (const auto& f : fonts)
        for (const GrTextDirection dir : {GR_TEXT_RIGHT, GR_TEXT_UP}) {
            const int along = f.font->width * LENGTH;
            const int bw = dir == GR_TEXT_UP ? f.font->height : along;
            const int bh = dir == GR_TEXT_UP ? along : f.font->height;
            for (const auto& p : places)
                for (const auto& c : colours) {
                    const std::string name = std::string(f.name) +
                                             (dir == GR_TEXT_UP ? " up, " : " right, ") + p.name + ", " +
                                             c.name;
                    GrTextOption opt;
                    opt.font = f.font;
                    opt.fg = c.fg;
                    opt.bg = c.bg;
                    opt.direction = dir;
                    PatternCanvas fast(bw, bh);
                    const int x = box_start_at(p.x, fast.x1, fast.x2, bw);
                    const int y = box_start_at(p.y, fast.y1, fast.y2, bh);
                    GrDrawString(TEXT, LENGTH, x, y, &opt);
                    const std::vector<uint8_t> got = fast.pixels();
                    PatternCanvas slow(bw, bh);
                    gfx_detail::draw_string_per_pixel(TEXT, LENGTH, x, y, &opt);
                    const std::vector<uint8_t> want = slow.pixels();
                    for (size_t i = 0; i < got.size(); ++i) {
                        const int px = int(i % size_t(fast.w)), py = int(i / size_t(fast.w));
                        ASSERT_EQ(int(got[i]), int(want[i])) << name << " at (" << px << "," << py << ")";
                        if (px < fast.x1 || px > fast.x2 || py < fast.y1 || py > fast.y2) {
                            ASSERT_EQ(int(got[i]), PatternCanvas::pattern(px, py))
                                << name << ": outside the clip box at (" << px << "," << py << ")";
                        }
                    }
                }
        }
    GrUnloadFont(big);
    GrUnloadFont(odd);
}

}  // namespace
