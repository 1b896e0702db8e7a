// Drawing text cells, left to right or turned upwards.
//
// A cell wholly inside the clip box is written a row at a time, eight pixels a
// store. The eight pixels come as lanes: a word whose byte at address i is 0xFF
// (or 1) where pixel i of the eight is foreground, combined with the two colours
// lane by lane. Left to right the lanes of a cell row come from one byte of a
// glyph row (LANES). Upwards a cell row is a glyph column: with the bytes of eight
// glyph rows that hold the column in one word, shifting the column's bit down to
// bit 0 of every byte and masking gives the eight lanes at once. The lanes are
// made from the font's bits on every call, so nothing can go stale.
//
// A cell that crosses the clip box goes pixel by pixel, a glyph lookup and a clip
// test each. Both give the same pixels; the per-pixel path stays reachable as the
// reference (text_reference.h).
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>

#include "gfx/gfx_state.h"
#include "gfx/grx.h"
#include "gfx/text_reference.h"
#include "gfx/write_mode.h"
#include "platform/toolchain_compat.h"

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

// ---- lanes ---------------------------------------------------------------------

constexpr uint64_t ALL_LANES = ~uint64_t{0};
constexpr uint64_t LOW_BITS = 0x0101010101010101ull;  // bit 0 of every lane

// The lanes of a mask byte of a glyph row: lane i is 0xFF when bit 7 - i is set,
// so the most significant bit is the leftmost pixel.
constexpr std::array<uint64_t, 256> make_lanes() {
    std::array<uint64_t, 256> lanes{};
    for (int m = 0; m < 256; ++m) {
        std::array<uint8_t, 8> bytes{};
        for (int i = 0; i < 8; ++i) bytes[size_t(i)] = (m & (0x80 >> i)) ? 0xFF : 0x00;
        lanes[size_t(m)] = kelpra_compat::bit_cast<uint64_t>(bytes);
    }
    return lanes;
}
constexpr std::array<uint64_t, 256> LANES = make_lanes();

// Lane i is 1 when bit `bit` of byte i of `rows` is set: the shift brings that
// bit of every byte to bit 0 of the same byte and the mask keeps only those. The
// word is read and written in the machine's own byte order, so address i stays
// lane i whatever that order is (and a lane of 1 times an index never carries).
inline uint64_t column_lanes(uint64_t rows, int bit) { return (rows >> bit) & LOW_BITS; }

// True when font's bits follow the GrFont invariant closely enough to be read a
// row at a time: 256 glyphs of height rows of at least (width + 7) / 8 bytes.
bool glyph_rows_readable(const GrFont& f) {
    return f.pitch >= (f.width + 7) / 8 && f.bits.size() >= size_t(256) * size_t(f.height) * size_t(f.pitch);
}

// ---- colours -------------------------------------------------------------------

// The two colours of a string, one index in every lane, with what each does to a
// pixel: nothing (a negative colour), a plain write, or XOR.
struct Ink {
    uint64_t fg = 0, bg = 0;
    uint64_t fg_write = 0, bg_write = 0, fg_xor = 0, bg_xor = 0;

    explicit Ink(const GrTextOption& opt) {
        set(opt.fg, fg, fg_write, fg_xor);
        set(opt.bg, bg, bg_write, bg_xor);
    }

  private:
    static void set(GrColor c, uint64_t& value, uint64_t& write, uint64_t& xor_lanes) {
        if (c < 0) return;
        value = uint64_t(c & GR_COLOR_INDEX_MASK) * LOW_BITS;
        ((c & GR_WRITE_MODE_MASK) == GrXOR ? xor_lanes : write) = ALL_LANES;
    }
};

// Written plainly (not XOR, not left out): such a pixel is simply stored.
bool plain_colour(GrColor c) { return c >= 0 && (c & GR_WRITE_MODE_MASK) != GrXOR; }

// n (1..8) pixels at p from lanes of 0xFF, in any write mode.
inline void write_lanes(uint8_t* p, int n, uint64_t fg_lanes, const Ink& ink) {
    const uint64_t value = (ink.fg & fg_lanes) | (ink.bg & ~fg_lanes);
    const uint64_t write = (ink.fg_write & fg_lanes) | (ink.bg_write & ~fg_lanes);
    const uint64_t flip = (ink.fg_xor & fg_lanes) | (ink.bg_xor & ~fg_lanes);
    uint64_t old = 0;
    std::memcpy(&old, p, size_t(n));
    const uint64_t now = ((old & ~write) | (value & write)) ^ (value & flip);
    std::memcpy(p, &now, size_t(n));
}

