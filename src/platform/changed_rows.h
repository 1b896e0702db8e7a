// ChangedRows: which rows of an 8-bit picture changed since the last present,
// so the window converts and uploads only that band instead of the whole frame.
//
// Invariants: after update() the kept copy equals the picture just given, and
// the band returned covers every row that differs from the previous copy (one
// band, first to last changed row). Everything counts as changed on the first
// update, after invalidate(), and when the size or the palette differs from the
// last update; palette_changed then says the colours must be mapped again (they
// differ, or nothing was mapped since invalidate()). A band of no rows means the
// picture is the same as last time.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/platform.h"

namespace platform {

struct RowBand {
    int first_row = 0;
    int row_count = 0;             // 0: nothing changed
    bool whole = false;            // every row, the picture's full height
    bool palette_changed = false;  // the colours must be mapped again
};

class ChangedRows {
  public:
    // pixels: h rows of w indices, pitch bytes apart (pitch >= w); palette256: 256 colours.
    RowBand update(const uint8_t* pixels, int w, int h, int pitch, const Rgb* palette256);
    // The next update reports everything (the window lost what it showed).
    void invalidate() { valid_ = palette_valid_ = false; }
    const std::array<Rgb, 256>& palette() const { return palette_; }

  private:
    std::vector<uint8_t> rows_;  // w_ * h_ indices, packed
    std::array<Rgb, 256> palette_{};
    int w_ = 0, h_ = 0;
    bool valid_ = false;
    bool palette_valid_ = false;
};

}  // namespace platform
