// Computing the panel's box table for a graphics mode and drawing it the first time.
#include "screen/box_layout.h"

#include <cstring>

#include "gfx/cp437.h"
#include "gfx/grx.h"
#include "language/language.h"
#include "screen/box_drawing.h"
#include "screen/panel_fonts.h"
#include "state/mode_table.h"

namespace {

// Groups holding a 3 x 2 grid of small keys, with their first box.
struct SmallKeyGrid {
    int group;
    int first_box;
};
constexpr SmallKeyGrid SMALL_KEY_GRIDS[] = {{RED_POINT_GROUP_BOX, BOX_KEY_CLOCK},
                                            {HALF_PERIODS_GROUP_BOX, BOX_KEY_PICTURE_LEFT},
                                            {TIME_STEP_GROUP_BOX, BOX_KEY_SMALLER_X},
                                            {DELAY_GROUP_BOX, BOX_KEY_PLANE_WAVE}};

// Where a group caption stands vertically.
enum class CaptionRow { TOP, THIRD, TWO_THIRDS, MIDDLE, UPPER_KEY, LOWER_KEY };

struct GroupCaption {
    int box;
    const char* text;
    CaptionRow row;
};
constexpr GroupCaption GROUP_CAPTIONS[] = {
    {SPEED_GROUP_BOX, "v=", CaptionRow::TOP},
    {SPEED_GROUP_BOX, "c=", CaptionRow::THIRD},
    {SPEED_GROUP_BOX, "b=", CaptionRow::TWO_THIRDS},
    {RED_POINT_GROUP_BOX, "or=", CaptionRow::MIDDLE},
    {TIME_STEP_GROUP_BOX, "dt=", CaptionRow::MIDDLE},
    {HALF_PERIODS_GROUP_BOX, "nhp=", CaptionRow::MIDDLE},
    {DELAY_GROUP_BOX, "dly=", CaptionRow::MIDDLE},
    {PAUSE_GROUP_BOX, N_("pause"), CaptionRow::UPPER_KEY},
    {PAUSE_GROUP_BOX, N_("move"), CaptionRow::LOWER_KEY},
    {RESET_GROUP_BOX, " t=0", CaptionRow::UPPER_KEY},
    {RESET_GROUP_BOX, "t=v=or=0", CaptionRow::LOWER_KEY},
};
// Groups whose caption x moves past the caption, to where the values go.
constexpr int FIRST_READOUT_GROUP = SPEED_GROUP_BOX;
constexpr int LAST_READOUT_GROUP = DELAY_GROUP_BOX;
// The groups of the main grid with captions, each with a pair of keys.
constexpr int FIRST_CAPTIONED_GROUP = SPEED_GROUP_BOX;
constexpr int LAST_CAPTIONED_GROUP = RESET_GROUP_BOX;

// Texts of the wave-editor panel: each stands right of a key box, except the
// title (beside = -1), which sits near the bottom middle. Most go on from the
// key's letter drawn just left of them ("e" "xit"); a translation need not.
struct EditorText {
    const char* text;
    int beside;
};
constexpr EditorText EDITOR_TEXTS[BOX_LABEL_COUNT] = {
    {N_("wave,draw 2°"), BOX_EDITOR_SECOND_DRAWN},
    {N_("o x=y if y"), BOX_EDITOR_SECOND_COPIED},
    {N_("xit"), BOX_EDITOR_EXIT},
    {N_("wave,draw 1°"), BOX_EDITOR_DRAWN},
    {N_("moothing:"), BOX_EDITOR_SMOOTH},
    {N_("ancel s.and r."), BOX_EDITOR_CANCEL},
    {N_("rotate w."), BOX_EDITOR_ROTATE_LEFT},
    {N_("worked w."), BOX_EDITOR_WORK_X},
    {N_("show xy w."), BOX_EDITOR_SHOW_XY},
    {N_(" Wave drawing"), -1},
    {N_("ick-up y w."), BOX_EDITOR_PICKED_Y},
    {N_("ick-up xy w."), BOX_EDITOR_PICKED_XY},
};
static_assert(EDITOR_TEXTS[EDITOR_SMOOTHING_LABEL].beside == BOX_EDITOR_SMOOTH);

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
    {BOX_EDITOR_SECOND_DRAWN, EditorColumn::LEFT, 0, false},
    {BOX_EDITOR_SECOND_COPIED, EditorColumn::LEFT, 0, true},
    {BOX_EDITOR_EXIT, EditorColumn::LEFT, 1, false},
    {BOX_EDITOR_DRAWN, EditorColumn::LEFT, 1, true},
    {BOX_EDITOR_PICKED_Y, EditorColumn::LEFT, 2, false},
    {BOX_EDITOR_PICKED_XY, EditorColumn::LEFT, 2, true},
    {BOX_EDITOR_SMOOTH, EditorColumn::RIGHT, 0, false},
    {BOX_EDITOR_CANCEL, EditorColumn::RIGHT, 0, true},
    {BOX_EDITOR_ROTATE_RIGHT, EditorColumn::RIGHT, 1, false},
    {BOX_EDITOR_ROTATE_LEFT, EditorColumn::RIGHT2, 1, false},
    {BOX_EDITOR_WORK_Y, EditorColumn::RIGHT, 1, true},
    {BOX_EDITOR_WORK_X, EditorColumn::RIGHT2, 1, true},
    {BOX_EDITOR_DONE, EditorColumn::RIGHT, 2, false},
    {BOX_EDITOR_SHOW_XY, EditorColumn::RIGHT2, 2, false},
};

