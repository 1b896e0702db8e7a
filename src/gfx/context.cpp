// Creating, selecting, clearing and reading contexts.
#include "gfx/context.h"

#include <cstring>
#include <new>

#include "gfx/gfx_state.h"
#include "gfx/grx.h"
#include "gfx/write_mode.h"

using gfx_detail::current_context;
using gfx_detail::state;

namespace gfx_detail {

void context_resize(GrContext& ctx, int w, int h) {
    // Runs first because it can throw: on bad_alloc the size, clip box and user window keep their
    // old values. w and h must not be negative, since size_t would turn them into huge counts.
    ctx.pixels.assign(size_t(w) * size_t(h), 0);
    ctx.width = w;
    ctx.height = h;
    ctx.clip_x1 = 0;
    ctx.clip_y1 = 0;
    ctx.clip_x2 = w - 1;
    ctx.clip_y2 = h - 1;
    ctx.user_x1 = 0;
    ctx.user_y1 = 0;
    // A side of one pixel gets 0..1 rather than 0..0, keeping the divisor in user_to_pixel
    // non-zero.
    ctx.user_x2 = w > 1 ? w - 1 : 1;
    ctx.user_y2 = h > 1 ? h - 1 : 1;
}

}  // namespace gfx_detail

GrContext* GrCreateContext(int w, int h) {
    // The limit also keeps w * h within 16384 * 16384 = 268435456, which fits the int length
    // clear_whole passes to fill_span.
    if (w < 1 || h < 1 || w > gfx_detail::MAX_CONTEXT_SIDE || h > gfx_detail::MAX_CONTEXT_SIDE)
        return nullptr;
    auto* ctx = new (std::nothrow) GrContext;
    if (!ctx) return nullptr;
    try {
        // The nothrow new covers only the record; the pixel buffer can still throw, and then the
        // record is freed here.
        gfx_detail::context_resize(*ctx, w, h);
    } catch (const std::bad_alloc&) {
        delete ctx;
        return nullptr;
    }
    return ctx;
}

void GrDestroyContext(GrContext* ctx) {
    auto& s = state();
    // The screen is a member of the state record, not a heap object, so it must never reach
    // delete.
    if (!ctx || ctx == &s.screen) return;
    // Reselects the screen before the delete, so current never points at freed memory.
    if (s.current == ctx) s.current = &s.screen;
    delete ctx;
}

void GrSetContext(GrContext* ctx) { state().current = ctx ? ctx : &state().screen; }

GrContext* GrCurrentContext() { return state().current; }

GrContext* GrScreenContext() { return &state().screen; }

static void clear_whole(GrContext& ctx, GrColor c) {
    if (c < 0 || ctx.pixels.empty()) return;
    // Rows are contiguous: one span covers the whole context.
    gfx_detail::fill_span(ctx.pixels.data(), int(ctx.pixels.size()), c);
}

void GrClearContext(GrColor c) { clear_whole(current_context(), c); }

void GrClearScreen(GrColor c) { clear_whole(state().screen, c); }

int GrSizeX() { return current_context().width; }
int GrSizeY() { return current_context().height; }
int GrMaxX() { return current_context().width - 1; }
int GrMaxY() { return current_context().height - 1; }

int GrContextWidth(const GrContext* ctx) { return ctx ? ctx->width : 0; }
int GrContextHeight(const GrContext* ctx) { return ctx ? ctx->height : 0; }

GrColor GrPixelC(const GrContext* ctx, int x, int y) {
    // row() checks nothing, so the bounds are tested first. -1 can't be confused with a stored
    // index, which is 0..255.
    if (!ctx || x < 0 || y < 0 || x >= ctx->width || y >= ctx->height) return -1;
    return ctx->row(y)[x];
}

GrColor GrPixel(int x, int y) { return GrPixelC(&current_context(), x, y); }

const uint8_t* gfx_context_pixels(const GrContext* ctx) {
    return ctx && !ctx->pixels.empty() ? ctx->pixels.data() : nullptr;
}
