// SharpScaler: the sharp look of picture_fit.h drawn on the CPU, straight from
// the picture's 32-bit rows into a 32-bit framebuffer: nearest neighbour to
// the whole factor fit.nearest, then a linear reduction to fit.w x fit.h,
// done in one step from tables made once per fit.
//
// The blend, per axis (len output pixels of the rectangle, pic picture pixels,
// n = fit.nearest, the enlarged axis e = n * pic >= len): the centre of output
// pixel o lies at u = (o + 1/2) * e / len - 1/2 in enlarged pixels; it takes
// enlarged pixels floor(u) and floor(u) + 1 (the last one at the end) with
// weight t = round(frac(u) * 256) / 256 on the second, that is picture pixels
// floor(u) / n and (floor(u) + 1) / n. Where both are the same picture pixel
// the output is exactly its colour: only an output pixel whose centre lies
// within half an enlarged pixel of a cell border blends two cells, and the
// cell that holds its centre weighs at least half. Rows are blended across
// first, each channel rounded to the nearest, then down; each of the four
// bytes of a pixel is a channel, so any 32-bit format with 8-bit channels
// works as it is.
//
// Invariants: draw_all() writes every pixel of the out_w x out_h output (black,
// 0, around the rectangle) and nothing beyond; draw_part() writes only the
// rectangle's pixels in the output columns and rows it returns, and leaves the
// output equal to what draw_all() would give for the same picture, provided
// the output held draw_all()'s picture of a picture that differed only in the
// columns and rows given (draw_rows(): in the rows given). Nothing is
// allocated while drawing.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/picture_fit.h"

namespace platform {

// A run of rows or of columns; of the output: counted in the whole output, not in the rectangle.
struct PixelRun {
    int first = 0;
    int count = 0;  // 0: none
};
using OutputRows = PixelRun;

struct OutputPart {
    PixelRun columns, rows;  // the part is empty when either count is 0
};

class SharpScaler {
  public:
    // The tables for this fit; the same fit again keeps them.
    void set_fit(const PictureFit& fit);

    // The output rows whose pixels depend on picture rows [first_row, first_row + row_count).
    OutputRows rows_touched(int first_row, int row_count) const;
    // The output pixels that depend on the picture's pixels in these columns and rows.
    OutputPart part_touched(PixelRun columns, PixelRun rows) const;

    // picture: fit.pic_h rows of fit.pic_w pixels, picture_pitch pixels apart;
    // out: fit.out_h rows of fit.out_w pixels, out_pitch pixels apart.
    void draw_all(const uint32_t* picture, int picture_pitch, uint32_t* out, int out_pitch);
    // Only the output rows touched by picture rows [first_row, first_row + row_count).
    OutputRows draw_rows(const uint32_t* picture, int picture_pitch, int first_row, int row_count,
                         uint32_t* out, int out_pitch);
    // Only the output pixels touched by the picture's pixels in these columns and rows.
    OutputPart draw_part(const uint32_t* picture, int picture_pitch, PixelRun columns, PixelRun rows,
                         uint32_t* out, int out_pitch);

  private:
    struct Tap {
        int first = 0, second = 0;  // picture pixels; the same one where nothing blends
        uint32_t weight = 0;        // of the second, in 256ths; 0 where nothing blends
    };
    static void make_taps(int len, int pic, int nearest, std::vector<Tap>& taps);
    // The taps that read picture pixels of run (indices into taps, relative to the rectangle).
    static PixelRun taps_touched(const std::vector<Tap>& taps, PixelRun run, int pic);
    // The rectangle's output pixels in columns and rows, both relative to its top left.
    void draw_rect_part(const uint32_t* picture, int picture_pitch, PixelRun columns, PixelRun rows,
                        uint32_t* out, int out_pitch);
    // Picture row 'row' blended across into out[x] for x in columns (of the rectangle).
    void across(const uint32_t* picture, int picture_pitch, int row, PixelRun columns, uint32_t* out) const;

    PictureFit fit_{};
    bool usable_ = false;
    std::vector<Tap> columns_;                   // fit.w of them
    std::vector<Tap> rows_;                      // fit.h of them
    std::vector<int> column_pairs_;              // each column's first of two neighbouring picture pixels
    std::vector<uint16_t> column_lane_weights_;  // the second's weight, twice: one for each 16-bit lane
    std::vector<uint32_t> spare_[2];             // picture rows blended across that no output row shows alone
};

}  // namespace platform
