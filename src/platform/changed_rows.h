// ChangedRows: which rows and columns of an 8-bit picture changed since the
// last present, and the picture converted to 32-bit pixels, so the window
// converts only the pixels that changed and uploads and draws only the
// rectangles that hold them.
//
// Use: update() finds the band and the parts, take() then takes the picture
// into the kept copy and converts it through the colour table. Where only some
// rows changed, update() has done that already for the pixels that differ, with
// the table of the last whole take() (the palette is the same, or the band would
// be whole).
// Invariants: after take() the kept copy equals the picture given and
// converted_row() holds lut[index] for every pixel of it. The band covers every
// pixel that differs from the kept copy (one rectangle: first to last changed
// row, and in those rows first to last changed column).
// parts() then covers the changed pixels more closely, as runs of tiles
// (TILE_COLUMNS x TILE_ROWS) each cut to the rows and columns its tiles
// changed in, so that changes far apart are sent as several small rectangles,
// and a part is no wider than its changes; they lie inside the band, do not
// overlap, and hold every changed pixel.
// Everything counts as changed on the first update, after invalidate() or a
// whole band not taken, and when the size or the palette differs from the last
// update; palette_changed
// then says the colours must be mapped again (they differ, or nothing was
// mapped since invalidate()). A band of no rows: the picture is as last time.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/platform.h"

namespace platform {

struct PictureRect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct RowBand {
    int first_row = 0;
    int row_count = 0;             // 0: nothing changed
    int first_column = 0;          // of the changed pixels in those rows
    int column_count = 0;          // the picture's width when whole
    bool whole = false;            // every row, the picture's full height
    bool palette_changed = false;  // the colours must be mapped again
};

// out[i] = lut[indices[i]] for i < count.
void convert_indices(const uint8_t* indices, int count, const uint32_t* lut, uint32_t* out);

class ChangedRows {
  public:
    // pixels: h rows of w indices, pitch bytes apart (pitch >= w); palette256: 256 colours.
    RowBand update(const uint8_t* pixels, int w, int h, int pitch, const Rgb* palette256);
    // The same picture as the update that gave band, and the colour table of
    // its palette; only a whole band has anything left to take.
    void take(const uint8_t* pixels, int pitch, const RowBand& band, const uint32_t* lut);
    // The next update reports everything (the window lost what it showed).
    void invalidate() { valid_ = palette_valid_ = false; }
    // The changed pixels of the last update, in rectangles; empty when nothing
    // or everything (band.whole) changed.
    const std::vector<PictureRect>& parts() const { return parts_; }
    const std::array<Rgb, 256>& palette() const { return palette_; }
    const uint32_t* converted_row(int y) const {
        return converted_.data() + static_cast<std::size_t>(y) * w_;
    }

    static constexpr int TILE_COLUMNS = 32;
    static constexpr int TILE_ROWS = 16;

  private:
    void find_parts(const uint8_t* pixels, int pitch, RowBand& band);

    std::vector<uint8_t> rows_;        // w_ * h_ indices, packed
    std::vector<uint32_t> converted_;  // the same through the colour table
    std::array<Rgb, 256> palette_{};
    std::vector<PictureRect> parts_;
    struct TileChange {
        int first_row = -1, last_row = -1;  // none changed when last_row < 0
        int left = 0, right = 0;            // the first and last changed column, of the picture
    };
    struct TileRun {
        int first = 0, last = 0;  // tile columns
    };
    std::vector<TileChange> tile_changes_;       // one a tile column, for the strip of rows at hand
    std::vector<TileRun> part_tiles_;            // the tile columns of each of parts_
    std::vector<int> reaching_, reaching_next_;  // parts_ that reach a strip's bottom
    int w_ = 0, h_ = 0;
    std::array<uint32_t, 256> lut_{};  // the colour table of the last whole take()
    bool valid_ = false;
    bool taken_ = false;  // the kept copy and lut_ are those of the last whole band
    bool palette_valid_ = false;
};

}  // namespace platform
