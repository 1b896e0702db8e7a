// SharpScaler against the look picture_fit.h documents: the picture enlarged
// by nearest neighbour, then reduced linearly, computed here the slow way in
// floating point from an explicit enlargement.
#include "platform/sharp_scaler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {
namespace {

// A pixel that still holds this value counts as never written, which is how the tests below detect
// stray writes and rows left alone.
constexpr uint32_t SENTINEL = 0xDEADBEEFu;
constexpr int MARGIN = 3;  // sentinel pixels around the output on every side

struct SizeCase {
    const char* name;
    int pic_w, pic_h, out_w, out_h;
};

const SizeCase SIZE_CASES[] = {
    {"800 x 600 maximised on 1920 x 1080 (1.8, from 2)", 800, 600, 1920, 1080},
    {"1024 x 768 on 1920 x 1200 (1.5625, from 2)", 1024, 768, 1920, 1200},
    {"320 x 200 on 1920 x 1080 (5.4, from 6)", 320, 200, 1920, 1080},
    {"odd size, width decides", 800, 600, 1001, 777},
    {"small picture, height decides (2.6, from 3)", 40, 30, 250, 78},
    {"reduced (factor 1)", 800, 600, 700, 500},
    {"tiny window", 64, 48, 3, 1},
    {"whole factor: plain nearest", 32, 20, 97, 60},
    // The columns are read as pairs of neighbours: none may reach beyond a row
    // (the sanitized build sees it at the last one).
    {"one pixel wide: no two to blend across (2.5, from 3)", 1, 4, 5, 10},
    {"two pixels wide: the last column's pair ends the row", 2, 30, 5, 70},
};

// Colours that differ from their neighbours in every byte, the unused one too.
struct Picture {
    int w, h;
    std::vector<uint32_t> pixels;
    // The pixels are a pseudo-random sequence in wrapping 32-bit arithmetic, so a seed gives the
    // same picture on every run. The band test relies on seeds 1 and 2 giving different rows.
    Picture(int w_, int h_, uint32_t seed) : w(w_), h(h_), pixels(static_cast<std::size_t>(w_) * h_) {
        uint32_t s = seed * 2654435761u + 1;
        for (uint32_t& p : pixels) {
            s = s * 1664525u + 1013904223u;
            p = s;
        }
    }
    uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * w + x]; }
};

// An output with a sentinel border; out() is its top-left pixel.
struct Output {
    // The pitch counts pixels, not bytes, and includes both margins: a 4 x 4 output has pitch 10,
    // a buffer of 100 pixels and its top-left pixel at index 33.
    int w, h, pitch;
    std::vector<uint32_t> buffer;
    Output(int w_, int h_)
        : w(w_),
          h(h_),
          pitch(w_ + 2 * MARGIN),
          buffer(static_cast<std::size_t>(w_ + 2 * MARGIN) * (h_ + 2 * MARGIN), SENTINEL) {}
    uint32_t* out() { return buffer.data() + MARGIN * pitch + MARGIN; }
    uint32_t& at(int x, int y) { return out()[static_cast<std::ptrdiff_t>(y) * pitch + x]; }
    bool border_intact() const {
        for (int y = 0; y < h + 2 * MARGIN; ++y)
            for (int x = 0; x < w + 2 * MARGIN; ++x) {
                const bool inside = x >= MARGIN && x < MARGIN + w && y >= MARGIN && y < MARGIN + h;
                if (!inside && buffer[static_cast<std::size_t>(y) * pitch + x] != SENTINEL) return false;
            }
        return true;
    }
};

// One axis of the documented reduction: output pixel o of len takes enlarged
// pixels i0 and i1 of n * pic with weight t on i1; picture pixels i / n.
struct AxisSample {
    // p0 and p1 are picture pixels, already divided by n. They are often equal, and the blend then
    // leaves that pixel's colour unchanged whatever t is.
    int p0, p1;
    double t;
};
AxisSample sample(int o, int len, int pic, int n) {
    const int enlarged = n * pic;
    // Pixel centres are mapped onto pixel centres, hence the two halves. With pic 800, n 2 and len
    // 1440, output pixel 1 gives 1.5 * 1600 / 1440 - 0.5 = 1.167: enlarged pixels 1 and 2, so
    // picture pixels 0 and 1 with t = 0.167.
    double u = (o + 0.5) * enlarged / len - 0.5;
    // The clamp here and the min on i1 keep both indexes inside the picture; at the far edge the
    // last pixel is blended with itself.
    u = std::clamp(u, 0.0, enlarged - 1.0);
    const int i0 = static_cast<int>(std::floor(u));
    const int i1 = std::min(i0 + 1, enlarged - 1);
    return {i0 / n, i1 / n, u - i0};
}

