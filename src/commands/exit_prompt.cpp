#include "commands/exit_prompt.h"

#include "gfx/grx.h"
#include "state/key_codes.h"

namespace {

constexpr char PROMPT[] = "Exit ? (y/n)";
constexpr int PROMPT_CHARS = 12;
// Half the size of the prompt in 24 x 48 cells, so that it stands centred.
constexpr int PROMPT_HALF_WIDTH = PROMPT_CHARS * 24 / 2;
constexpr int PROMPT_HALF_HEIGHT = 48 / 2;
// While nothing comes, the prompt rests between polls instead of keeping a core busy.
constexpr int PROMPT_IDLE_MS = 5;

}  // namespace

bool confirm_exit(SimulationState& s) {
    GrSetContext(nullptr);
    GrDrawString(PROMPT, PROMPT_CHARS, s.anim_width / 2 - PROMPT_HALF_WIDTH,
                 s.anim_height / 2 - PROMPT_HALF_HEIGHT, &s.exit_prompt_text);
    // Mouse events are read and dropped: only a key answers.
    GrMouseEvent ev{};
    while (s.current_key == KEY_ESC && gfx_close_requested() == 0) {
        GrMouseGetEventT(GR_M_EVENT, &ev, 0);
        if (ev.flags & GR_M_KEYPRESS)
            s.current_key = ev.key;
        else if (ev.flags == 0)
            GrSleep(PROMPT_IDLE_MS);
    }
    if (s.current_key == 'y' || s.current_key == 'Y') {
        s.current_key = KEY_ESC;
        s.exit_requested = 1;
        return true;
    }
    // The prompt stays until the next frame covers it.
    s.current_key = KEY_NONE;
    return false;
}
