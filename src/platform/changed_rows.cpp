#include "platform/changed_rows.h"

#include <cstring>

namespace platform {

RowBand ChangedRows::update(const uint8_t* pixels, int w, int h, int pitch, const Rgb* palette256) {
    RowBand band;
    band.palette_changed = !palette_valid_ || std::memcmp(palette_.data(), palette256, sizeof palette_) != 0;
    if (band.palette_changed) {
        std::memcpy(palette_.data(), palette256, sizeof palette_);
        palette_valid_ = true;
    }
    const auto row_at = [&](int y) { return rows_.data() + static_cast<std::size_t>(y) * w; };
    if (!valid_ || band.palette_changed || w != w_ || h != h_) {
        rows_.resize(static_cast<std::size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            std::memcpy(row_at(y), pixels + static_cast<std::ptrdiff_t>(y) * pitch, w);
        w_ = w;
        h_ = h;
        valid_ = true;
        band.whole = true;
        band.row_count = h;
        return band;
    }
    int first = -1, last = -1;
    for (int y = 0; y < h; ++y) {
        const uint8_t* src = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
        if (std::memcmp(row_at(y), src, w) == 0) continue;
        std::memcpy(row_at(y), src, w);
        if (first < 0) first = y;
        last = y;
    }
    if (first >= 0) {
        band.first_row = first;
        band.row_count = last - first + 1;
    }
    return band;
}

}  // namespace platform