uint8_t byte_of(uint32_t v, int k) { return static_cast<uint8_t>(v >> (8 * k)); }

// Blends along x in the two rows, then along y between them. Nothing is rounded here, so any
// rounding difference comes from the scaler's side.
double reference_byte(const Picture& pic, const AxisSample& sx, const AxisSample& sy, int k) {
    const auto b = [&](int x, int y) { return static_cast<double>(byte_of(pic.at(x, y), k)); };
    const double top = b(sx.p0, sy.p0) * (1 - sx.t) + b(sx.p1, sy.p0) * sx.t;
    const double bottom = b(sx.p0, sy.p1) * (1 - sx.t) + b(sx.p1, sy.p1) * sx.t;
    return top * (1 - sy.t) + bottom * sy.t;
}

// Output pixel [o, o + 1) of the rectangle lies wholly inside picture pixel p's cell.
bool inside_cell(int o, int len, int pic, int& p) {
    // Picture pixel under the centre of output pixel o, (o + 0.5) * pic / len, doubled to stay in
    // integers. 64 bits keep the products from overflowing.
    p = static_cast<int>((2 * int64_t{o} + 1) * pic / (2 * int64_t{len}));
    // Both edges are compared after multiplying out the divisions, so the answer is exact. With
    // pic 800 and len 1440, pixel 0 fits (800 <= 1440) but pixel 1 straddles two cells (1600 >
    // 1440).
    return int64_t{p} * len <= int64_t{o} * pic && (int64_t{o} + 1) * pic <= (int64_t{p} + 1) * len;
}

TEST(SharpScaler, EveryOutputPixelIsTheDocumentedBlend) {
    for (const SizeCase& c : SIZE_CASES) {
        const PictureFit fit = fit_picture(c.out_w, c.out_h, c.pic_w, c.pic_h);
        const Picture pic(c.pic_w, c.pic_h, 1);
        Output output(c.out_w, c.out_h);
        SharpScaler scaler;
        scaler.set_fit(fit);
        scaler.draw_all(pic.pixels.data(), pic.w, output.out(), output.pitch);
        // ASSERT leaves the whole test, so the remaining size cases do not run after a stray
        // write; the EXPECT checks below let them continue.
        ASSERT_TRUE(output.border_intact()) << c.name;
        // The blend is separable, so one sample per column and one per row serve every pixel of
        // the rectangle.
        std::vector<AxisSample> columns, rows;
        for (int o = 0; o < fit.w; ++o) columns.push_back(sample(o, fit.w, fit.pic_w, fit.nearest));
        for (int o = 0; o < fit.h; ++o) rows.push_back(sample(o, fit.h, fit.pic_h, fit.nearest));
        int off = 0, interior_wrong = 0, outside_wrong = 0, interior = 0;
        for (int oy = 0; oy < c.out_h; ++oy)
            for (int ox = 0; ox < c.out_w; ++ox) {
                const uint32_t got = output.at(ox, oy);
                // Around the fitted rectangle all four bytes must be zero, the unused one
                // included.
                if (ox < fit.x0 || ox >= fit.x0 + fit.w || oy < fit.y0 || oy >= fit.y0 + fit.h) {
                    outside_wrong += got != 0;
                    continue;
                }
                int px = 0, py = 0;
                if (inside_cell(ox - fit.x0, fit.w, c.pic_w, px) &&
                    inside_cell(oy - fit.y0, fit.h, c.pic_h, py)) {
                    ++interior;
                    // No tolerance here: a pixel wholly inside one cell must carry that colour bit
                    // for bit.
                    interior_wrong += got != pic.at(px, py);
                }
                const AxisSample& sx = columns[ox - fit.x0];
                const AxisSample& sy = rows[oy - fit.y0];
                for (int k = 0; k < 4; ++k) {
                    const double want = reference_byte(pic, sx, sy, k);
                    if (std::abs(byte_of(got, k) - want) <= 2.0) continue;  // two roundings, 256ths
                    // Only the first mismatch of a case is printed in detail; the rest are just
                    // counted, so a broken scaler does not flood the log.
                    if (off++ == 0)
                        ADD_FAILURE() << c.name << ": first off at " << ox << "," << oy << " byte " << k
                                      << ": " << int{byte_of(got, k)} << " for " << want;
                }
            }
        EXPECT_EQ(off, 0) << c.name << ": bytes off the reference by more than rounding";
        EXPECT_EQ(interior_wrong, 0) << c.name << ": pixels inside a cell not exactly its colour";
        EXPECT_EQ(outside_wrong, 0) << c.name << ": pixels around the rectangle not black";
        // Guards against the exact-colour check passing because it never ran. When the picture is
        // reduced, an output pixel is wider than a cell and none can lie inside one, so nothing is
        // required.
        if (fit.w >= c.pic_w) {
            EXPECT_GT(interior, 0) << c.name;
        }
    }
}