void set_label(BoxLabel& label, const char* text, int x, int y) {
    std::memset(label.text, 0, sizeof label.text);
    if (text) std::strncpy(label.text, text, sizeof label.text - 1);
    label.x = x;
    label.y = y;
}

// A caption of the program's own texts (UTF-8), in the chosen language, as CP437.
void set_text_label(BoxLabel& label, const char* utf8, int x, int y) {
    set_label(label, utf8_to_cp437(translate(utf8)).c_str(), x, y);
}

void set_box(Box& b, int w, int h, int x, int y, int kind, int parent) {
    b.w = w;
    b.h = h;
    b.x = x;
    b.y = y;
    b.kind = kind;
    b.parent = parent;
}

int text_length(const char* text) { return static_cast<int>(std::strlen(text)); }

// The key pictures and frames of the main panel (its keys up to the last small key).
void draw_main_key_boxes(SimulationState& state, int mode) {
    if (!state.screen.box_tile) return;
    const int last = mode == 0 ? FIRST_SMALL_KEY_BOX - 1 : LAST_MAIN_KEY_BOX;
    for (int i = FIRST_KEY_BOX; i <= last; ++i) {
        if (is_hidden_box(i)) continue;
        const Box& b = state.panel.box_table[i];
        const ScreenPoint at = box_screen_position(state, i);
        compose_key_tile(state, i, state.colours.grey, state.colours.dark_blue, mode);
        GrSetContext(nullptr);
        GrBitBlt(nullptr, at.x + 1, at.y + 1, state.screen.box_tile, 0, 0, b.w - 1, b.h - 1, GrWRITE);
        GrBox(at.x, at.y, at.x + b.w, at.y + b.h, state.colours.teal);
    }
}

void draw_group_captions(SimulationState& state) {
    GrTextOption opt = state.screen.panel_text;
    opt.font = panel_font_8x16(state);
    opt.fg = state.colours.grey;
    opt.bg = state.colours.navy;
    GrSetContext(nullptr);
    for (int g = FIRST_CAPTIONED_GROUP; g <= LAST_CAPTIONED_GROUP; ++g) {
        const Box& b = state.panel.box_table[g];
        for (int k = 0; k < b.label_count; ++k) {
            GrDrawString(b.labels[k].text, GROUP_CAPTION_CELLS, b.x + b.labels[k].x, b.y + b.labels[k].y,
                         &opt);
        }
    }
}