inline void store8(uint8_t* p, uint64_t v) { std::memcpy(p, &v, 8); }

// ---- cells ---------------------------------------------------------------------

// What the row-wise writers of one string share.
struct StringCells {
    const GrFont* font;
    const GrTextOption* opt;
    bool up;
    bool blank;  // unloaded font: every cell blank
    bool plain;  // both colours written plainly
    int w, h;    // cell size after turning
    // Plain colours: the background index in every lane, and fg ^ bg as one index.
    uint64_t bg, diff;

    // The glyph's rows; null for NUL and for an unloaded font (a blank cell).
    const uint8_t* glyph(int code) const {
        if (code == 0 || blank) return nullptr;
        return font->bits.data() + size_t(code) * size_t(font->height) * size_t(font->pitch);
    }
};

// Cells wholly inside the clip box: the cells of text[0..len), the first with its
// left/top pixel at dst, each next one `step` further; rows are `stride` apart.
using CellsWriter = void (*)(const StringCells& cells, const char* text, int len, uint8_t* dst,
                             std::ptrdiff_t step, size_t stride);

void write_blank(const StringCells& c, uint8_t* dst, size_t stride) {
    const Ink ink(*c.opt);
    for (int r = 0; r < c.h; ++r, dst += stride)
        for (int x = 0; x < c.w; x += 8) write_lanes(dst + x, c.w - x < 8 ? c.w - x : 8, 0, ink);
}

// Left to right, plain colours, rows of exactly CHUNKS bytes making whole chunks.
// CHUNKS and H fix the common sizes so the loops unroll; 0 takes them from cells.
template <int CHUNKS, int H>
void write_right_plain(const StringCells& c, const char* text, int len, uint8_t* dst, std::ptrdiff_t step,
                       size_t stride) {
    const int chunks = CHUNKS ? CHUNKS : c.w / 8, h = H ? H : c.h;
    const uint64_t bg = c.bg, diff = c.diff * LOW_BITS;
    for (int i = 0; i < len; ++i, dst += step) {
        const uint8_t* rows = c.glyph(static_cast<unsigned char>(text[i]));
        if (!rows) {
            write_blank(c, dst, stride);
            continue;
        }
        uint8_t* p = dst;
#pragma GCC unroll 16
        for (int r = 0; r < h; ++r, p += stride, rows += chunks)
            for (int k = 0; k < chunks; ++k) store8(p + 8 * k, bg ^ (diff & LANES[rows[k]]));
    }
}

// Upwards, plain colours, a font of one byte a row (width up to 8) and CHUNKS * 8
// rows: the cell is CHUNKS * 8 wide and font.width tall, and the 8 * CHUNKS glyph
// rows are read as CHUNKS words once. FW fixes the font width when it is 8.
template <int FW, int CHUNKS>
void write_up_plain(const StringCells& c, const char* text, int len, uint8_t* dst, std::ptrdiff_t step,
                    size_t stride) {
    const int fw = FW ? FW : c.h;
    const uint64_t bg = c.bg, diff = c.diff;
    for (int i = 0; i < len; ++i, dst += step) {
        const uint8_t* rows = c.glyph(static_cast<unsigned char>(text[i]));
        if (!rows) {
            write_blank(c, dst, stride);
            continue;
        }
        uint64_t g[CHUNKS];
        std::memcpy(g, rows, sizeof g);
        // Cell row r shows glyph column fw - 1 - r, whose mask bit is 0x80 >> (fw - 1 - r).
        uint8_t* p = dst;
#pragma GCC unroll 8
        for (int r = 0; r < fw; ++r, p += stride)
            for (int k = 0; k < CHUNKS; ++k) store8(p + 8 * k, bg ^ (column_lanes(g[k], r + 8 - fw) * diff));
    }
}

