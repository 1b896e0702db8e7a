// Drawing text cells, left to right or turned upwards.
//
// A cell wholly inside the clip box is written row by row: eight pixels at a time
// from one byte of glyph rows (the font's own rows, or its turned rows upwards),
// spread into byte lanes and combined with the two colours. A cell that crosses
// the clip box goes pixel by pixel with a clip test each. Both give the same
// pixels; the per-pixel path is the reference (draw_string_per_pixel).
#include <array>
#include <bit>
#include <cstring>

#include "gfx/gfx_state.h"
#include "gfx/grx.h"
#include "gfx/text_cells.h"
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

// One cell, pixel by pixel: (cx, cy) is its left/top after turning.
void draw_cell_per_pixel(GrContext& ctx, const GrFont& font, int code, long long cx, long long cy, bool up,
                         const GrTextOption& opt) {
    const int fw = font.width, fh = font.height;
    for (int gy = 0; gy < fh; ++gy) {
        for (int gx = 0; gx < fw; ++gx) {
            const GrColor c = font.pixel(code, gx, gy) ? opt.fg : opt.bg;
            // Turned 90 degrees counter-clockwise: the glyph's top row becomes
            // the cell's left column and its left column the cell's bottom row.
            if (up)
                put(ctx, cx + gy, cy + (fw - 1 - gx), c);
            else
                put(ctx, cx + gx, cy + gy, c);
        }
    }
}

// Byte lanes of an 8-pixel mask byte: lane i (the byte at address i) is 0xFF
// when bit 7 - i is set, so the most significant bit is the leftmost pixel.
constexpr std::array<uint64_t, 256> make_lanes() {
    std::array<uint64_t, 256> lanes{};
    for (int m = 0; m < 256; ++m) {
        std::array<uint8_t, 8> bytes{};
        for (int i = 0; i < 8; ++i) bytes[size_t(i)] = (m & (0x80 >> i)) ? 0xFF : 0x00;
        lanes[size_t(m)] = std::bit_cast<uint64_t>(bytes);
    }
    return lanes;
}
constexpr std::array<uint64_t, 256> LANES = make_lanes();

constexpr uint64_t ALL_LANES = ~uint64_t{0};

// The two colours of a string, spread over eight lanes, with what each does to
// a pixel: nothing (a negative colour), a plain write, or XOR.
struct Ink {
    uint64_t fg = 0, bg = 0;
    uint64_t fg_write = 0, bg_write = 0, fg_xor = 0, bg_xor = 0;
    bool plain = false;  // both written plainly: a cell's pixels are simply stored

    explicit Ink(const GrTextOption& opt) {
        set(opt.fg, fg, fg_write, fg_xor);
        set(opt.bg, bg, bg_write, bg_xor);
        plain = (fg_write & bg_write) == ALL_LANES;
    }

  private:
    static void set(GrColor c, uint64_t& value, uint64_t& write, uint64_t& xor_lanes) {
        if (c < 0) return;
        value = uint64_t(c & GR_COLOR_INDEX_MASK) * 0x0101010101010101ull;
        ((c & GR_WRITE_MODE_MASK) == GrXOR ? xor_lanes : write) = ALL_LANES;
    }
};

// n (1..8) pixels at p from the lanes of one mask byte, in any write mode.
inline void write_lanes(uint8_t* p, int n, uint64_t fg_lanes, const Ink& ink) {
    const uint64_t value = (ink.fg & fg_lanes) | (ink.bg & ~fg_lanes);
    const uint64_t write = (ink.fg_write & fg_lanes) | (ink.bg_write & ~fg_lanes);
    const uint64_t flip = (ink.fg_xor & fg_lanes) | (ink.bg_xor & ~fg_lanes);
    uint64_t old = 0;
    std::memcpy(&old, p, size_t(n));
    const uint64_t now = ((old & ~write) | (value & write)) ^ (value & flip);
    std::memcpy(p, &now, size_t(n));
}

