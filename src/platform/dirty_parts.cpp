/*
 * Records changed rectangles as one flag per tile plus one span of pixel rows per strip, then
 * rebuilds rectangles from them. add() only sets flags and widens spans; take() walks the strips
 * downwards, clearing both as it reads. reset() has to come first, since until it sizes the grid
 * every part is cut to nothing.
 */
#include "platform/dirty_parts.h"

#include <algorithm>

namespace platform {

namespace {

constexpr int TW = ChangedRows::TILE_COLUMNS;
constexpr int TH = ChangedRows::TILE_ROWS;

}  // namespace

void DirtyParts::reset(int w, int h) {
    w_ = std::max(w, 0);
    h_ = std::max(h, 0);
    columns_ = (w_ + TW - 1) / TW;
    tiles_.assign(static_cast<std::size_t>(columns_) * ((h_ + TH - 1) / TH), 0);
    strips_.assign(static_cast<std::size_t>((h_ + TH - 1) / TH), Strip{});
    any_ = false;
    add_all();
}

void DirtyParts::add(const PictureRect& part) {
    const int x0 = std::max(part.x, 0), x1 = std::min(part.x + part.w, w_);
    const int y0 = std::max(part.y, 0), y1 = std::min(part.y + part.h, h_);
    if (x0 >= x1 || y0 >= y1) return;
    any_ = true;
    for (int s = y0 / TH; s <= (y1 - 1) / TH; ++s) {
        Strip& strip = strips_[s];
        const int first = std::max(y0, s * TH), last = std::min(y1, (s + 1) * TH) - 1;
        // The span is shared by all tiles of the strip: parts on rows 2..3 and 10..11 make both
        // come out as rows 2..11, more than was added but never less.
        if (strip.last < strip.first) {
            strip = {first, last};
        } else {
            strip.first = std::min(strip.first, first);
            strip.last = std::max(strip.last, last);
        }
        uint8_t* row = tiles_.data() + static_cast<std::size_t>(s) * columns_;
        std::fill(row + x0 / TW, row + (x1 - 1) / TW + 1, uint8_t{1});
    }
}

const std::vector<PictureRect>& DirtyParts::take() {
    taken_.clear();
    reaching_.clear();
    if (!any_) return taken_;
    for (std::size_t s = 0; s < strips_.size(); ++s) {
        Strip& strip = strips_[s];
        reaching_next_.clear();
        if (strip.last >= strip.first) {
            const int top = static_cast<int>(s) * TH;
            const bool from_top = strip.first == top, to_bottom = strip.last == std::min(top + TH, h_) - 1;
            uint8_t* row = tiles_.data() + s * columns_;
            for (int t = 0; t < columns_;) {
                if (!row[t]) {
                    ++t;
                    continue;
                }
                const int t0 = t;
                while (t < columns_ && row[t]) row[t++] = 0;
                // The last tile may overhang the picture: at width 70 a run of tiles 1..2 gives x
                // 32, w 38, not 64.
                const PictureRect part{t0 * TW, strip.first, std::min(t * TW, w_) - t0 * TW,
                                       strip.last - strip.first + 1};
                int index = -1;
                if (from_top)
                    for (int i : reaching_)
                        if (taken_[i].x == part.x && taken_[i].w == part.w) index = i;
                if (index >= 0) {
                    // Adding the height is enough, as the upper rectangle ends on the row just
                    // above this one.
                    taken_[index].h += part.h;
                } else {
                    index = static_cast<int>(taken_.size());
                    taken_.push_back(part);
                }
                if (to_bottom) reaching_next_.push_back(index);
            }
            strip = Strip{};
        }
        // Swapped for an untouched strip too, which empties the list, so no run joins across a
        // gap.
        reaching_.swap(reaching_next_);
    }
    any_ = false;
    // The next take() overwrites this list.
    return taken_;
}

}  // namespace platform
