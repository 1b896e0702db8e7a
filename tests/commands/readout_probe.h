// Whether the screen shows a given text at a place: the text is drawn into a
// scratch context with the same text option and compared pixel by pixel.
#pragma once

#include <cstring>

#include "gfx/grx.h"
#include "screen/panel_fonts.h"
#include "screen/readouts.h"
#include "state/simulation_state.h"

inline bool screen_shows_text(const GrTextOption& opt, int cell_height, const char* text, ScreenPoint at) {
    const int len = static_cast<int>(std::strlen(text));
    const int w = GrFontStringWidth(opt.font, text, len);
    const int h = cell_height;
    GrContext* scratch = GrCreateContext(w, h);
    GrContext* previous = GrCurrentContext();
    GrSetContext(scratch);
    GrDrawString(text, len, 0, 0, &opt);
    GrSetContext(previous);
    bool same = true;
    for (int y = 0; y < h && same; ++y)
        for (int x = 0; x < w && same; ++x)
            same = GrPixelC(scratch, x, y) == GrPixelC(GrScreenContext(), at.x + x, at.y + y);
    GrDestroyContext(scratch);
    return same;
}

// The text where read-out r is written, in the panel's grey on navy.
inline bool screen_shows_readout(const SimulationState& s, Readout r, const char* text) {
    const ReadoutField& f = readout_field(r);
    GrTextOption opt{};
    opt.font = f.small_font ? panel_font_8x8(s) : panel_font_8x16(s);
    opt.fg = s.colours.grey;
    opt.bg = s.colours.navy;
    return screen_shows_text(opt, f.small_font ? SMALL_CELL_HEIGHT : PANEL_CELL_HEIGHT, text,
                             readout_position(s, r));
}
