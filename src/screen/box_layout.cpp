// Computing the panel's box table for a graphics mode and drawing it the first time.
#include "screen/box_layout.h"

#include <algorithm>
#include <cstring>

#include "gfx/grx.h"
#include "screen/box_drawing.h"
#include "screen/panel_fonts.h"
#include "state/mode_table.h"

namespace {

// Caption of every key box (labels[0]), CP437 bytes; nullptr where the layout
// gives none. The arrows are the PC font's glyphs 0x1E, 0x1F, 0x10 and 0x11.
constexpr const char* KEY_BOX_CAPTIONS[BOX_COUNT] = {
    // 0..20: wave and group boxes carry no key caption
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    // 21..34
    "+\x1E", "-\x1F", "+\x10", "-\x11", "+D", "-d", "++", "--", "+W", "-w", "p", "P", "o", "i",
    // 35..46
    "F1", "F2", "F3", "F4", "F5", "T", " >", "< ", "&", "f", "F", "x",
    // 47..70
    "k", "u", "K", "z", "h", "g", "r", "R", "m", "M", "s", "S", "x", "X", "y", "Y", "z", "Z", "n", "E", "j",
    "q", "J", "Q",
    // 71..75
    nullptr, "+\x1E", "-\x1F", "=", "H",
    // 76..80
    nullptr, nullptr, nullptr, nullptr, nullptr,
    // 81..94
    " x", " d", " E", " y", " p", " P", " s", " c", "+\x10", "-\x11", " y", " x", "Ok", "xy"};

// Key boxes that repeat while the button is held; every other key box 21..70 is a
// plain key.
constexpr int REPEAT_KEY_BOXES[] = {21, 22, 23, 24, 25, 26, 29, 30, 31, 53, 54,
                                    55, 56, 59, 60, 61, 62, 63, 64, 67, 69};

// Groups holding a 3 x 2 grid of small keys, with their first box.
struct SmallKeyGrid {
    int group;
    int first_box;
};
constexpr SmallKeyGrid SMALL_KEY_GRIDS[] = {{13, 47}, {15, 53}, {14, 59}, {16, 65}};

// Where a group caption stands vertically.
enum class CaptionRow { TOP, THIRD, TWO_THIRDS, MIDDLE, UPPER_KEY, LOWER_KEY };

struct GroupCaption {
    int box;
    const char* text;
    CaptionRow row;
};
constexpr GroupCaption GROUP_CAPTIONS[] = {
    {12, "v=", CaptionRow::TOP},
    {12, "c=", CaptionRow::THIRD},
    {12, "b=", CaptionRow::TWO_THIRDS},
    {13, "or=", CaptionRow::MIDDLE},
    {14, "dt=", CaptionRow::MIDDLE},
    {15, "nhp=", CaptionRow::MIDDLE},
    {16, "dly=", CaptionRow::MIDDLE},
    {17, "pause", CaptionRow::UPPER_KEY},
    {17, "move", CaptionRow::LOWER_KEY},
    {18, " t=0", CaptionRow::UPPER_KEY},
    {18, "t=v=or=0", CaptionRow::LOWER_KEY},
};
// Group captions are drawn as strips of this many cells, so a shorter caption
// also clears what an older one left.
constexpr int GROUP_CAPTION_CELLS = 8;
// Groups whose caption x moves past the caption, to where the values go.
constexpr int FIRST_READOUT_GROUP = 12;
constexpr int LAST_READOUT_GROUP = 16;

// Texts of the wave-editor panel: each stands right of a key box, except the
// title (beside = -1), which sits near the bottom middle.
struct EditorText {
    const char* text;
    int beside;
};
constexpr EditorText EDITOR_TEXTS[BOX_LABEL_COUNT] = {
    {"wave,draw 2\xF8", 81}, {"o x=y if y", 82},     {"xit", 83},         {"wave,draw 1\xF8", 84},
    {"moothing:", 87},       {"ancel s.and r.", 88}, {"rotate w.", 90},   {"worked w.", 92},
    {"show xy w.", 94},      {" Wave drawing", -1},  {"ick-up y w.", 85}, {"ick-up xy w.", 86},
};
constexpr int EDITOR_SMOOTHING_LABEL = 4;

// Rows of the editor keys: upper or lower key row of one of the three main-box
// heights, and the column (left, xr or xr2).
enum class EditorColumn { LEFT, RIGHT, RIGHT2 };
struct EditorKey {
    int box;
    EditorColumn column;
    int band;    // 0, 1, 2: how many main-box heights down
    bool lower;  // lower key row of the band
};
constexpr EditorKey EDITOR_KEYS[] = {
    {81, EditorColumn::LEFT, 0, false},  {82, EditorColumn::LEFT, 0, true},
    {83, EditorColumn::LEFT, 1, false},  {84, EditorColumn::LEFT, 1, true},
    {85, EditorColumn::LEFT, 2, false},  {86, EditorColumn::LEFT, 2, true},
    {87, EditorColumn::RIGHT, 0, false}, {88, EditorColumn::RIGHT, 0, true},
    {89, EditorColumn::RIGHT, 1, false}, {90, EditorColumn::RIGHT2, 1, false},
    {91, EditorColumn::RIGHT, 1, true},  {92, EditorColumn::RIGHT2, 1, true},
    {93, EditorColumn::RIGHT, 2, false}, {94, EditorColumn::RIGHT2, 2, false},
};
constexpr int EDITOR_REPEAT_BOXES[] = {87, 89, 90};

void set_label(BoxLabel& label, const char* text, int x, int y) {
    std::memset(label.text, 0, sizeof label.text);
    if (text) std::strncpy(label.text, text, sizeof label.text - 1);
    label.x = x;
    label.y = y;
}

void set_box(Box& b, int w, int h, int x, int y, int kind, int parent) {
    b.w = w;
    b.h = h;
    b.x = x;
    b.y = y;
    b.kind = kind;
    b.parent = parent;
}

bool contains(const int* first, const int* last, int v) { return std::find(first, last, v) != last; }

int text_length(const char* text) { return static_cast<int>(std::strlen(text)); }

// The key pictures and frames of the main panel (boxes 21..70).
void draw_main_key_boxes(SimulationState& state, int mode) {
    if (!state.box_tile) return;
    const int last = mode == 0 ? FIRST_SMALL_KEY_BOX - 1 : LAST_MAIN_KEY_BOX;
    for (int i = FIRST_KEY_BOX; i <= last; ++i) {
        if (is_hidden_box(i)) continue;
        const Box& b = state.box_table[i];
        const ScreenPoint at = box_screen_position(state, i);
        compose_key_tile(state, i, state.colour_grey, state.colour_dark_blue, mode);
        GrSetContext(nullptr);
        GrBitBlt(nullptr, at.x + 1, at.y + 1, state.box_tile, 0, 0, b.w - 1, b.h - 1, GrWRITE);
        GrBox(at.x, at.y, at.x + b.w, at.y + b.h, state.colour_teal);
    }
}

void draw_group_captions(SimulationState& state) {
    GrTextOption opt = state.panel_text;
    opt.font = panel_font_8x16(state);
    opt.fg = state.colour_grey;
    opt.bg = state.colour_navy;
    GrSetContext(nullptr);
    for (int g = 12; g <= 18; ++g) {
        const Box& b = state.box_table[g];
        for (int k = 0; k < b.label_count; ++k) {
            GrDrawString(b.labels[k].text, GROUP_CAPTION_CELLS, b.x + b.labels[k].x, b.y + b.labels[k].y,
                         &opt);
        }
    }
}

// Box 71 and its keys 72..75, pictured off screen for key T to show.
void build_s2_group(SimulationState& state, const KeyGeometry& k, int mode) {
    Box& g = state.box_table[S2_GROUP_BOX];
    g = state.box_table[12];
    const int main_w = g.w;
    g.x = 7 * (main_w + 2);
    g.y = state.box_table[12].y;
    g.parent = -1;
    g.kind = BOX_GROUP;
    // Box 12's captions have already moved past their text; the copy starts from
    // the caption column again so that its values land right after its own
    // captions, inside the box, as box 12's do.
    for (int j = 0; j < g.label_count; ++j) g.labels[j].x = k.caption_column;

    Box& up = state.box_table[72];
    up = state.box_table[21];
    up.parent = S2_GROUP_BOX;
    set_label(up.labels[0], KEY_BOX_CAPTIONS[72], 0, 0);
    Box& down = state.box_table[73];
    down = state.box_table[22];
    down.parent = S2_GROUP_BOX;
    set_label(down.labels[0], KEY_BOX_CAPTIONS[73], 0, 0);

    Box& equal = state.box_table[74];
    equal = state.box_table[58];
    const int sw = equal.w;
    equal.w = sw / 2 + 2;
    equal.x = (k.small_col[2] + sw / 2) + 1;
    equal.y = (g.h - g.h / 4) / 2 - 2;
    equal.parent = S2_GROUP_BOX;
    set_label(equal.labels[0], KEY_BOX_CAPTIONS[74], 0, 0);
    Box& hide = state.box_table[75];
    hide = equal;
    hide.x = equal.x - equal.w - 2;
    set_label(hide.labels[0], KEY_BOX_CAPTIONS[75], 0, 0);

    state.s2_group_image = GrCreateContext(g.w + 1, g.h + 1);
    state.s2_group_backup = GrCreateContext(g.w + 1, g.h + 1);
    if (!state.s2_group_image || !state.box_tile) return;
    GrSetContext(state.s2_group_image);
    GrClearContext(state.colour_navy);
    GrBox(0, 0, g.w, g.h, state.colour_teal);
    for (int i = 72; i <= 75; ++i) {
        const Box& c = state.box_table[i];
        GrSetContext(state.s2_group_image);
        GrBox(c.x, c.y, c.x + c.w, c.y + c.h, state.colour_teal);
        compose_key_tile(state, i, state.colour_grey, state.colour_dark_blue, mode);
        GrBitBlt(state.s2_group_image, c.x + 1, c.y + 1, state.box_tile, 0, 0, c.w - 2, c.h - 2, GrWRITE);
    }
    GrSetContext(state.s2_group_image);
    GrTextOption opt = state.panel_text;
    opt.font = panel_font_8x16(state);
    opt.fg = state.colour_grey;
    opt.bg = state.colour_navy;
    for (int j = 0; j < g.label_count; ++j) {
        BoxLabel& label = g.labels[j];
        GrDrawString(label.text, text_length(label.text), label.x, label.y, &opt);
        label.x += PANEL_CELL_WIDTH * text_length(label.text);
    }
}

// Box 80 and the keys 81..94 of the wave editor, pictured off screen.
void build_editor_group(SimulationState& state, const KeyGeometry& k, int mode) {
    const Box& main = state.box_table[12];
    Box& g = state.box_table[EDITOR_GROUP_BOX];
    set_box(g, 3 * main.w + 5, 3 * main.h + 5, main.x, main.y, BOX_GROUP, -1);
    g.label_count = BOX_LABEL_COUNT;
    const int xr = g.w / 2 + 2;
    const int xr2 = xr + k.kw + 5;
    for (const EditorKey& e : EDITOR_KEYS) {
        const int x = e.column == EditorColumn::LEFT ? 2 : e.column == EditorColumn::RIGHT ? xr : xr2;
        const int y = (e.lower ? k.yb : k.ya) + e.band * main.h;
        const int kind = contains(std::begin(EDITOR_REPEAT_BOXES), std::end(EDITOR_REPEAT_BOXES), e.box)
                             ? BOX_KEY_REPEAT
                             : BOX_KEY;
        Box& b = state.box_table[e.box];
        set_box(b, k.kw, k.kh, x, y, kind, EDITOR_GROUP_BOX);
        b.label_count = 1;
        set_label(b.labels[0], KEY_BOX_CAPTIONS[e.box], 0, 0);
    }
    for (int j = 0; j < BOX_LABEL_COUNT; ++j) {
        const EditorText& t = EDITOR_TEXTS[j];
        if (t.beside < 0) {
            set_label(g.labels[j], t.text, g.w / 2, g.h - main.h / 2);
        } else {
            const Box& b = state.box_table[t.beside];
            set_label(g.labels[j], t.text, b.x + k.kw + 2, b.y + 2);
        }
    }

    state.editor_group_image = GrCreateContext(g.w, g.h);
    state.editor_group_backup = GrCreateContext(g.w, g.h);
    if (state.editor_group_image && state.box_tile) {
        GrSetContext(state.editor_group_image);
        GrClearContext(state.colour_navy);
        GrBox(0, 0, g.w - 1, g.h - 1, state.colour_teal);
        for (int i = 81; i <= 94; ++i) {
            const Box& c = state.box_table[i];
            GrSetContext(state.editor_group_image);
            GrBox(c.x, c.y, c.x + c.w, c.y + c.h, state.colour_teal);
            compose_key_tile(state, i, state.colour_grey, state.colour_dark_blue, mode);
            GrBitBlt(state.editor_group_image, c.x + 1, c.y + 1, state.box_tile, 0, 0, c.w - 2, c.h - 2,
                     GrWRITE);
        }
        GrSetContext(state.editor_group_image);
        GrTextOption opt = state.panel_text;
        opt.font = panel_font_8x16(state);
        opt.fg = state.colour_grey;
        opt.bg = state.colour_navy;
        for (const BoxLabel& label : g.labels) {
            GrDrawString(label.text, text_length(label.text), label.x, label.y, &opt);
        }
    }
    BoxLabel& smoothing = g.labels[EDITOR_SMOOTHING_LABEL];
    smoothing.x += PANEL_CELL_WIDTH * text_length(smoothing.text);
}

}  // namespace