// The third system's group and its keys, pictured off screen for key T to show:
// a copy of the S1 speed group with its two keys, and two small keys.
void build_s2_group(SimulationState& state, const KeyGeometry& k, int mode) {
    Box& g = state.panel.box_table[S2_GROUP_BOX];
    g = state.panel.box_table[SPEED_GROUP_BOX];
    const int main_w = g.w;
    g.x = 7 * (main_w + 2);
    g.y = state.panel.box_table[SPEED_GROUP_BOX].y;
    g.parent = -1;
    g.kind = BOX_GROUP;
    // The speed group's captions have already moved past their text; the copy
    // starts from the caption column again so that its values land right after
    // its own captions, inside the box, as the speed group's do.
    for (int j = 0; j < g.label_count; ++j) g.labels[j].x = k.caption_column;

    Box& up = state.panel.box_table[BOX_KEY_S2_SPEED_UP];
    up = state.panel.box_table[BOX_KEY_S1_SPEED_UP];
    up.parent = S2_GROUP_BOX;
    Box& down = state.panel.box_table[BOX_KEY_S2_SPEED_DOWN];
    down = state.panel.box_table[BOX_KEY_S1_SPEED_DOWN];
    down.parent = S2_GROUP_BOX;

    Box& equal = state.panel.box_table[BOX_KEY_COPY_S1_TO_S2];
    equal = state.panel.box_table[BOX_KEY_S1];
    const int sw = equal.w;
    equal.w = sw / 2 + 2;
    equal.x = (k.small_col[2] + sw / 2) + 1;
    equal.y = (g.h - g.h / 4) / 2 - 2;
    equal.parent = S2_GROUP_BOX;
    Box& hide = state.panel.box_table[BOX_KEY_S2];
    hide = equal;
    hide.x = equal.x - equal.w - 2;
    for (int i = BOX_KEY_S2_SPEED_UP; i <= BOX_KEY_S2; ++i) {
        state.panel.box_table[i].kind = PANEL_BOXES[i].kind;
        set_label(state.panel.box_table[i].labels[0], PANEL_BOXES[i].caption, 0, 0);
    }

    state.screen.s2_group_image = GrCreateContext(g.w + 1, g.h + 1);
    state.screen.s2_group_backup = GrCreateContext(g.w + 1, g.h + 1);
    if (!state.screen.s2_group_image || !state.screen.box_tile) return;
    GrSetContext(state.screen.s2_group_image);
    GrClearContext(state.colours.navy);
    GrBox(0, 0, g.w, g.h, state.colours.teal);
    for (int i = BOX_KEY_S2_SPEED_UP; i <= BOX_KEY_S2; ++i) {
        const Box& c = state.panel.box_table[i];
        GrSetContext(state.screen.s2_group_image);
        GrBox(c.x, c.y, c.x + c.w, c.y + c.h, state.colours.teal);
        compose_key_tile(state, i, state.colours.grey, state.colours.dark_blue, mode);
        GrBitBlt(state.screen.s2_group_image, c.x + 1, c.y + 1, state.screen.box_tile, 0, 0, c.w - 2, c.h - 2,
                 GrWRITE);
    }
    GrSetContext(state.screen.s2_group_image);
    GrTextOption opt = state.screen.panel_text;
    opt.font = panel_font_8x16(state);
    opt.fg = state.colours.grey;
    opt.bg = state.colours.navy;
    for (int j = 0; j < g.label_count; ++j) {
        BoxLabel& label = g.labels[j];
        GrDrawString(label.text, text_length(label.text), label.x, label.y, &opt);
        label.x += PANEL_CELL_WIDTH * text_length(label.text);
    }
}

