// Clip box and user window of the current context.
#include <algorithm>
#include <cstdint>

#include "gfx/gfx_state.h"
#include "gfx/grx.h"
#include "gfx/write_mode.h"

using gfx_detail::current_context;

void GrSetClipBox(int x1, int y1, int x2, int y2) {
    GrContext& ctx = current_context();
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // Tested on the sorted ends before any clamping, so every box that misses the context is
    // stored as the same empty box, 0..-1 both ways.
    const bool outside =
        ctx.width == 0 || ctx.height == 0 || x2 < 0 || y2 < 0 || x1 >= ctx.width || y1 >= ctx.height;
    if (outside) {
        ctx.clip_x1 = ctx.clip_y1 = 0;
        ctx.clip_x2 = ctx.clip_y2 = -1;
        return;
    }
    // The box now overlaps the context, so clamping leaves at least one pixel: in a context 320
    // wide, -5..400 becomes 0..319.
    ctx.clip_x1 = std::max(x1, 0);
    ctx.clip_y1 = std::max(y1, 0);
    ctx.clip_x2 = std::min(x2, ctx.width - 1);
    ctx.clip_y2 = std::min(y2, ctx.height - 1);
}

void GrGetClipBox(int* x1, int* y1, int* x2, int* y2) {
    const GrContext& ctx = current_context();
    if (x1) *x1 = ctx.clip_x1;
    if (y1) *y1 = ctx.clip_y1;
    if (x2) *x2 = ctx.clip_x2;
    if (y2) *y2 = ctx.clip_y2;
}

void GrResetClipBox() {
    GrContext& ctx = current_context();
    ctx.clip_x1 = 0;
    ctx.clip_y1 = 0;
    ctx.clip_x2 = ctx.width - 1;
    ctx.clip_y2 = ctx.height - 1;
}

void GrClearClipBox(GrColor c) {
    GrContext& ctx = current_context();
    // GrFilledBox takes ends in either order and would read an empty 0..-1 as -1..0, so an empty
    // box stops here.
    if (ctx.clip_empty()) return;
    GrFilledBox(ctx.clip_x1, ctx.clip_y1, ctx.clip_x2, ctx.clip_y2, c);
}

void GrSetUserWindow(int x1, int y1, int x2, int y2) {
    // Equal ends would make the divisor in user_to_pixel zero, so the old window stays. Reversed
    // ends are stored unswapped because their order sets the axis direction.
    if (x1 == x2 || y1 == y2) return;
    GrContext& ctx = current_context();
    ctx.user_x1 = x1;
    ctx.user_y1 = y1;
    ctx.user_x2 = x2;
    ctx.user_y2 = y2;
}

void GrGetUserWindow(int* x1, int* y1, int* x2, int* y2) {
    const GrContext& ctx = current_context();
    if (x1) *x1 = ctx.user_x1;
    if (y1) *y1 = ctx.user_y1;
    if (x2) *x2 = ctx.user_x2;
    if (y2) *y2 = ctx.user_y2;
}

namespace {

int64_t floor_div(int64_t a, int64_t b) {
    int64_t q = a / b;
    // C++ division truncates towards zero; a remainder with differing signs needs one less. For -3
    // / 2, q goes from -1 to -2, so points just before the window don't land on pixel 0.
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Maps u from u1..u2 onto pixels 0..last, rounding down; the result is kept in
// int range (far outside any context) so huge user values cannot wrap.
int user_to_pixel(int u, int u1, int u2, int last) {
    // Widened before subtracting, as u - u1 can overflow int. With last = 319, u = 25 in 100..0
    // gives -75 * 319 / -100 = 239.
    const int64_t p = floor_div((int64_t(u) - u1) * int64_t(last), int64_t(u2) - u1);
    return int(std::clamp<int64_t>(p, -(int64_t(1) << 30), int64_t(1) << 30));
}

}  // namespace

void GrUsrPlot(int x, int y, GrColor c) {
    const GrContext& ctx = current_context();
    // A context never sized still has user window 0..0, which would divide by zero below.
    if (ctx.width == 0 || ctx.height == 0) return;
    GrPlot(user_to_pixel(x, ctx.user_x1, ctx.user_x2, ctx.width - 1),
           user_to_pixel(y, ctx.user_y1, ctx.user_y2, ctx.height - 1), c);
}
