// Creating contexts and reading a given one (current_context.cpp: the current one).
#include "gfx/context.h"

#include <new>

#include "gfx/grx.h"

namespace gfx_detail {

void context_resize(GrContext& ctx, int w, int h) {
    // Comes first because it can throw: the sizes and boxes below then keep their old values.
    ctx.pixels.assign(size_t(w) * size_t(h), 0);
    ctx.width = w;
    ctx.height = h;
    ctx.clip_x1 = 0;
    ctx.clip_y1 = 0;
    ctx.clip_x2 = w - 1;
    ctx.clip_y2 = h - 1;
    ctx.user_x1 = 0;
    ctx.user_y1 = 0;
    // A side of one pixel still gets a window from 0 to 1, so the two ends differ; w = 640 gives 0
    // to 639.
    ctx.user_x2 = w > 1 ? w - 1 : 1;
    ctx.user_y2 = h > 1 ? h - 1 : 1;
}

}  // namespace gfx_detail

GrContext* GrCreateContext(int w, int h) {
    if (w < 1 || h < 1 || w > gfx_detail::MAX_CONTEXT_SIDE || h > gfx_detail::MAX_CONTEXT_SIDE)
        return nullptr;
    auto* ctx = new (std::nothrow) GrContext;
    if (!ctx) return nullptr;
    // The nothrow new covers the record only; the pixel buffer still reports failure by throwing.
    try {
        gfx_detail::context_resize(*ctx, w, h);
    } catch (const std::bad_alloc&) {
        delete ctx;
        return nullptr;
    }
    return ctx;
}

int GrContextWidth(const GrContext* ctx) { return ctx ? ctx->width : 0; }
int GrContextHeight(const GrContext* ctx) { return ctx ? ctx->height : 0; }

GrColor GrPixelC(const GrContext* ctx, int x, int y) {
    // Tests the whole context, not the clip box. Pixels are bytes, so -1 cannot be mistaken for
    // one.
    if (!ctx || x < 0 || y < 0 || x >= ctx->width || y >= ctx->height) return -1;
    return ctx->row(y)[x];
}

const uint8_t* gfx_context_pixels(const GrContext* ctx) {
    return ctx && !ctx->pixels.empty() ? ctx->pixels.data() : nullptr;
}
