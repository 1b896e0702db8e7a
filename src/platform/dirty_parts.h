// DirtyParts: the parts of a picture changed since it was last put, gathered
// over any number of presents and handed out as few rectangles, so a display
// that puts the picture once a display frame puts (and scales) only those.
//
// Invariants: take() returns rectangles inside the picture that do not overlap
// and together hold every pixel added since the last take() (or reset()); none
// after nothing was added. They are runs of tiles (TILE_COLUMNS x TILE_ROWS,
// as ChangedRows finds them) in each strip of TILE_ROWS rows, cut to the rows
// added in that strip; a run under one of the same columns in the strip above,
// both reaching the strips' border, joins it. Their number is bounded by the
// tiles, whatever was added.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/changed_rows.h"

namespace platform {

class DirtyParts {
  public:
    // A picture of w x h pixels, all of it to be put.
    void reset(int w, int h);
    void add(const PictureRect& part);  // cut to the picture; empty ones add nothing
    void add_all() { add({0, 0, w_, h_}); }
    bool empty() const { return !any_; }
    // The rectangles; afterwards nothing is left to put.
    const std::vector<PictureRect>& take();

  private:
    struct Strip {
        int first = 0, last = -1;  // the rows added in the strip; none when last < first
    };
    std::vector<uint8_t> tiles_;  // one a tile, row by row of tiles
    std::vector<Strip> strips_;
    std::vector<PictureRect> taken_;
    std::vector<int> reaching_, reaching_next_;  // taken_ that reach a strip's bottom
    int w_ = 0, h_ = 0, columns_ = 0;
    bool any_ = false;
};

}  // namespace platform