// The wave editor's group and its keys, pictured off screen.
void build_editor_group(SimulationState& state, const KeyGeometry& k, int mode) {
    const Box& main = state.panel.box_table[SPEED_GROUP_BOX];
    Box& g = state.panel.box_table[EDITOR_GROUP_BOX];
    set_box(g, 3 * main.w + 5, 3 * main.h + 5, main.x, main.y, BOX_GROUP, -1);
    g.label_count = BOX_LABEL_COUNT;
    const int xr = g.w / 2 + 2;
    const int xr2 = xr + k.kw + 5;
    for (const EditorKey& e : EDITOR_KEYS) {
        const int x = e.column == EditorColumn::LEFT ? 2 : e.column == EditorColumn::RIGHT ? xr : xr2;
        const int y = (e.lower ? k.yb : k.ya) + e.band * main.h;
        Box& b = state.panel.box_table[e.box];
        set_box(b, k.kw, k.kh, x, y, PANEL_BOXES[e.box].kind, EDITOR_GROUP_BOX);
        b.label_count = 1;
        set_label(b.labels[0], PANEL_BOXES[e.box].caption, 0, 0);
    }
    for (int j = 0; j < BOX_LABEL_COUNT; ++j) {
        const EditorText& t = EDITOR_TEXTS[j];
        if (t.beside < 0) {
            set_text_label(g.labels[j], t.text, g.w / 2, g.h - main.h / 2);
        } else {
            const Box& b = state.panel.box_table[t.beside];
            set_text_label(g.labels[j], t.text, b.x + k.kw + 2, b.y + 2);
        }
    }

    state.screen.editor_group_image = GrCreateContext(g.w, g.h);
    state.screen.editor_group_backup = GrCreateContext(g.w, g.h);
    if (state.screen.editor_group_image && state.screen.box_tile) {
        GrSetContext(state.screen.editor_group_image);
        GrClearContext(state.colours.navy);
        GrBox(0, 0, g.w - 1, g.h - 1, state.colours.teal);
        for (int i = FIRST_EDITOR_KEY_BOX; i <= LAST_EDITOR_KEY_BOX; ++i) {
            const Box& c = state.panel.box_table[i];
            GrSetContext(state.screen.editor_group_image);
            GrBox(c.x, c.y, c.x + c.w, c.y + c.h, state.colours.teal);
            compose_key_tile(state, i, state.colours.grey, state.colours.dark_blue, mode);
            GrBitBlt(state.screen.editor_group_image, c.x + 1, c.y + 1, state.screen.box_tile, 0, 0, c.w - 2,
                     c.h - 2, GrWRITE);
        }
        GrSetContext(state.screen.editor_group_image);
        GrTextOption opt = state.screen.panel_text;
        opt.font = panel_font_8x16(state);
        opt.fg = state.colours.grey;
        opt.bg = state.colours.navy;
        for (const BoxLabel& label : g.labels) {
            GrDrawString(label.text, text_length(label.text), label.x, label.y, &opt);
        }
    }
    BoxLabel& smoothing = g.labels[EDITOR_SMOOTHING_LABEL];
    smoothing.x += PANEL_CELL_WIDTH * text_length(smoothing.text);
}

}  // namespace

const char* editor_label_text(int j) { return j >= 0 && j < BOX_LABEL_COUNT ? EDITOR_TEXTS[j].text : ""; }

bool is_hidden_box(int i) { return i >= 0 && i < BOX_COUNT && PANEL_BOXES[i].hidden; }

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

