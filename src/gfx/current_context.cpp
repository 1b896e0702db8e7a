// The current context and the screen: selecting, destroying, clearing, sizes
// and pixels of the one drawn on (context.cpp: creating and reading any context).
#include "gfx/gfx_state.h"
#include "gfx/grx.h"
#include "gfx/write_mode.h"

using gfx_detail::current_context;
using gfx_detail::state;

void GrDestroyContext(GrContext* ctx) {
    auto& s = state();
    if (!ctx || ctx == &s.screen) return;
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

GrColor GrPixel(int x, int y) { return GrPixelC(&current_context(), x, y); }