// One cell of w x h pixels at dst (rows `stride` apart), wholly inside the clip
// box, from h rows of mask bytes `row_bytes` apart; null rows: a blank cell.
void draw_cell_rows(uint8_t* dst, size_t stride, const uint8_t* rows, int row_bytes, int w, int h,
                    const Ink& ink) {
    if (ink.plain && w == 8) {
        // The 8-pixel rows of the 8-wide fonts and of the 8x8 font upwards: one store a row.
        const uint64_t diff = ink.fg ^ ink.bg;
        for (int r = 0; r < h; ++r, dst += stride) {
            const uint64_t v = rows ? ink.bg ^ (diff & LANES[rows[size_t(r) * size_t(row_bytes)]]) : ink.bg;
            std::memcpy(dst, &v, 8);
        }
        return;
    }
    for (int r = 0; r < h; ++r, dst += stride) {
        const uint8_t* m = rows ? rows + size_t(r) * size_t(row_bytes) : nullptr;
        for (int x = 0; x < w; x += 8) {
            const int n = w - x < 8 ? w - x : 8;
            const uint64_t lanes = m ? LANES[m[x / 8]] : 0;
            if (ink.plain && n == 8) {
                const uint64_t v = (ink.fg & lanes) | (ink.bg & ~lanes);
                std::memcpy(dst + x, &v, 8);
            } else {
                write_lanes(dst + x, n, lanes, ink);
            }
        }
    }
}

template <bool ROW_WISE>
void draw_string(const char* text, int len, int x, int y, const GrTextOption* opt) {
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
    const long long cell_w = up ? fh : fw, cell_h = up ? fw : fh;

    // What the row-wise path reads: the font's rows, or upwards its turned rows; an
    // unloaded font draws blank cells; unreadable glyph data keep the per-pixel path.
    const bool blank = !font->has_glyphs();
    const bool readable = blank || gfx_detail::glyph_rows_readable(*font);
    gfx_detail::TurnedFont* turned = ROW_WISE && up && !blank ? gfx_detail::turned_font(*font) : nullptr;
    const bool row_wise = ROW_WISE && readable && (!up || blank || turned);
    const int row_bytes = up ? gfx_detail::turned_pitch(*font) : font->pitch;
    const Ink ink(*opt);

    for (int i = 0; i < len; ++i) {
        const int code = static_cast<unsigned char>(text[i]);
        // Cell origin; upwards the first character sits at the bottom.
        const long long cx = up ? left : left + (long long)i * fw;
        const long long cy = up ? top + box_h - (long long)(i + 1) * fw : top;
        if (cx > ctx.clip_x2 || cy > ctx.clip_y2 || cx + cell_w <= ctx.clip_x1 || cy + cell_h <= ctx.clip_y1)
            continue;
        const bool inside = cx >= ctx.clip_x1 && cy >= ctx.clip_y1 && cx + cell_w - 1 <= ctx.clip_x2 &&
                            cy + cell_h - 1 <= ctx.clip_y2;
        if (!row_wise || !inside) {
            draw_cell_per_pixel(ctx, *font, code, cx, cy, up, *opt);
            continue;
        }
        const uint8_t* rows = nullptr;  // NUL and an unloaded font: blank
        if (code != 0 && !blank)
            rows =
                up ? turned->rows(code) : font->bits.data() + size_t(code) * size_t(fh) * size_t(font->pitch);
        draw_cell_rows(ctx.row(int(cy)) + cx, size_t(ctx.width), rows, row_bytes, int(cell_w), int(cell_h),
                       ink);
    }
}

}  // namespace

void GrDrawString(const char* text, int len, int x, int y, const GrTextOption* opt) {
    draw_string<true>(text, len, x, y, opt);
}

namespace gfx_detail {

void draw_string_per_pixel(const char* text, int len, int x, int y, const GrTextOption* opt) {
    draw_string<false>(text, len, x, y, opt);
}

}  // namespace gfx_detail

void GrTextXY(int x, int y, const char* text, GrColor fg, GrColor bg) {
    if (!text) return;
    GrTextOption opt;
    opt.font = &GrFont_PC8x16;
    opt.fg = fg;
    opt.bg = bg;
    GrDrawString(text, int(std::strlen(text)), x, y, &opt);
}
