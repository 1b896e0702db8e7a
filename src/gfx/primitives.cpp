// Points, spans, lines and boxes on the current context, clipped to its clip
// box. Coordinates are widened to 64 bits before any arithmetic so that ends
// anywhere in int range neither overflow nor wrap; only the part of a line
// inside the clip box is walked, so huge lines cost no more than small ones.
#include <algorithm>
#include <cstdint>
#include <utility>

#include "gfx/gfx_state.h"
#include "gfx/grx.h"
#include "gfx/write_mode.h"

using gfx_detail::current_context;

namespace {

void span(GrContext& ctx, int64_t x1, int64_t x2, int64_t y, GrColor c) {
    if (c < 0 || ctx.clip_empty()) return;
    if (x1 > x2) std::swap(x1, x2);
    if (y < ctx.clip_y1 || y > ctx.clip_y2) return;
    x1 = std::max<int64_t>(x1, ctx.clip_x1);
    x2 = std::min<int64_t>(x2, ctx.clip_x2);
    if (x1 > x2) return;
    gfx_detail::fill_span(ctx.row(int(y)) + x1, int(x2 - x1 + 1), c);
}

void column(GrContext& ctx, int64_t x, int64_t y1, int64_t y2, GrColor c) {
    if (c < 0 || ctx.clip_empty()) return;
    if (y1 > y2) std::swap(y1, y2);
    if (x < ctx.clip_x1 || x > ctx.clip_x2) return;
    y1 = std::max<int64_t>(y1, ctx.clip_y1);
    y2 = std::min<int64_t>(y2, ctx.clip_y2);
    for (int64_t y = y1; y <= y2; ++y) gfx_detail::fill_span(ctx.row(int(y)) + x, 1, c);
}

// One Bresenham line along its major axis. The pixel at step i (0..len) is
// major = m0 + i, minor = n0 + sign * floor((2 i d + len) / (2 len)), i.e. i d / len
// rounded half up: the same as the incremental algorithm, but it can start at
// any step, here the first one inside the clip range of the major axis.
void major_axis_line(GrContext& ctx, int64_t m0, int64_t n0, int64_t len, int64_t d, int sign, bool x_major,
                     GrColor c) {
    const int64_t lo = x_major ? ctx.clip_x1 : ctx.clip_y1;
    const int64_t hi = x_major ? ctx.clip_x2 : ctx.clip_y2;
    const int64_t i_first = std::max<int64_t>(0, lo - m0);
    const int64_t i_last = std::min<int64_t>(len, hi - m0);
    if (i_first > i_last) return;
    const int64_t two_len = 2 * len;
    // Products reach 2^66 for ends at opposite extremes of int: use 128 bits once.
    const __int128 start = __int128(2) * i_first * d + len;
    int64_t q = int64_t(start / two_len);
    int64_t r = int64_t(start % two_len);
    for (int64_t i = i_first; i <= i_last; ++i) {
        const int64_t major = m0 + i;
        const int64_t minor = n0 + sign * q;
        if (x_major)
            column(ctx, major, minor, minor, c);
        else
            span(ctx, minor, minor, major, c);
        r += 2 * d;
        if (r >= two_len) {
            r -= two_len;
            ++q;
        }
    }
}

}  // namespace

void GrPlot(int x, int y, GrColor c) {
    GrContext& ctx = current_context();
    // The renderers plot every point of a string: a plain write inside the clip
    // box goes straight to the pixel.
    if ((c & ~GR_COLOR_INDEX_MASK) == GrWRITE && x >= ctx.clip_x1 && x <= ctx.clip_x2 && y >= ctx.clip_y1 &&
        y <= ctx.clip_y2) {
        ctx.row(y)[x] = uint8_t(c);
        return;
    }
    span(ctx, x, x, y, c);
}

void GrPlotPoints(const int* xs, const int* ys, const GrColor* colours, GrColor c, int n) {
    GrContext& ctx = current_context();
    // Held in locals: a pixel write may alias anything, so fields read through
    // ctx would be read again after every point.
    const int x1 = ctx.clip_x1, x2 = ctx.clip_x2, y1 = ctx.clip_y1, y2 = ctx.clip_y2;
    uint8_t* const pixels = ctx.pixels.data();
    const size_t width = size_t(ctx.width);
    for (int i = 0; i < n; ++i) {
        const GrColor colour = colours ? colours[i] : c;
        const int x = xs[i], y = ys[i];
        if ((colour & ~GR_COLOR_INDEX_MASK) == GrWRITE && x >= x1 && x <= x2 && y >= y1 && y <= y2) {
            pixels[size_t(y) * width + size_t(x)] = uint8_t(colour);
        } else {
            span(ctx, x, x, y, colour);
        }
    }
}

void GrHLine(int x1, int x2, int y, GrColor c) { span(current_context(), x1, x2, y, c); }

void GrVLine(int x, int y1, int y2, GrColor c) { column(current_context(), x, y1, y2, c); }

void GrLine(int x1, int y1, int x2, int y2, GrColor c) {
    GrContext& ctx = current_context();
    if (c < 0 || ctx.clip_empty()) return;
    const int64_t dx = int64_t(x2) - x1, dy = int64_t(y2) - y1;
    const int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    if (adx >= ady) {
        // Walk from the end with the smaller x so both orders give the same pixels.
        if (dx < 0) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        if (adx == 0) {
            span(ctx, x1, x1, y1, c);
            return;
        }
        major_axis_line(ctx, x1, y1, adx, ady, y2 >= y1 ? 1 : -1, true, c);
    } else {
        if (dy < 0) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        major_axis_line(ctx, y1, x1, ady, adx, x2 >= x1 ? 1 : -1, false, c);
    }
}

void GrBox(int x1, int y1, int x2, int y2, GrColor c) {
    GrContext& ctx = current_context();
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    span(ctx, x1, x2, y1, c);
    if (y2 != y1) span(ctx, x1, x2, y2, c);
    if (int64_t(y2) - y1 >= 2) {
        column(ctx, x1, int64_t(y1) + 1, int64_t(y2) - 1, c);
        if (x2 != x1) column(ctx, x2, int64_t(y1) + 1, int64_t(y2) - 1, c);
    }
}

void GrFilledBox(int x1, int y1, int x2, int y2, GrColor c) {
    GrContext& ctx = current_context();
    if (c < 0 || ctx.clip_empty()) return;
    if (y1 > y2) std::swap(y1, y2);
    const int top = std::max(y1, ctx.clip_y1), bottom = std::min(y2, ctx.clip_y2);
    for (int y = top; y <= bottom; ++y) span(ctx, x1, x2, y, c);
}
