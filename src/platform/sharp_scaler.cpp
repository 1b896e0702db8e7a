#include "platform/sharp_scaler.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// Each of the four bytes of a and b mixed as (a * (256 - w) + b * w + 128) / 256,
// two bytes at a time in 16-bit lanes (255 * 256 + 128 < 65536: no lane spills).
inline uint32_t mix(uint32_t a, uint32_t b, uint32_t w) {
    const uint32_t iw = 256 - w;
    const uint32_t even = (((a & 0x00FF00FFu) * iw + (b & 0x00FF00FFu) * w + 0x00800080u) >> 8) & 0x00FF00FFu;
    const uint32_t odd =
        (((a >> 8) & 0x00FF00FFu) * iw + ((b >> 8) & 0x00FF00FFu) * w + 0x00800080u) & 0xFF00FF00u;
    return even | odd;
}

// The same mix for four pixels at once: 16-bit lanes each holding two bytes,
// the even ones and the odd ones mixed apart (GCC and Clang vector types: SSE2
// on x86-64, NEON on ARM, plain code elsewhere). WebAssembly without its SIMD
// (which not every browser a school has runs) takes the pixels one by one, and
// copies those that blend nothing: the lanes there are emulated, three times
// slower.
using Lanes = uint16_t __attribute__((vector_size(16)));
constexpr int LANE_PIXELS = 4;
#if defined(__wasm__) && !defined(__wasm_simd128__)
constexpr bool USE_LANES = false;
#else
constexpr bool USE_LANES = true;
#endif

inline Lanes mix4(Lanes a, Lanes b, Lanes w) {
    const Lanes iw = 256 - w;
    const Lanes even = ((a & 0x00FF) * iw + (b & 0x00FF) * w + 0x0080) >> 8;
    const Lanes odd = ((a >> 8) * iw + (b >> 8) * w + 0x0080) & 0xFF00;
    return even | odd;
}

