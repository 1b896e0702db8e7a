#include "platform/changed_rows.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace platform {

namespace {

uint64_t load8(const uint8_t* p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// The first and last of the n bytes where a and b differ; last = -1 where none
// do. Inline: a library call a tile would cost more than the comparison.
struct ByteSpan {
    int first, last;
};

// The lowest and the highest address of a byte set in bits, loaded by load8.
inline int first_byte(uint64_t bits) {
    return std::endian::native == std::endian::little ? std::countr_zero(bits) / 8
                                                      : std::countl_zero(bits) / 8;
}
inline int last_byte(uint64_t bits) {
    return std::endian::native == std::endian::little ? 7 - std::countl_zero(bits) / 8
                                                      : 7 - std::countr_zero(bits) / 8;
}

// convert_indices() of eight, unrolled: a changed group of a part is mostly
// this, and the loop's own steps cost as much as the lookups.
inline void convert_eight(const uint8_t* indices, const uint32_t* lut, uint32_t* out) {
    uint8_t group[8];
    std::memcpy(group, indices, sizeof group);
#pragma GCC unroll 8
    for (int i = 0; i < 8; ++i) out[i] = lut[group[i]];
}

// The n pixels of a tile: the ones given that differ from the kept ones are
// kept and converted through lut into out; their first and last returned.
ByteSpan take_changed(const uint8_t* given, uint8_t* kept, uint32_t* out, const uint32_t* lut, int n) {
    ByteSpan span{n, -1};
    for (int x = 0; x < n; ++x)
        if (given[x] != kept[x]) {
            if (span.last < 0) span.first = x;
            span.last = x;
            kept[x] = given[x];
            out[x] = lut[given[x]];
        }
    return span;
}

// The same for a whole tile, eight at a time: a fixed length, whose words the
// compiler keeps in registers; most tiles of a changed row are as they were.
inline ByteSpan take_changed_tile(const uint8_t* given, uint8_t* kept, uint32_t* out, const uint32_t* lut) {
    constexpr int WORDS = ChangedRows::TILE_COLUMNS / 8;
    uint64_t bits[WORDS];
    uint64_t any = 0;
    for (int i = 0; i < WORDS; ++i) any |= bits[i] = load8(given + 8 * i) ^ load8(kept + 8 * i);
    if (any == 0) return {0, -1};
    int first = 0, last = WORDS - 1;
    while (bits[first] == 0) ++first;
    while (bits[last] == 0) --last;
    for (int i = first; i <= last; ++i) {
        if (bits[i] == 0) continue;
        convert_eight(given + 8 * i, lut, out + 8 * i);
        std::memcpy(kept + 8 * i, given + 8 * i, 8);
    }
    return {8 * first + first_byte(bits[first]), 8 * last + last_byte(bits[last])};
}

}  // namespace

void convert_indices(const uint8_t* indices, int count, const uint32_t* lut, uint32_t* out) {
    for (int i = 0; i < count; ++i) out[i] = lut[indices[i]];
}

RowBand ChangedRows::update(const uint8_t* pixels, int w, int h, int pitch, const Rgb* palette256) {
    RowBand band;
    parts_.clear();
    part_tiles_.clear();
    band.palette_changed = !palette_valid_ || std::memcmp(palette_.data(), palette256, sizeof palette_) != 0;
    if (band.palette_changed) {
        std::memcpy(palette_.data(), palette256, sizeof palette_);
        palette_valid_ = true;
    }
    if (!valid_ || !taken_ || band.palette_changed || w != w_ || h != h_) {
        rows_.resize(static_cast<std::size_t>(w) * h);
        converted_.resize(static_cast<std::size_t>(w) * h);
        w_ = w;
        h_ = h;
        valid_ = true;
        taken_ = false;  // until take() has the picture and its colours
        band.whole = true;
        band.row_count = h;
        band.column_count = w;
        return band;
    }
    find_parts(pixels, pitch, band);
    return band;
}

// Strip by strip of TILE_ROWS rows, each tile's changed pixels bounded (rows
// and columns), and the runs of changed tiles then each cut to its tiles'
// bounds; a run under one of the same tiles in the strip above, both reaching
// the strips' border, joins it (the columns of the two together). The band
// is the parts' bounds.
void ChangedRows::find_parts(const uint8_t* pixels, int pitch, RowBand& band) {
    constexpr int TW = TILE_COLUMNS;
    const int tiles = (w_ + TW - 1) / TW;
    tile_changes_.resize(static_cast<std::size_t>(tiles));
    reaching_.clear();  // the parts that reach the bottom of the strip above
    int top_row = -1, bottom_row = -1, left = w_, right = -1;
    for (int top = 0; top < h_; top += TILE_ROWS) {
        std::fill(tile_changes_.begin(), tile_changes_.end(), TileChange{});
        bool any = false;
        for (int y = top; y < std::min(top + TILE_ROWS, h_); ++y) {
            uint8_t* kept = rows_.data() + static_cast<std::size_t>(y) * w_;
            const uint8_t* given = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
            if (std::memcmp(kept, given, w_) == 0) continue;  // most rows: the library's fastest compare
            any = true;
            uint32_t* out = converted_.data() + static_cast<std::size_t>(y) * w_;
            for (int t = 0; t < tiles; ++t) {
                const int x0 = t * TW, n = std::min(TW, w_ - x0);
                const ByteSpan span = n == TW
                                          ? take_changed_tile(given + x0, kept + x0, out + x0, lut_.data())
                                          : take_changed(given + x0, kept + x0, out + x0, lut_.data(), n);
                if (span.last < 0) continue;
                TileChange& tile = tile_changes_[t];
                if (tile.last_row < 0) {
                    tile = {y, y, x0 + span.first, x0 + span.last};
                } else {
                    tile.last_row = y;
                    tile.left = std::min(tile.left, x0 + span.first);
                    tile.right = std::max(tile.right, x0 + span.last);
                }
            }
        }
        if (!any) {
            reaching_.clear();
            continue;
        }
        reaching_next_.clear();
        for (int t = 0; t < tiles;) {
            if (tile_changes_[t].last_row < 0) {
                ++t;
                continue;
            }
            const int t0 = t;
            int first = tile_changes_[t].first_row, last = tile_changes_[t].last_row;
            for (; t < tiles && tile_changes_[t].last_row >= 0; ++t) {
                first = std::min(first, tile_changes_[t].first_row);
                last = std::max(last, tile_changes_[t].last_row);
            }
            const int x0 = tile_changes_[t0].left, x1 = tile_changes_[t - 1].right + 1;
            left = std::min(left, x0);
            right = std::max(right, x1 - 1);
            if (top_row < 0 || first < top_row) top_row = first;
            bottom_row = std::max(bottom_row, last);
            int index = -1;
            if (first == top)
                for (int i : reaching_)
                    if (part_tiles_[i].first == t0 && part_tiles_[i].last == t - 1) index = i;
            if (index >= 0) {
                PictureRect& part = parts_[index];
                const int joined_x1 = std::max(part.x + part.w, x1);
                part.x = std::min(part.x, x0);
                part.w = joined_x1 - part.x;
                part.h = last + 1 - part.y;
            } else {
                index = static_cast<int>(parts_.size());
                parts_.push_back({x0, first, x1 - x0, last - first + 1});
                part_tiles_.push_back({t0, t - 1});
            }
            if (last == top + TILE_ROWS - 1) reaching_next_.push_back(index);
        }
        reaching_.swap(reaching_next_);
    }
    if (parts_.empty()) return;
    band.first_row = top_row;
    band.row_count = bottom_row - top_row + 1;
    band.first_column = left;
    band.column_count = right - left + 1;
}

void ChangedRows::take(const uint8_t* pixels, int pitch, const RowBand& band, const uint32_t* lut) {
    // A band of some rows was kept and converted while it was found.
    if (!band.whole) return;
    std::copy(lut, lut + lut_.size(), lut_.begin());
    for (int y = 0; y < h_; ++y) {
        const uint8_t* src = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
        convert_indices(src, w_, lut, converted_.data() + static_cast<std::size_t>(y) * w_);
        std::memcpy(rows_.data() + static_cast<std::size_t>(y) * w_, src, w_);
    }
    taken_ = true;
}

}  // namespace platform