bool is_hidden_box(int i) { return contains(std::begin(HIDDEN_BOXES), std::end(HIDDEN_BOXES), i); }

KeyGeometry key_geometry(int box_w, int box_h) {
    KeyGeometry k{};
    k.kw = box_w / 5 + 2;
    k.kh = box_h / 3 + 2;
    const int gap = (box_h - 2 * k.kh) / 3;
    k.ya = gap;
    k.yb = k.ya + k.kh + gap;
    const int s = (box_w - 4 - 3 * k.kw) / 2 + k.kw;
    k.col[0] = 2;
    k.col[1] = 2 + s;
    k.col[2] = 2 + 2 * s;
    k.small_col[0] = 2 + k.kw + 4;
    k.small_col[1] = k.small_col[0] + (k.kw - 2) + 4;
    k.small_col[2] = k.small_col[1] + (k.kw - 2) + 4;
    k.small_h = box_h / 4;
    k.small_row[0] = k.ya - 1;
    k.small_row[1] = k.yb + k.kh + 2 - k.small_h;
    k.small_w[0] = k.kw - 2;
    k.small_w[1] = k.kw - 2;
    k.small_w[2] = k.kw - 3;
    k.caption_column = k.kw + 6;
    return k;
}

ScreenPoint box_screen_position(const SimulationState& state, int i) {
    ScreenPoint p{};
    // The panel nests two levels; the bound only guards a corrupted parent chain.
    for (int depth = 0; depth < BOX_COUNT && i >= 0 && i < BOX_COUNT; ++depth) {
        const Box& b = state.box_table[i];
        p.x += b.x;
        p.y += b.y;
        i = b.parent;
    }
    return p;
}

