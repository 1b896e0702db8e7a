#include "core/lesson_player.h"

#include <cstdio>
#include <limits>
#include <vector>

#include "commands/dispatcher.h"
#include "core/demo_player.h"
#include "core/init_state.h"
#include "gfx/cp437.h"
#include "gfx/grx.h"
#include "scenes/scene_messages.h"
#include "screen/help_text.h"
#include "screen/marked_parts.h"
#include "screen/readouts.h"
#include "screen/title_panel.h"
#include "state/key_codes.h"

namespace {

constexpr int LESSON_NOTICE_MS = 4000;

// The lesson being played, and its steps as the player's: each lesson step is
// a head (no key: its scene and caption come on arriving) and its key presses,
// the last of them carrying the step's wait.
struct PlayedLesson {
    Lesson lesson;
    Scene start;  // a fresh program's set-up, for a lesson that opens no scene first
    std::vector<DemoStep> steps;
    std::vector<int> heads;  // per lesson step, its head's position in steps
    int current = -1;
};

PlayedLesson& played() {
    static PlayedLesson lesson;
    return lesson;
}

// The texts that show the lesson's caption or its end, drawn by the pass's draw step.
void mark_lesson_texts(SimulationState& s) {
    mark_title_panel(s);
    scroll_and_mark_help_text(s, s.selection.graphics_mode, 0);
    mark_show_captions(s);
}

void end_lesson(SimulationState& s) {
    s.demo.lesson_playing = false;
    s.demo.lesson_caption.clear();
    s.timing.delay_ms = s.timing.saved_delay_ms;
    mark_delay_as_set(s);
    played().current = -1;
    mark_lesson_texts(s);
}

// apply_scene ends every show; the lesson goes on over the scene it opened.
bool open_step_scene(SimulationState& s, const Scene& scene) {
    if (!apply_scene(s, scene)) {
        std::fprintf(stderr, "kelpra: %s\n", gfx_last_error());
        return false;
    }
    s.demo.lesson_playing = true;
    s.demo.enabled = true;
    return true;
}

void arrive(SimulationState& s, int position) {
    PlayedLesson& p = played();
    for (size_t i = 0; i < p.heads.size(); ++i) {
        if (p.heads[i] != position) continue;
        const LessonStep& step = p.lesson.steps[i];
        p.current = static_cast<int>(i);
        if (step.scene && !open_step_scene(s, *step.scene)) {
            s.demo.enabled = false;
            end_lesson(s);
            return;
        }
        s.demo.lesson_caption.clear();
        for (const std::string& line : step.caption) s.demo.lesson_caption.push_back(utf8_to_cp437(line));
        mark_lesson_texts(s);
        return;
    }
}

void press_at_once(SimulationState& s, int key, int count) {
    // Lessons press no key that asks to leave, so the run goes on.
    for (int i = 0; i < count; ++i) {
        s.input.key = key;
        dispatch_key(s);
    }
    draw_marked_parts(s);
    s.input.key = KEY_NONE;
}

// The state the lesson has at the start of step target, from the last scene
// opened at or before it: that scene opened again (or the start's), then the
// keys of the steps since pressed at once. A step that opens a scene itself
// needs nothing: arriving opens it.
bool replay_up_to(SimulationState& s, int target) {
    const PlayedLesson& p = played();
    int from = target;
    while (from >= 0 && !p.lesson.steps[from].scene) --from;
    if (from == target) return true;
    if (!open_step_scene(s, from >= 0 ? *p.lesson.steps[from].scene : p.start)) return false;
    for (int i = std::max(from, 0); i < target; ++i)
        for (const LessonKey& k : p.lesson.steps[i].keys) press_at_once(s, k.key, k.count);
    return true;
}

void go_to_step(SimulationState& s, int target) {
    s.demo.position = played().heads[target];
    s.demo.repeat = 0;
    s.demo.wait_s = 0.0;
    s.demo.step_due = true;
    s.timing.delay_ms = s.timing.saved_delay_ms;
}

}  // namespace

bool start_lesson(SimulationState& s, Lesson lesson) {
    PlayedLesson& p = played();
    if (p.start.values == nullptr) {
        SceneError unused;
        const std::string empty = std::string(SCENE_FORMAT_NAME) + " " + std::to_string(SCENE_FORMAT_VERSION);
        read_scene(empty, scene_start_values(), p.start, unused);
    }
    p.lesson = std::move(lesson);
    p.steps.clear();
    p.heads.clear();
    p.current = -1;
    constexpr double UNTIL_KEY = std::numeric_limits<double>::infinity();
    for (const LessonStep& step : p.lesson.steps) {
        const double wait = step.wait_s == LESSON_WAIT_FOR_KEY ? UNTIL_KEY : step.wait_s;
        p.heads.push_back(static_cast<int>(p.steps.size()));
        p.steps.push_back({KEY_NONE, 1, step.keys.empty() ? wait : 0.0});
        for (const LessonKey& k : step.keys) p.steps.push_back({k.key, k.count, 0.0});
        if (!step.keys.empty()) p.steps.back().wait_s = wait;
    }
    set_played_script({p.steps.data(), static_cast<int>(p.steps.size()), arrive, end_lesson});
    s.demo.intro_active = false;
    s.demo.lesson_playing = true;
    s.demo.enabled = true;
    if (!replay_up_to(s, 0)) return false;
    go_to_step(s, 0);
    return true;
}

bool open_lesson_path(SimulationState& s, const std::string& path) {
    Lesson lesson;
    std::string error;
    const size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (!load_lesson_file(path, scene_start_values(), lesson, error)) {
        std::fprintf(stderr, "%s\n", scene_message(SceneMessage::LESSON_NOT_OPENED_LINE, error).c_str());
        const std::string shown = error.rfind(path, 0) == 0 ? name + error.substr(path.size()) : error;
        gfx_show_title_notice(scene_message(SceneMessage::LESSON_NOT_OPENED, shown).c_str(),
                              LESSON_NOTICE_MS);
        return false;
    }
    if (!start_lesson(s, std::move(lesson))) return false;
    gfx_show_title_notice(scene_message(SceneMessage::LESSON_OPENED, name).c_str(), LESSON_NOTICE_MS);
    return true;
}

void step_lesson(SimulationState& s, int direction) {
    PlayedLesson& p = played();
    if (!s.demo.lesson_playing || p.current < 0) return;
    const int count = static_cast<int>(p.heads.size());
    if (direction > 0) {
        const int target = p.current + 1;
        // The rest of this step's presses at once, so the next step finds the
        // state it would have found.
        const int stop = target < count ? p.heads[target] : static_cast<int>(p.steps.size());
        for (int q = s.demo.position; q >= 0 && q < stop; ++q) {
            const int done = q == s.demo.position ? s.demo.repeat : 0;
            if (p.steps[q].key != KEY_NONE) press_at_once(s, p.steps[q].key, p.steps[q].count - done);
        }
        if (target >= count) {
            s.demo.enabled = false;
            s.demo.step_due = false;
            end_lesson(s);
            return;
        }
        go_to_step(s, target);
        return;
    }
    const int target = std::max(p.current - 1, 0);
    if (!replay_up_to(s, target)) {
        s.demo.enabled = false;
        end_lesson(s);
        return;
    }
    go_to_step(s, target);
}

int lesson_step_now(const SimulationState& s) { return s.demo.lesson_playing ? played().current : -1; }
