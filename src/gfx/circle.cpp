// Midpoint circle outline. The incremental midpoint algorithm chooses, for
// column x of the first octant, y(x) = the largest y with x^2 + (y - 1/2)^2 < r^2
// (its decision variable tests exactly that midpoint). Using that closed form
// lets us visit only the columns whose eight mirror points can lie in the clip
// box, so a huge circle through a small context costs no more than a small one.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "gfx/gfx_state.h"
#include "gfx/grx.h"

using gfx_detail::current_context;

namespace {

using u128 = unsigned __int128;

// Largest s with s*s <= v.
uint64_t isqrt(u128 v) {
    auto s = uint64_t(std::sqrt(static_cast<long double>(v)));
    while (u128(s) * s > v) --s;
    while (u128(s + 1) * (s + 1) <= v) ++s;
    return s;
}

// y(x) of the first octant for radius r >= 1 and 0 <= x < r.
int64_t octant_y(int64_t r, int64_t x) {
    // (2y - 1)^2 < 4 (r^2 - x^2) = k; the largest odd 2y - 1 not above isqrt(k - 1).
    const u128 k = u128(4) * (u128(r) * u128(r) - u128(x) * u128(x));
    return int64_t((isqrt(k - 1) + 1) / 2);
}

// Last column of the first octant: the largest x with x <= y(x).
int64_t octant_end(int64_t r) {
    int64_t lo = 0, hi = r;  // x = 0 qualifies, x = r does not (y(r) would be 0 < r)
    while (hi - lo > 1) {
        const int64_t mid = lo + (hi - lo) / 2;
        if (mid <= octant_y(r, mid))
            lo = mid;
        else
            hi = mid;
    }
    return lo;
}

struct Range {
    int64_t lo, hi;
};

void plot(GrContext& ctx, int64_t x, int64_t y, GrColor c) {
    if (x < ctx.clip_x1 || x > ctx.clip_x2 || y < ctx.clip_y1 || y > ctx.clip_y2) return;
    GrPlot(int(x), int(y), c);
}

// The distinct mirror points of octant point (x, y), each plotted once.
void plot_mirrors(GrContext& ctx, int64_t xc, int64_t yc, int64_t x, int64_t y, GrColor c) {
    plot(ctx, xc + x, yc + y, c);
    plot(ctx, xc + x, yc - y, c);
    plot(ctx, xc + y, yc + x, c);
    plot(ctx, xc - y, yc + x, c);
    if (x != 0) {
        plot(ctx, xc - x, yc + y, c);
        plot(ctx, xc - x, yc - y, c);
        plot(ctx, xc + y, yc - x, c);
        plot(ctx, xc - y, yc - x, c);
    }
    // On the diagonal (x == y) the swapped points are the same pixels.
}

}  // namespace

void GrCircle(int xc_in, int yc_in, int r_in, GrColor c) {
    GrContext& ctx = current_context();
    if (c < 0 || r_in < 0 || ctx.clip_empty()) return;
    const int64_t xc = xc_in, yc = yc_in, r = r_in;
    if (xc + r < ctx.clip_x1 || xc - r > ctx.clip_x2 || yc + r < ctx.clip_y1 || yc - r > ctx.clip_y2) return;
    if (r == 0) {
        plot(ctx, xc, yc, c);
        return;
    }
    const int64_t end = octant_end(r);
    // A mirror point lies in the clip box only if +-x lands in the clip range
    // of its axis: x within one of these four ranges.
    std::array<Range, 4> ranges{{
        {ctx.clip_x1 - xc, ctx.clip_x2 - xc},
        {xc - ctx.clip_x2, xc - ctx.clip_x1},
        {ctx.clip_y1 - yc, ctx.clip_y2 - yc},
        {yc - ctx.clip_y2, yc - ctx.clip_y1},
    }};
    for (auto& rg : ranges) {
        rg.lo = std::max<int64_t>(rg.lo, 0);
        rg.hi = std::min(rg.hi, end);
    }
    std::sort(ranges.begin(), ranges.end(), [](const Range& a, const Range& b) { return a.lo < b.lo; });
    int64_t next = 0;  // first column not yet drawn
    for (const auto& rg : ranges) {
        for (int64_t x = std::max(rg.lo, next); x <= rg.hi; ++x) {
            const int64_t y = octant_y(r, x);
            if (x == y) {
                plot(ctx, xc + x, yc + y, c);
                plot(ctx, xc - x, yc + y, c);
                plot(ctx, xc + x, yc - y, c);
                plot(ctx, xc - x, yc - y, c);
            } else {
                plot_mirrors(ctx, xc, yc, x, y, c);
            }
        }
        next = std::max(next, rg.hi + 1);
    }
}
