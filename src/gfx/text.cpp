// Drawing text cells, left to right or turned upwards.
#include <cstring>

#include "gfx/gfx_state.h"
#include "gfx/grx.h"
#include "gfx/write_mode.h"

using gfx_detail::current_context;

namespace {

// First pixel of a box of `size` pixels whose anchor is `at` under alignment
// 0 (start), 1 (centre) or 2 (end: `at` is the box's last pixel).
long long box_start(long long at, long long size, int align) {
    switch (align) {
        case 1: return at - size / 2;
        case 2: return at - size + 1;
        default: return at;
    }
}

void put(GrContext& ctx, long long x, long long y, GrColor c) {
    if (c < 0 || x < ctx.clip_x1 || x > ctx.clip_x2 || y < ctx.clip_y1 || y > ctx.clip_y2) return;
    gfx_detail::fill_span(ctx.row(int(y)) + x, 1, c);
}

}  // namespace

void GrDrawString(const char* text, int len, int x, int y, const GrTextOption* opt) {
    if (!text || len <= 0 || !opt) return;
    const GrFont* font = opt->font ? opt->font : &GrFont_PC8x16;
    if (!font->has_glyphs()) gfx_load_fonts();  // a PC font used before GrSetMode
    const int fw = font->width, fh = font->height;
    if (fw <= 0 || fh <= 0) return;
    GrContext& ctx = current_context();
    if (ctx.clip_empty()) return;
    const bool up = opt->direction == GR_TEXT_UP;
    const long long box_w = up ? fh : (long long)fw * len;
    const long long box_h = up ? (long long)fw * len : fh;
    const long long left = box_start(x, box_w, opt->x_align);
    const long long top = box_start(y, box_h, opt->y_align);
    if (left > ctx.clip_x2 || top > ctx.clip_y2 || left + box_w <= ctx.clip_x1 || top + box_h <= ctx.clip_y1)
        return;
    for (int i = 0; i < len; ++i) {
        const int code = static_cast<unsigned char>(text[i]);
        // Cell origin; upwards the first character sits at the bottom.
        const long long cx = up ? left : left + (long long)i * fw;
        const long long cy = up ? top + box_h - (long long)(i + 1) * fw : top;
        if (cx > ctx.clip_x2 || cy > ctx.clip_y2 || cx + (up ? fh : fw) <= ctx.clip_x1 ||
            cy + (up ? fw : fh) <= ctx.clip_y1)
            continue;
        for (int gy = 0; gy < fh; ++gy) {
            for (int gx = 0; gx < fw; ++gx) {
                const GrColor c = font->pixel(code, gx, gy) ? opt->fg : opt->bg;
                // Turned 90 degrees counter-clockwise: the glyph's top row becomes
                // the cell's left column and its left column the cell's bottom row.
                if (up)
                    put(ctx, cx + gy, cy + (fw - 1 - gx), c);
                else
                    put(ctx, cx + gx, cy + gy, c);
            }
        }
    }
}

void GrTextXY(int x, int y, const char* text, GrColor fg, GrColor bg) {
    if (!text) return;
    GrTextOption opt;
    opt.font = &GrFont_PC8x16;
    opt.fg = fg;
    opt.bg = bg;
    GrDrawString(text, int(std::strlen(text)), x, y, &opt);
}