void build_box_layout(SimulationState& state, int mode) {
    if (mode < 0 || mode >= GRAPHICS_MODE_COUNT) return;
    const ModeTableRow& row = MODE_TABLE[mode];
    const int W = row.box_width;
    const int H = row.box_height;
    const int Y = row.anim_height + 12;
    const KeyGeometry k = key_geometry(W, H);

    for (Box& b : state.panel.box_table) b = Box{};

    // The scratch picture of one main box.
    state.screen.box_tile = GrCreateContext(W, H);

    // The main grid, 7 columns of 3 boxes numbered down each column, and its frames.
    for (int c = 0; c < 7; ++c) {
        for (int r = 0; r < 3; ++r) {
            const int i = 3 * c + r;
            Box& b = state.panel.box_table[i];
            set_box(b, W, H, (W + 2) * c, Y + (H + 2) * r, PANEL_BOXES[i].kind, -1);
            b.label_count = 1;
            b.frame_colour = i < WAVE_BOX_COUNT ? state.colours.brownish : state.colours.teal;
        }
    }
    GrSetContext(nullptr);
    for (int i = 0; i <= COMPONENTS_GROUP_BOX; ++i) {
        const Box& b = state.panel.box_table[i];
        GrBox(b.x, b.y, b.x + W, b.y + H, b.frame_colour);
    }

    // The wave thumbnails of the current set.
    draw_wave_thumbnails(state, state.selection.wave_set_offset,
                         state.selection.wave_set_offset + WAVE_BOX_COUNT - 1, 0, mode);

    // The key pair of each captioned group, then the 3 x 2 keys of the mode and
    // component groups, by columns.
    for (int g = FIRST_CAPTIONED_GROUP; g <= LAST_CAPTIONED_GROUP; ++g) {
        const int upper = FIRST_KEY_BOX + 2 * (g - FIRST_CAPTIONED_GROUP);
        set_box(state.panel.box_table[upper], k.kw, k.kh, 2, k.ya, BOX_KEY, g);
        set_box(state.panel.box_table[upper + 1], k.kw, k.kh, 2, k.yb, BOX_KEY, g);
    }
    for (int g : {MODES_GROUP_BOX, COMPONENTS_GROUP_BOX}) {
        const int first = g == MODES_GROUP_BOX ? BOX_KEY_F1 : BOX_KEY_FORWARD;
        for (int c = 0; c < 3; ++c) {
            set_box(state.panel.box_table[first + 2 * c], k.kw, k.kh, k.col[c], k.ya, BOX_KEY, g);
            set_box(state.panel.box_table[first + 2 * c + 1], k.kw, k.kh, k.col[c], k.yb, BOX_KEY, g);
        }
    }
    // The 3 x 2 small keys of four groups, by columns.
    for (const SmallKeyGrid& grid : SMALL_KEY_GRIDS) {
        for (int c = 0; c < 3; ++c) {
            for (int r = 0; r < 2; ++r) {
                set_box(state.panel.box_table[grid.first_box + 2 * c + r], k.small_w[c], k.small_h,
                        k.small_col[c], k.small_row[r], BOX_KEY, grid.group);
            }
        }
    }
    // Kinds and captions of the main keys, from the box table.
    for (int i = FIRST_KEY_BOX; i <= LAST_MAIN_KEY_BOX; ++i) {
        Box& b = state.panel.box_table[i];
        b.kind = PANEL_BOXES[i].kind;
        b.label_count = 1;
        set_label(b.labels[0], PANEL_BOXES[i].caption, 0, 0);
    }

    // Their pictures and frames.
    draw_main_key_boxes(state, mode);

    // The group captions (the mode and component groups keep their single empty
    // caption).
    for (int g = FIRST_CAPTIONED_GROUP; g <= LAST_CAPTIONED_GROUP; ++g)
        state.panel.box_table[g].label_count = 0;
    for (const GroupCaption& gc : GROUP_CAPTIONS) {
        Box& b = state.panel.box_table[gc.box];
        int y = 0;
        switch (gc.row) {
            case CaptionRow::TOP: y = 1; break;
            case CaptionRow::THIRD: y = (H - 4) / 3 + 1; break;
            case CaptionRow::TWO_THIRDS: y = 2 * ((H - 4) / 3) + 1; break;
            case CaptionRow::MIDDLE: y = (H - PANEL_CELL_HEIGHT) / 2; break;
            case CaptionRow::UPPER_KEY: y = k.ya + 1; break;
            case CaptionRow::LOWER_KEY: y = k.yb + 1; break;
        }
        set_text_label(b.labels[b.label_count], gc.text, k.caption_column, y);
        ++b.label_count;
    }
    if (mode != 0) draw_group_captions(state);

    // The read-out positions: past the caption text.
    for (int g = FIRST_READOUT_GROUP; g <= LAST_READOUT_GROUP; ++g) {
        Box& b = state.panel.box_table[g];
        for (int j = 0; j < b.label_count; ++j) {
            b.labels[j].x += PANEL_CELL_WIDTH * text_length(b.labels[j].text);
        }
    }

    // The third system's group and the wave editor's panel.
    build_s2_group(state, k, mode);
    build_editor_group(state, k, mode);

    // The panel's text option as the callers expect it, and the screen current.
    state.screen.panel_text.font = panel_font_8x16(state);
    state.screen.panel_text.fg = state.colours.grey;
    state.screen.panel_text.bg = state.colours.navy;
    GrSetContext(nullptr);
}
