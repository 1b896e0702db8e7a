#include "platform/changed_rows.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

uint64_t load8(const uint8_t* p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Whether a and b differ in their first n bytes; inline, as a library call
// a tile would cost more than the comparison.
bool differ(const uint8_t* a, const uint8_t* b, int n) {
    uint64_t bits = 0;
    int x = 0;
    for (; x + 8 <= n; x += 8) bits |= load8(a + x) ^ load8(b + x);
    for (; x < n; ++x) bits |= a[x] ^ b[x];
    return bits != 0;
}

// The same for a whole tile: a fixed length, which the compiler unrolls.
bool differ_tile(const uint8_t* a, const uint8_t* b) {
    uint64_t bits = 0;
    for (int x = 0; x < ChangedRows::TILE_COLUMNS; x += 8) bits |= load8(a + x) ^ load8(b + x);
    return bits != 0;
}

// The first index in [from, to) where a and b differ; to if none.
int first_difference(const uint8_t* a, const uint8_t* b, int from, int to) {
    int x = from;
    while (x + 8 <= to && load8(a + x) == load8(b + x)) x += 8;
    while (x < to && a[x] == b[x]) ++x;
    return x;
}

// The last index in [from, to) where a and b differ; from - 1 if none.
int last_difference(const uint8_t* a, const uint8_t* b, int from, int to) {
    int x = to;
    while (x - 8 >= from && load8(a + x - 8) == load8(b + x - 8)) x -= 8;
    while (x > from && a[x - 1] == b[x - 1]) --x;
    return x - 1;
}

}  // namespace

void convert_indices(const uint8_t* indices, int count, const uint32_t* lut, uint32_t* out) {
    for (int i = 0; i < count; ++i) out[i] = lut[indices[i]];
}

RowBand ChangedRows::update(const uint8_t* pixels, int w, int h, int pitch, const Rgb* palette256) {
    RowBand band;
    parts_.clear();
    band.palette_changed = !palette_valid_ || std::memcmp(palette_.data(), palette256, sizeof palette_) != 0;
    if (band.palette_changed) {
        std::memcpy(palette_.data(), palette256, sizeof palette_);
        palette_valid_ = true;
    }
    if (!valid_ || band.palette_changed || w != w_ || h != h_) {
        rows_.resize(static_cast<std::size_t>(w) * h);
        converted_.resize(static_cast<std::size_t>(w) * h);
        w_ = w;
        h_ = h;
        valid_ = true;
        band.whole = true;
        band.row_count = h;
        band.column_count = w;
        return band;
    }
    find_parts(pixels, pitch, band);
    return band;
}

// Strip by strip of TILE_ROWS rows, the runs of tiles with a change, each cut
// to the strip's changed rows; a run under one of the same columns in the strip
// above, both reaching the strips' border, joins it. The band is their bounds,
// its columns found to the pixel, and the parts are then cut to them.
void ChangedRows::find_parts(const uint8_t* pixels, int pitch, RowBand& band) {
    constexpr int TW = TILE_COLUMNS;
    const int tiles = (w_ + TW - 1) / TW;
    tile_changed_.resize(static_cast<std::size_t>(tiles));
    reaching_.clear();  // the parts that reach the bottom of the strip above
    int top_row = -1, bottom_row = -1, left = w_, right = -1;
    for (int top = 0; top < h_; top += TILE_ROWS) {
        std::fill(tile_changed_.begin(), tile_changed_.end(), uint8_t{0});
        int first = -1, last = -1;  // the strip's changed rows
        for (int y = top; y < std::min(top + TILE_ROWS, h_); ++y) {
            const uint8_t* kept = rows_.data() + static_cast<std::size_t>(y) * w_;
            const uint8_t* given = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
            if (std::memcmp(kept, given, w_) == 0) continue;  // most rows: the library's fastest compare
            if (first < 0) first = y;
            last = y;
            for (int t = 0; t < tiles; ++t) {
                const int x0 = t * TW, x1 = std::min(x0 + TW, w_);
                if (x1 - x0 == TW ? !differ_tile(kept + x0, given + x0)
                                  : !differ(kept + x0, given + x0, x1 - x0))
                    continue;
                tile_changed_[t] = 1;
                if (x0 < left) left = first_difference(kept, given, x0, std::min(x1, left));
                if (x1 - 1 > right)
                    right = std::max(right, last_difference(kept, given, std::max(x0, right + 1), x1));
            }
        }
        if (first < 0) {
            reaching_.clear();
            continue;
        }
        if (top_row < 0) top_row = first;
        bottom_row = last;
        const bool from_top = first == top, to_bottom = last == top + TILE_ROWS - 1;
        reaching_next_.clear();
        for (int t = 0; t < tiles;) {
            if (!tile_changed_[t]) {
                ++t;
                continue;
            }
            const int t0 = t;
            while (t < tiles && tile_changed_[t]) ++t;
            const PictureRect part{t0 * TW, first, std::min(t * TW, w_) - t0 * TW, last - first + 1};
            int index = -1;
            if (from_top)
                for (int i : reaching_)
                    if (parts_[i].x == part.x && parts_[i].w == part.w) index = i;
            if (index >= 0) {
                parts_[index].h += part.h;
            } else {
                index = static_cast<int>(parts_.size());
                parts_.push_back(part);
            }
            if (to_bottom) reaching_next_.push_back(index);
        }
        reaching_.swap(reaching_next_);
    }
    if (parts_.empty()) return;
    band.first_row = top_row;
    band.row_count = bottom_row - top_row + 1;
    band.first_column = left;
    band.column_count = right - left + 1;
    for (PictureRect& part : parts_) {
        const int x0 = std::max(part.x, left), x1 = std::min(part.x + part.w, right + 1);
        part.x = x0;
        part.w = x1 - x0;
    }
}

void ChangedRows::take(const uint8_t* pixels, int pitch, const RowBand& band, const uint32_t* lut) {
    if (band.whole) {
        for (int y = 0; y < h_; ++y) {
            const uint8_t* src = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
            convert_indices(src, w_, lut, converted_.data() + static_cast<std::size_t>(y) * w_);
            std::memcpy(rows_.data() + static_cast<std::size_t>(y) * w_, src, w_);
        }
        return;
    }
    for (const PictureRect& part : parts_) {
        const int end = part.x + part.w;
        for (int y = part.y; y < part.y + part.h; ++y) {
            const uint8_t* src = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
            uint8_t* kept = rows_.data() + static_cast<std::size_t>(y) * w_;
            uint32_t* out = converted_.data() + static_cast<std::size_t>(y) * w_;
            // Eight pixels at a time: most of a changed part is as it was, and
            // converting only what differs keeps the writes few.
            int x = part.x;
            for (; x + 8 <= end; x += 8) {
                if (load8(src + x) == load8(kept + x)) continue;
                convert_indices(src + x, 8, lut, out + x);
                std::memcpy(kept + x, src + x, 8);
            }
            convert_indices(src + x, end - x, lut, out + x);
            std::memcpy(kept + x, src + x, end - x);
        }
    }
}

}  // namespace platform