// The picture changed in columns x rows (runs that may stick out of it): the
// output pixels the change shows in lie in the part 'touched' names, and
// drawing that part over the old output gives what a full draw gives there,
// writing nothing else ('draw' draws the part and returns what it drew).
template <typename Draw>
void expect_part_redrawn_as_a_full_draw(const SizeCase& c, PixelRun columns, PixelRun rows,
                                        const std::string& name, OutputPart touched, Draw draw) {
    const PictureFit fit = fit_picture(c.out_w, c.out_h, c.pic_w, c.pic_h);
    const Picture before(c.pic_w, c.pic_h, 1);
    SharpScaler scaler;
    scaler.set_fit(fit);
    Output drawn_before(c.out_w, c.out_h);
    scaler.draw_all(before.pixels.data(), before.w, drawn_before.out(), drawn_before.pitch);
    const Picture fresh(c.pic_w, c.pic_h, 2);
    Picture after = before;
    for (int y = std::max(rows.first, 0); y < std::min(rows.first + rows.count, c.pic_h); ++y)
        for (int x = std::max(columns.first, 0); x < std::min(columns.first + columns.count, c.pic_w); ++x)
            after.pixels[y * c.pic_w + x] = fresh.at(x, y);
    Output drawn_after(c.out_w, c.out_h);
    scaler.draw_all(after.pixels.data(), after.w, drawn_after.out(), drawn_after.pitch);

    const auto in_part = [&](int ox, int oy) {
        return ox >= touched.columns.first && ox < touched.columns.first + touched.columns.count &&
               oy >= touched.rows.first && oy < touched.rows.first + touched.rows.count;
    };
    // The part the change must send holds every pixel it shows in.
    int outside = 0;
    for (int oy = 0; oy < c.out_h; ++oy)
        for (int ox = 0; ox < c.out_w; ++ox)
            outside += drawn_before.at(ox, oy) != drawn_after.at(ox, oy) && !in_part(ox, oy);
    EXPECT_EQ(outside, 0) << name << ": changed output pixels outside the part";

    // Drawn over the old picture, with the pixels outside the part marked:
    // they must stay untouched, the others become the full draw's.
    Output output = drawn_before;
    for (int oy = 0; oy < c.out_h; ++oy)
        for (int ox = 0; ox < c.out_w; ++ox)
            if (!in_part(ox, oy)) output.at(ox, oy) = SENTINEL;
    const OutputPart drawn = draw(scaler, after, output);
    EXPECT_EQ(drawn.columns.first, touched.columns.first) << name;
    EXPECT_EQ(drawn.columns.count, touched.columns.count) << name;
    EXPECT_EQ(drawn.rows.first, touched.rows.first) << name;
    EXPECT_EQ(drawn.rows.count, touched.rows.count) << name;
    EXPECT_TRUE(output.border_intact()) << name;
    int wrong = 0;
    for (int oy = 0; oy < c.out_h; ++oy)
        for (int ox = 0; ox < c.out_w; ++ox)
            wrong += output.at(ox, oy) != (in_part(ox, oy) ? drawn_after.at(ox, oy) : SENTINEL);
    EXPECT_EQ(wrong, 0) << name;
}

// At most this many output pixels of len for count of pic picture pixels (two blend at each end).
int at_most(int count, int len, int pic) { return (count * len + pic - 1) / pic + 2; }