void build_box_layout(SimulationState& state, int mode) {
    if (mode < 0 || mode >= GRAPHICS_MODE_COUNT) return;
    const ModeTableRow& row = MODE_TABLE[mode];
    const int W = row.box_width;
    const int H = row.box_height;
    const int Y = row.anim_height + 12;
    const KeyGeometry k = key_geometry(W, H);

    for (Box& b : state.box_table) b = Box{};

    // 1. the scratch picture of one main box
    state.box_tile = GrCreateContext(W, H);

    // 2. main grid, column-major: box 3c + r
    for (int c = 0; c < 7; ++c) {
        for (int r = 0; r < 3; ++r) {
            const int i = 3 * c + r;
            Box& b = state.box_table[i];
            set_box(b, W, H, (W + 2) * c, Y + (H + 2) * r, i < WAVE_BOX_COUNT ? BOX_WAVE : BOX_GROUP, -1);
            b.label_count = 1;
            b.frame_colour = i < WAVE_BOX_COUNT ? state.colour_brownish : state.colour_teal;
        }
    }
    GrSetContext(nullptr);
    for (int i = 0; i <= 20; ++i) {
        const Box& b = state.box_table[i];
        GrBox(b.x, b.y, b.x + W, b.y + H, b.frame_colour);
    }

    // 3. the wave thumbnails of the current set
    draw_wave_thumbnails(state, state.wave_set_offset, state.wave_set_offset + WAVE_BOX_COUNT - 1, 0, mode);

    // 5. key pairs of groups 12..18, then the 3 x 2 grids of groups 19 and 20
    for (int g = 12; g <= 18; ++g) {
        set_box(state.box_table[2 * g - 3], k.kw, k.kh, 2, k.ya, BOX_KEY, g);
        set_box(state.box_table[2 * g - 2], k.kw, k.kh, 2, k.yb, BOX_KEY, g);
    }
    for (int g = 19; g <= 20; ++g) {
        const int first = g == 19 ? 35 : 41;
        for (int c = 0; c < 3; ++c) {
            set_box(state.box_table[first + 2 * c], k.kw, k.kh, k.col[c], k.ya, BOX_KEY, g);
            set_box(state.box_table[first + 2 * c + 1], k.kw, k.kh, k.col[c], k.yb, BOX_KEY, g);
        }
    }
    // 6. small keys
    for (const SmallKeyGrid& grid : SMALL_KEY_GRIDS) {
        for (int c = 0; c < 3; ++c) {
            for (int r = 0; r < 2; ++r) {
                set_box(state.box_table[grid.first_box + 2 * c + r], k.small_w[c], k.small_h, k.small_col[c],
                        k.small_row[r], BOX_KEY, grid.group);
            }
        }
    }
    // 7, 8. kinds and captions
    for (int i = FIRST_KEY_BOX; i <= LAST_MAIN_KEY_BOX; ++i) {
        Box& b = state.box_table[i];
        if (contains(std::begin(REPEAT_KEY_BOXES), std::end(REPEAT_KEY_BOXES), i)) b.kind = BOX_KEY_REPEAT;
        b.label_count = 1;
        set_label(b.labels[0], KEY_BOX_CAPTIONS[i], 0, 0);
    }

    // 9. key pictures and frames
    draw_main_key_boxes(state, mode);

    // 10. group captions (boxes 19 and 20 keep their single empty caption)
    for (int g = 12; g <= 18; ++g) state.box_table[g].label_count = 0;
    for (const GroupCaption& gc : GROUP_CAPTIONS) {
        Box& b = state.box_table[gc.box];
        int y = 0;
        switch (gc.row) {
            case CaptionRow::TOP: y = 1; break;
            case CaptionRow::THIRD: y = (H - 4) / 3 + 1; break;
            case CaptionRow::TWO_THIRDS: y = 2 * ((H - 4) / 3) + 1; break;
            case CaptionRow::MIDDLE: y = (H - PANEL_CELL_HEIGHT) / 2; break;
            case CaptionRow::UPPER_KEY: y = k.ya + 1; break;
            case CaptionRow::LOWER_KEY: y = k.yb + 1; break;
        }
        set_label(b.labels[b.label_count], gc.text, k.caption_column, y);
        ++b.label_count;
    }
    if (mode != 0) draw_group_captions(state);

    // 11. read-out positions: past the caption text
    for (int g = FIRST_READOUT_GROUP; g <= LAST_READOUT_GROUP; ++g) {
        Box& b = state.box_table[g];
        for (int j = 0; j < b.label_count; ++j) {
            b.labels[j].x += PANEL_CELL_WIDTH * text_length(b.labels[j].text);
        }
    }

    // 12. the third-system group
    build_s2_group(state, k, mode);

    // 13. the wave-editor panel
    build_editor_group(state, k, mode);

    // 14.
    state.panel_text.font = panel_font_8x16(state);
    state.panel_text.fg = state.colour_grey;
    state.panel_text.bg = state.colour_navy;
    GrSetContext(nullptr);
}
