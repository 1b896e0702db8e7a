// Block transfer between contexts (or within one) through the write-mode
// policies. The source rectangle is clipped to the source context, the
// destination to the destination's clip box; each cut moves the other side by
// the same amount so the pixels that remain keep their places.
#include <algorithm>
#include <cstdint>
#include <utility>

#include "gfx/gfx_state.h"
#include "gfx/grx.h"
#include "gfx/write_mode.h"

void GrBitBlt(GrContext* dst, int dx_in, int dy_in, const GrContext* src, int sx1_in, int sy1_in, int sx2_in,
              int sy2_in, GrColor op) {
    GrContext& d = dst ? *dst : gfx_detail::current_context();
    const GrContext& s = src ? *src : gfx_detail::current_context();
    if (s.pixels.empty() || d.clip_empty()) return;
    int64_t sx1 = sx1_in, sy1 = sy1_in, sx2 = sx2_in, sy2 = sy2_in;
    int64_t dx = dx_in, dy = dy_in;
    if (sx1 > sx2) std::swap(sx1, sx2);
    if (sy1 > sy2) std::swap(sy1, sy2);
    // Clip to the source.
    if (sx1 < 0) {
        dx -= sx1;
        sx1 = 0;
    }
    if (sy1 < 0) {
        dy -= sy1;
        sy1 = 0;
    }
    sx2 = std::min<int64_t>(sx2, s.width - 1);
    sy2 = std::min<int64_t>(sy2, s.height - 1);
    // Clip to the destination's clip box.
    if (dx < d.clip_x1) {
        sx1 += d.clip_x1 - dx;
        dx = d.clip_x1;
    }
    if (dy < d.clip_y1) {
        sy1 += d.clip_y1 - dy;
        dy = d.clip_y1;
    }
    sx2 = std::min(sx2, sx1 + (d.clip_x2 - dx));
    sy2 = std::min(sy2, sy1 + (d.clip_y2 - dy));
    if (sx1 > sx2 || sy1 > sy2) return;
    const int w = int(sx2 - sx1 + 1), h = int(sy2 - sy1 + 1);
    const int src_x = int(sx1), src_y = int(sy1), dst_x = int(dx), dst_y = int(dy);
    // Within one context, walk away from the overlap: bottom-up when moving
    // down, right-to-left when moving right along the same rows.
    const bool same = &d == &s;
    const bool bottom_up = same && dst_y > src_y;
    const bool backwards = same && dst_y == src_y && dst_x > src_x;
    for (int i = 0; i < h; ++i) {
        const int row = bottom_up ? h - 1 - i : i;
        gfx_detail::copy_span(d.row(dst_y + row) + dst_x, s.row(src_y + row) + src_x, w, op, backwards);
    }
}