// Any cell: any write mode, row pitch, width and height.
void write_any_cell(const StringCells& c, uint8_t* dst, size_t stride, int code) {
    const uint8_t* rows = c.glyph(code);
    if (!rows) return write_blank(c, dst, stride);
    const GrFont& f = *c.font;
    const Ink ink(*c.opt);
    for (int r = 0; r < c.h; ++r, dst += stride) {
        const int gx = f.width - 1 - r;  // upwards: the glyph column of this cell row
        for (int x = 0; x < c.w; x += 8) {
            uint64_t lanes = 0;
            if (!c.up) {
                lanes = LANES[rows[size_t(r) * size_t(f.pitch) + size_t(x / 8)]];
            } else {
                // Glyph rows x..x+7 (those that exist) at the column's byte.
                std::array<uint8_t, 8> column{};
                for (int i = 0; i < 8 && x + i < f.height; ++i)
                    column[size_t(i)] = rows[size_t(x + i) * size_t(f.pitch) + size_t(gx / 8)];
                lanes = column_lanes(kelpra_compat::bit_cast<uint64_t>(column), 7 - gx % 8) * 0xFF;
            }
            write_lanes(dst + x, c.w - x < 8 ? c.w - x : 8, lanes, ink);
        }
    }
}

void write_any(const StringCells& c, const char* text, int len, uint8_t* dst, std::ptrdiff_t step,
               size_t stride) {
    for (int i = 0; i < len; ++i, dst += step)
        write_any_cell(c, dst, stride, static_cast<unsigned char>(text[i]));
}

// The writer for the cells of one string, chosen once.
CellsWriter cells_writer(const StringCells& c) {
    const GrFont& f = *c.font;
    if (!c.plain || c.blank) return write_any;
    if (c.up) {
        if (f.pitch != 1) return write_any;
        if (f.height == 8)
            return f.width == 8 ? write_up_plain<8, 1> : write_up_plain<0, 1>;  // clocks, units
        if (f.height == 16) return f.width == 8 ? write_up_plain<8, 2> : write_up_plain<0, 2>;
        return write_any;
    }
    if (f.width % 8 != 0 || f.pitch != f.width / 8) return write_any;
    if (f.pitch == 1 && f.height == 8) return write_right_plain<1, 8>;
    if (f.pitch == 1 && f.height == 16) return write_right_plain<1, 16>;
    return write_right_plain<0, 0>;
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

    // Unreadable glyph data keep the per-pixel path (GrFont::pixel guards them).
    const bool blank = !font->has_glyphs();
    const bool row_wise = ROW_WISE && (blank || glyph_rows_readable(*font));
    const bool plain = plain_colour(opt->fg) && plain_colour(opt->bg);
    const uint64_t bg_index = uint64_t(opt->bg & GR_COLOR_INDEX_MASK);
    const StringCells cells{font,
                            opt,
                            up,
                            blank,
                            plain,
                            int(cell_w),
                            int(cell_h),
                            bg_index * LOW_BITS,
                            (uint64_t(opt->fg) & GR_COLOR_INDEX_MASK) ^ bg_index};
    const CellsWriter write = row_wise ? cells_writer(cells) : nullptr;
    const size_t stride = size_t(ctx.width);

    if (row_wise && left >= ctx.clip_x1 && top >= ctx.clip_y1 && left + box_w - 1 <= ctx.clip_x2 &&
        top + box_h - 1 <= ctx.clip_y2) {
        // The whole box inside: cell after cell, upwards from the bottom one.
        uint8_t* dst = ctx.row(int(up ? top + box_h - fw : top)) + left;
        const std::ptrdiff_t step = up ? -std::ptrdiff_t(fw) * std::ptrdiff_t(stride) : fw;
        write(cells, text, len, dst, step, stride);
        return;
    }
    for (int i = 0; i < len; ++i) {
        const int code = static_cast<unsigned char>(text[i]);
        // Cell origin; upwards the first character sits at the bottom.
        const long long cx = up ? left : left + (long long)i * fw;
        const long long cy = up ? top + box_h - (long long)(i + 1) * fw : top;
        if (cx > ctx.clip_x2 || cy > ctx.clip_y2 || cx + cell_w <= ctx.clip_x1 || cy + cell_h <= ctx.clip_y1)
            continue;
        const bool inside = cx >= ctx.clip_x1 && cy >= ctx.clip_y1 && cx + cell_w - 1 <= ctx.clip_x2 &&
                            cy + cell_h - 1 <= ctx.clip_y2;
        if (row_wise && inside)
            write(cells, text + i, 1, ctx.row(int(cy)) + cx, 0, stride);
        else
            draw_cell_per_pixel(ctx, *font, code, cx, cy, up, *opt);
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
