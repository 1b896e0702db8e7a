#include "commands/exit_prompt.h"

#include <cstring>
#include <string>

#include "gfx/cp437.h"
#include "gfx/grx.h"
#include "language/language.h"
#include "state/key_codes.h"

namespace {

constexpr const char* PROMPT = N_("Exit ? (y/n)");
// The letter that answers yes where the prompt is translated (j in German);
// y and Y answer yes in every language.
constexpr ContextText YES_KEY = NC_("the key that answers yes to the exit prompt", "y");
constexpr int PROMPT_CELL_WIDTH = 24;  // the prompt's font has 24 x 48 cells
constexpr int PROMPT_HALF_HEIGHT = 48 / 2;
// While nothing comes, the prompt rests between polls instead of keeping a core busy.
constexpr int PROMPT_IDLE_MS = 5;

bool answers_yes(int key) {
    if (key == 'y' || key == 'Y') return true;
    const char* yes = translate(YES_KEY);
    if (yes[0] == '\0' || yes[1] != '\0') return false;
    const int lower = yes[0] >= 'A' && yes[0] <= 'Z' ? yes[0] - 'A' + 'a' : yes[0];
    return key == lower || key == lower - 'a' + 'A';
}

}  // namespace

std::string exit_prompt_text() { return utf8_to_cp437(translate(PROMPT)); }

bool confirm_exit(SimulationState& s) {
    const std::string prompt = exit_prompt_text();
    const int chars = static_cast<int>(prompt.size());
    GrSetContext(nullptr);
    GrDrawString(prompt.c_str(), chars, s.area.anim_width / 2 - chars * PROMPT_CELL_WIDTH / 2,
                 s.area.anim_height / 2 - PROMPT_HALF_HEIGHT, &s.screen.exit_prompt_text);
    // Mouse events are read and dropped: only a key answers.
    GrMouseEvent ev{};
    while (s.input.key == KEY_ESC && gfx_close_requested() == 0) {
        GrMouseGetEventT(GR_M_EVENT, &ev, 0);
        if (ev.flags & GR_M_KEYPRESS)
            s.input.key = ev.key;
        else if (ev.flags == 0)
            GrSleep(PROMPT_IDLE_MS);
    }
    if (answers_yes(s.input.key)) {
        s.input.key = KEY_ESC;
        s.exit_requested = true;
        return true;
    }
    // The prompt stays until the next frame covers it.
    s.input.key = KEY_NONE;
    return false;
}
