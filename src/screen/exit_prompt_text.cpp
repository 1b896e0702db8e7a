/*
 * Translates the prompt anew at each call and draws it on the screen; a command sets just a flag
 * in state.loop.
 */
#include "screen/exit_prompt_text.h"

#include "gfx/cp437.h"
#include "gfx/grx.h"
#include "language/language.h"
#include "screen/panel_fonts.h"

namespace {

constexpr const char* PROMPT = N_("Exit ? (y/n)");

}  // namespace

std::string exit_prompt_text() { return utf8_to_cp437(translate(PROMPT)); }

void mark_exit_prompt(SimulationState& state) { state.loop.exit_prompt_to_draw = true; }

void draw_exit_prompt(const SimulationState& s) {
    const std::string prompt = exit_prompt_text();
    // CP437 holds one byte per character, so the size counts cells: the 12 characters of "Exit ?
    // (y/n)" start six cells left of the middle.
    const int chars = static_cast<int>(prompt.size());
    GrSetContext(nullptr);
    // Centred on the animation area, in the big font's cells.
    GrDrawString(prompt.c_str(), chars, s.area.anim_width / 2 - chars * BIG_FONT_CELL_WIDTH / 2,
                 s.area.anim_height / 2 - BIG_FONT_CELL_HEIGHT / 2, &s.screen.exit_prompt_text);
}