TEST(SharpScaler, ABandOfChangedRowsRedrawsWhatAFullDrawWould) {
    struct Band {
        int first, count;
    };
    const Band bands[] = {{0, 1}, {-4, 6}, {17, 1}, {10, 37}, {0, 10000}, {-3, 2}};
    for (const SizeCase& c : SIZE_CASES) {
        const PictureFit fit = fit_picture(c.out_w, c.out_h, c.pic_w, c.pic_h);
        SharpScaler scaler;
        scaler.set_fit(fit);
        for (Band band : bands) {
            band.first = std::min(band.first, c.pic_h - 1);
            const std::string name = std::string(c.name) + ", rows " + std::to_string(band.first) + " + " +
                                     std::to_string(band.count);
            const OutputRows touched = scaler.rows_touched(band.first, band.count);
            const int rows_in_band =
                std::max(0, std::min(band.first + band.count, c.pic_h) - std::max(band.first, 0));
            EXPECT_LE(touched.count, at_most(rows_in_band, fit.h, c.pic_h)) << name;
            // A band of rows is a part as wide as the rectangle.
            const OutputPart part = touched.count > 0 ? OutputPart{{fit.x0, fit.w}, touched} : OutputPart{};
            expect_part_redrawn_as_a_full_draw(
                c, {0, c.pic_w}, {band.first, band.count}, name, part,
                [&](SharpScaler& s, const Picture& after, Output& output) {
                    const OutputRows drawn = s.draw_rows(after.pixels.data(), after.w, band.first, band.count,
                                                         output.out(), output.pitch);
                    return drawn.count > 0 ? OutputPart{{fit.x0, fit.w}, drawn} : OutputPart{};
                });
        }
    }
}

// A changed rectangle narrow in columns (a clock's digits, a wave's point):
// only the output columns and rows it touches are drawn.
TEST(SharpScaler, ARectangleOfChangedPixelsRedrawsWhatAFullDrawWould) {
    struct Rect {
        PixelRun columns, rows;
    };
    const Rect rects[] = {
        {{5, 1}, {0, 10000}},  // one column, every row
        {{0, 1}, {3, 2}},      // the left edge
        {{-4, 6}, {-4, 6}},    // the top left corner, sticking out
        {{13, 9}, {7, 11}},    // inside, not on a lane's first pixel
        {{30, 3}, {17, 1}},    // the right edge at the small sizes
        {{0, 10000}, {10, 37}},
    };
    for (const SizeCase& c : SIZE_CASES) {
        const PictureFit fit = fit_picture(c.out_w, c.out_h, c.pic_w, c.pic_h);
        SharpScaler scaler;
        scaler.set_fit(fit);
        for (Rect rect : rects) {
            rect.columns.first = std::min(rect.columns.first, c.pic_w - 1);
            rect.rows.first = std::min(rect.rows.first, c.pic_h - 1);
            const std::string name = std::string(c.name) + ", columns " + std::to_string(rect.columns.first) +
                                     " + " + std::to_string(rect.columns.count) + ", rows " +
                                     std::to_string(rect.rows.first) + " + " +
                                     std::to_string(rect.rows.count);
            const OutputPart touched = scaler.part_touched(rect.columns, rect.rows);
            EXPECT_EQ(touched.rows.first, scaler.rows_touched(rect.rows.first, rect.rows.count).first)
                << name;
            const int columns_in_rect =
                std::max(0, std::min(rect.columns.first + rect.columns.count, c.pic_w) -
                                std::max(rect.columns.first, 0));
            EXPECT_LE(touched.columns.count, at_most(columns_in_rect, fit.w, c.pic_w)) << name;
            expect_part_redrawn_as_a_full_draw(c, rect.columns, rect.rows, name, touched,
                                               [&](SharpScaler& s, const Picture& after, Output& output) {
                                                   return s.draw_part(after.pixels.data(), after.w,
                                                                      rect.columns, rect.rows, output.out(),
                                                                      output.pitch);
                                               });
        }
    }
}

// Nothing to draw into (a minimised window) or no picture: nothing is written.
TEST(SharpScaler, AnEmptyFitDrawsNothing) {
    // An output of no size, a picture of no size, and a fit that was never computed.
    const PictureFit fits[] = {fit_picture(0, 0, 800, 600), fit_picture(100, 100, 0, 0), PictureFit{}};
    for (const PictureFit& fit : fits) {
        SharpScaler scaler;
        scaler.set_fit(fit);
        Output output(4, 4);
        // A full 800 x 600 picture backs the arguments, and its value differs from the sentinel,
        // so any pixel copied from it would show.
        const std::vector<uint32_t> picture(800 * 600, 7);
        scaler.draw_all(picture.data(), 800, output.out(), output.pitch);
        EXPECT_EQ(scaler.draw_rows(picture.data(), 800, 0, 600, output.out(), output.pitch).count, 0);
        // The whole buffer is counted, inside as well as margin: with an empty fit not even black
        // may be written.
        EXPECT_EQ(std::count(output.buffer.begin(), output.buffer.end(), SENTINEL),
                  static_cast<std::ptrdiff_t>(output.buffer.size()));
    }
}

}  // namespace
}  // namespace platform