inline Lanes load4(const uint32_t* p) {
    Lanes v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline void store4(uint32_t* p, Lanes v) { std::memcpy(p, &v, sizeof v); }

// Two neighbouring pixels in one load, and four pixels as whole 32-bit lanes.
using Pairs01 = uint64_t __attribute__((vector_size(16)));
using Pixels4 = uint32_t __attribute__((vector_size(16)));

inline uint64_t load_pair(const uint32_t* p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

void fill_black(uint32_t* row, int count) {
    if (count > 0) std::memset(row, 0, static_cast<std::size_t>(count) * sizeof(uint32_t));
}

}  // namespace

void SharpScaler::make_taps(int len, int pic, int nearest, std::vector<Tap>& taps) {
    taps.resize(static_cast<std::size_t>(len));
    const int64_t enlarged = int64_t{nearest} * pic;
    const int64_t den = 2 * int64_t{len};
    for (int o = 0; o < len; ++o) {
        // u = num / den: the output pixel's centre in enlarged pixels, less half a pixel.
        const int64_t num = std::max<int64_t>(0, (2 * int64_t{o} + 1) * enlarged - len);
        int64_t first = num / den;
        uint32_t weight = static_cast<uint32_t>(((num % den) * 256 + len) / den);
        if (weight >= 256) {
            ++first;
            weight = 0;
        }
        if (first >= enlarged - 1) {
            first = enlarged - 1;
            weight = 0;
        }
        const int p0 = static_cast<int>(first / nearest);
        const int p1 = static_cast<int>((first + 1) / nearest);
        taps[o] = (weight == 0 || p0 == p1) ? Tap{p0, p0, 0} : Tap{p0, p1, weight};
    }
}

void SharpScaler::set_fit(const PictureFit& fit) {
    if (fit == fit_) return;  // the default fit, as at the start, is unusable
    fit_ = fit;
    usable_ = fit.pic_w > 0 && fit.pic_h > 0 && fit.nearest >= 1 && fit.w >= 1 && fit.h >= 1 && fit.x0 >= 0 &&
              fit.y0 >= 0 && fit.x0 + fit.w <= fit.out_w && fit.y0 + fit.h <= fit.out_h &&
              int64_t{fit.nearest} * fit.pic_w >= fit.w && int64_t{fit.nearest} * fit.pic_h >= fit.h;
    if (!usable_) {
        columns_.clear();
        rows_.clear();
        return;
    }
    make_taps(fit.w, fit.pic_w, fit.nearest, columns_);
    // Every column as a blend of two neighbouring picture pixels, read as one
    // pair: one that blends nothing takes its pixel at weight 0 from the
    // first, at the right edge at weight 256 from the second (both exact).
    column_pairs_.resize(columns_.size());
    column_lane_weights_.resize(2 * columns_.size());
    for (std::size_t x = 0; x < columns_.size(); ++x) {
        const Tap& tap = columns_[x];
        int first = tap.first;
        uint32_t weight = tap.weight;
        if (weight == 0 && first == fit.pic_w - 1 && first > 0) {
            first -= 1;
            weight = 256;
        }
        column_pairs_[x] = first;
        column_lane_weights_[2 * x] = column_lane_weights_[2 * x + 1] = static_cast<uint16_t>(weight);
    }
    make_taps(fit.h, fit.pic_h, fit.nearest, rows_);
    for (std::vector<uint32_t>& row : spare_) row.resize(static_cast<std::size_t>(fit.w));
}

PixelRun SharpScaler::taps_touched(const std::vector<Tap>& taps, PixelRun run, int pic) {
    const int first = std::max(run.first, 0);
    const int last = std::min(run.first + run.count, pic) - 1;
    if (run.count <= 0 || first > last) return {};
    // The taps rise with the output pixel: the ones touched are one run.
    const auto begin =
        std::partition_point(taps.begin(), taps.end(), [&](const Tap& t) { return t.second < first; });
    const auto end = std::partition_point(begin, taps.end(), [&](const Tap& t) { return t.first <= last; });
    return {static_cast<int>(begin - taps.begin()), static_cast<int>(end - begin)};
}

OutputRows SharpScaler::rows_touched(int first_row, int row_count) const {
    return part_touched({0, fit_.pic_w}, {first_row, row_count}).rows;
}

OutputPart SharpScaler::part_touched(PixelRun columns, PixelRun rows) const {
    if (!usable_) return {};
    const PixelRun x = taps_touched(columns_, columns, fit_.pic_w);
    const PixelRun y = taps_touched(rows_, rows, fit_.pic_h);
    if (x.count == 0 || y.count == 0) return {};
    return {{fit_.x0 + x.first, x.count}, {fit_.y0 + y.first, y.count}};
}

void SharpScaler::draw_all(const uint32_t* picture, int picture_pitch, uint32_t* out, int out_pitch) {
    if (!usable_) return;
    const auto row = [&](int y) { return out + static_cast<std::ptrdiff_t>(y) * out_pitch; };
    for (int y = 0; y < fit_.y0; ++y) fill_black(row(y), fit_.out_w);
    for (int y = fit_.y0; y < fit_.y0 + fit_.h; ++y) {
        fill_black(row(y), fit_.x0);
        fill_black(row(y) + fit_.x0 + fit_.w, fit_.out_w - fit_.x0 - fit_.w);
    }
    for (int y = fit_.y0 + fit_.h; y < fit_.out_h; ++y) fill_black(row(y), fit_.out_w);
    draw_rect_part(picture, picture_pitch, {0, fit_.w}, {0, fit_.h}, out, out_pitch);
}

OutputRows SharpScaler::draw_rows(const uint32_t* picture, int picture_pitch, int first_row, int row_count,
                                  uint32_t* out, int out_pitch) {
    return draw_part(picture, picture_pitch, {0, fit_.pic_w}, {first_row, row_count}, out, out_pitch).rows;
}

OutputPart SharpScaler::draw_part(const uint32_t* picture, int picture_pitch, PixelRun columns, PixelRun rows,
                                  uint32_t* out, int out_pitch) {
    const OutputPart part = part_touched(columns, rows);
    if (part.rows.count > 0)
        draw_rect_part(picture, picture_pitch, {part.columns.first - fit_.x0, part.columns.count},
                       {part.rows.first - fit_.y0, part.rows.count}, out, out_pitch);
    return part;
}

void SharpScaler::across(const uint32_t* picture, int picture_pitch, int row, PixelRun columns,
                         uint32_t* out) const {
    const uint32_t* src = picture + static_cast<std::ptrdiff_t>(row) * picture_pitch;
    const Tap* tap = columns_.data();
    const int end = columns.first + columns.count;
    int x = columns.first;
    // A picture one pixel wide has no pairs: nothing there blends.
    if (!USE_LANES || fit_.pic_w < 2) {
        for (; x < end; ++x) {
            const Tap& t = tap[x];
            out[x] = t.weight == 0 ? src[t.first] : mix(src[t.first], src[t.second], t.weight);
        }
        return;
    }
    // Four columns at a time, each pair of pixels one 8-byte load; the first
    // pixels of the four and the second ones are then gathered apart.
    const int* pair = column_pairs_.data();
    const uint16_t* lane_weights = column_lane_weights_.data();
    for (; x + LANE_PIXELS <= end; x += LANE_PIXELS) {
        const Pairs01 p01 = {load_pair(src + pair[x]), load_pair(src + pair[x + 1])};
        const Pairs01 p23 = {load_pair(src + pair[x + 2]), load_pair(src + pair[x + 3])};
        const Pixels4 q01 = reinterpret_cast<Pixels4>(p01), q23 = reinterpret_cast<Pixels4>(p23);
        const Pixels4 a = __builtin_shufflevector(q01, q23, 0, 2, 4, 6);
        const Pixels4 b = __builtin_shufflevector(q01, q23, 1, 3, 5, 7);
        Lanes weights;
        std::memcpy(&weights, lane_weights + 2 * x, sizeof weights);
        store4(out + x, mix4(reinterpret_cast<Lanes>(a), reinterpret_cast<Lanes>(b), weights));
    }
    for (; x < end; ++x) out[x] = mix(src[pair[x]], src[pair[x] + 1], lane_weights[2 * x]);
}

// Each picture row is blended across once a call: where an output row shows
// it alone, straight into that row, which the rows blending it then read;
// else into one of two spare rows (rows p and p + 1, the most one output row
// takes, sit in different ones).
void SharpScaler::draw_rect_part(const uint32_t* picture, int picture_pitch, PixelRun columns, PixelRun rows,
                                 uint32_t* out, int out_pitch) {
    const int end = rows.first + rows.count;
    const auto dst_row = [&](int y) {
        return out + static_cast<std::ptrdiff_t>(fit_.y0 + y) * out_pitch + fit_.x0;
    };
    struct Held {
        int row = -1;
        const uint32_t* pixels = nullptr;
    };
    Held held[2];
    // Picture row p blended across, for output row y: into the next output
    // row when that shows p alone, so that it is done already.
    const auto get = [&](int p, int y) {
        Held& h = held[p & 1];
        if (h.row == p) return h.pixels;
        uint32_t* into = spare_[p & 1].data();
        if (y + 1 < end && rows_[y + 1].weight == 0 && rows_[y + 1].first == p) into = dst_row(y + 1);
        across(picture, picture_pitch, p, columns, into);
        h = {p, into};
        return static_cast<const uint32_t*>(into);
    };
    const int x_end = columns.first + columns.count;
    for (int y = rows.first; y < end; ++y) {
        uint32_t* dst = dst_row(y);
        const Tap& tap = rows_[y];
        if (tap.weight == 0) {
            Held& h = held[tap.first & 1];
            if (h.row != tap.first) {
                across(picture, picture_pitch, tap.first, columns, dst);
                h = {tap.first, dst};
            } else if (h.pixels != dst) {
                std::memcpy(dst + columns.first, h.pixels + columns.first,
                            static_cast<std::size_t>(columns.count) * sizeof(uint32_t));
            }
            continue;
        }
        const uint32_t* a = get(tap.first, y);
        const uint32_t* b = get(tap.second, y);
        const Lanes weight = Lanes{} + static_cast<uint16_t>(tap.weight);
        int x = columns.first;
        if (USE_LANES)
            for (; x + LANE_PIXELS <= x_end; x += LANE_PIXELS)
                store4(dst + x, mix4(load4(a + x), load4(b + x), weight));
        for (; x < x_end; ++x) dst[x] = mix(a[x], b[x], tap.weight);
    }
}

}  // namespace platform
