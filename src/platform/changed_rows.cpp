/*
 * Finds which rows of an indexed frame differ from the last one kept, and converts only those to
 * 32-bit colours. The two steps share the kept indices and their converted pixels: update compares
 * and returns a band of rows, then take converts that band and records it as kept. Each update's
 * band must be taken from the same frame, or later comparisons run against rows that were never
 * stored.
 */
#include "platform/changed_rows.h"

#include <bit>
#include <cstring>

namespace platform {

namespace {

uint64_t load8(const uint8_t* p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

}  // namespace

void convert_indices(const uint8_t* indices, int count, const uint32_t* lut, uint32_t* out) {
    for (int i = 0; i < count; ++i) out[i] = lut[indices[i]];
}

RowBand ChangedRows::update(const uint8_t* pixels, int w, int h, int pitch, const Rgb* palette256) {
    RowBand band;
    band.palette_changed = !palette_valid_ || std::memcmp(palette_.data(), palette256, sizeof palette_) != 0;
    if (band.palette_changed) {
        std::memcpy(palette_.data(), palette256, sizeof palette_);
        palette_valid_ = true;
    }
    // A new palette alters the colours even where the indices are equal, so it forces the whole
    // frame just as a new size does.
    if (!valid_ || band.palette_changed || w != w_ || h != h_) {
        rows_.resize(static_cast<std::size_t>(w) * h);
        converted_.resize(static_cast<std::size_t>(w) * h);
        w_ = w;
        h_ = h;
        valid_ = true;
        band.whole = true;
        band.row_count = h;
        return band;
    }
    const auto row_differs = [&](int y) {
        return std::memcmp(rows_.data() + static_cast<std::size_t>(y) * w,
                           pixels + static_cast<std::ptrdiff_t>(y) * pitch, w) != 0;
    };
    int first = 0;
    while (first < h && !row_differs(first)) ++first;
    if (first == h) return band;
    // Needs no lower bound, since row first is known to differ. Changes in rows 3 and 7 alone give
    // first_row 3 and row_count 5.
    int last = h - 1;
    while (!row_differs(last)) --last;
    band.first_row = first;
    band.row_count = last - first + 1;
    return band;
}

void ChangedRows::take(const uint8_t* pixels, int pitch, const RowBand& band, const uint32_t* lut) {
    for (int y = band.first_row; y < band.first_row + band.row_count; ++y) {
        const uint8_t* src = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
        uint8_t* kept = rows_.data() + static_cast<std::size_t>(y) * w_;
        uint32_t* out = converted_.data() + static_cast<std::size_t>(y) * w_;
        // No comparison here: after a resize or palette change, equal indices do not mean the
        // converted pixels are right.
        if (band.whole) {
            convert_indices(src, w_, lut, out);
            std::memcpy(kept, src, w_);
            continue;
        }
        // Eight pixels at a time: most of a changed row is as it was, and
        // converting only what differs keeps the writes few.
        int x = 0;
        for (; x + 8 <= w_; x += 8) {
            if (load8(src + x) == load8(kept + x)) continue;
            convert_indices(src + x, 8, lut, out + x);
            std::memcpy(kept + x, src + x, 8);
        }
        // The last w_ % 8 pixels are converted unconditionally: 4 of them at width 12, none at 16.
        convert_indices(src + x, w_ - x, lut, out + x);
        std::memcpy(kept + x, src + x, w_ - x);
    }
}

}  // namespace platform
