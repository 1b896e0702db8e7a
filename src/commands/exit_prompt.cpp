#include "commands/exit_prompt.h"

#include "gfx/grx.h"
#include "language/language.h"
#include "screen/exit_prompt_text.h"
#include "state/key_codes.h"

namespace {

// The letter that answers yes where the prompt is translated (j in German);
// y and Y answer yes in every language.
constexpr ContextText YES_KEY = NC_("the key that answers yes to the exit prompt", "y");
// While nothing comes, the prompt rests between polls instead of keeping a core busy.
constexpr int PROMPT_IDLE_MS = 5;

bool answers_yes(int key) {
    if (key == 'y' || key == 'Y') return true;
    const char* yes = translate(YES_KEY);
    if (yes[0] == '\0' || yes[1] != '\0') return false;
    const int lower = yes[0] >= 'A' && yes[0] <= 'Z' ? yes[0] - 'A' + 'a' : yes[0];
    return key == lower || key == lower - 'a' + 'A';
}

bool still_waiting(const SimulationState& s) { return s.input.key == KEY_ESC && gfx_close_requested() == 0; }

// The prompt is left: a yes leaves ESC in current_key and asks for the exit.
// The prompt stays on the screen until the next frame covers it.
void answer(SimulationState& s) {
    s.loop.mode = LoopMode::ANIMATION;
    if (answers_yes(s.input.key)) {
        s.input.key = KEY_ESC;
        s.loop.exit_requested = true;
    } else {
        s.input.key = KEY_NONE;
    }
}

}  // namespace

void open_exit_prompt(SimulationState& s) {
    mark_exit_prompt(s);
    s.loop.mode = LoopMode::EXIT_PROMPT;
}

ModeStep exit_prompt_step(SimulationState& s) {
    if (!still_waiting(s)) {
        answer(s);
        return {};
    }
    // Mouse events are read and dropped: only a key answers.
    GrMouseEvent ev{};
    GrMouseGetEventT(GR_M_EVENT, &ev, 0);
    if (ev.flags == 0) return {PROMPT_IDLE_MS};
    if (ev.flags & GR_M_KEYPRESS) s.input.key = ev.key;
    if (!still_waiting(s)) answer(s);
    return {0};
}
