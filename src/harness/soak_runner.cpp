#include "harness/soak_runner.h"

#include <array>
#include <cstdio>
#include <memory>
#include <random>

#include "commands/dispatcher.h"
#include "editor/editor_grid.h"
#include "harness/session_runner.h"
#include "harness/state_fields.h"
#include "harness/state_invariants.h"
#include "screen/box_layout.h"
#include "state/key_codes.h"

namespace {

constexpr int SHOW_KEYS[] = {'L', 'I'};

constexpr int MOUSE_LEFT = 0x01;  // the platform's button bits
constexpr int MOUSE_RIGHT = 0x02;

constexpr int EVENTS_KEPT = 20;         // events listed with a failure
constexpr int MOST_PASSES_BETWEEN = 3;  // passes after each event: 1..this
constexpr int GRAPHICS_MODES = 5;
constexpr int MOST_BURST_KEYS = 40;
// The wave editor: how many random events a run of it gets before the soak
// leaves it, and how many feeds it may take at most before that counts as stuck.
constexpr int MOST_EDITOR_EVENTS = 60;
constexpr int EDITOR_FEEDS_LIMIT = 20000;
constexpr auto EDITOR_REPEAT_BOXES = boxes_where<FIRST_EDITOR_KEY_BOX, LAST_EDITOR_KEY_BOX, is_repeat_row>();

// What one event of the stream does, with its weight in a thousand.
enum class SoakEventKind {
    SOAK_COMMAND_KEY,
    SOAK_KEY_BURST,
    SOAK_OTHER_KEY,
    SOAK_LEFT_PRESS,
    SOAK_HOLD,
    SOAK_MOTION,
    SOAK_LEFT_RELEASE,
    SOAK_RIGHT_CLICK,
    SOAK_MODE_OR_SHOW,
    SOAK_EXIT_PROMPT,
    SOAK_IDLE,
    SOAK_CLOSE,
};

struct WeightedKind {
    SoakEventKind kind;
    int weight_button_up;    // per mille while the left button is up
    int weight_button_down;  // per mille while it is held
};

constexpr WeightedKind EVENT_WEIGHTS[] = {
    {SoakEventKind::SOAK_COMMAND_KEY, 385, 150}, {SoakEventKind::SOAK_KEY_BURST, 15, 0},
    {SoakEventKind::SOAK_OTHER_KEY, 40, 20},     {SoakEventKind::SOAK_LEFT_PRESS, 230, 30},
    {SoakEventKind::SOAK_HOLD, 20, 230},         {SoakEventKind::SOAK_MOTION, 80, 200},
    {SoakEventKind::SOAK_LEFT_RELEASE, 20, 300}, {SoakEventKind::SOAK_RIGHT_CLICK, 80, 20},
    {SoakEventKind::SOAK_MODE_OR_SHOW, 80, 20},  {SoakEventKind::SOAK_EXIT_PROMPT, 20, 10},
    {SoakEventKind::SOAK_IDLE, 29, 19},          {SoakEventKind::SOAK_CLOSE, 1, 1},
};

constexpr int total_weight(bool button_down) {
    int sum = 0;
    for (const WeightedKind& w : EVENT_WEIGHTS)
        sum += button_down ? w.weight_button_down : w.weight_button_up;
    return sum;
}
static_assert(total_weight(false) == 1000 && total_weight(true) == 1000);

struct NamedKey {
    int code;
    const char* name;
};
constexpr NamedKey KEY_NAMES[] = {
    {KEY_ESC, "ESC"},     {KEY_SPACE, "SPACE"}, {KEY_UP, "Up"},     {KEY_DOWN, "Down"}, {KEY_LEFT, "Left"},
    {KEY_RIGHT, "Right"}, {KEY_PGUP, "PgUp"},   {KEY_PGDN, "PgDn"}, {KEY_F1, "F1"},     {KEY_F2, "F2"},
    {KEY_F3, "F3"},       {KEY_F4, "F4"},       {KEY_F5, "F5"},     {KEY_F6, "F6"},
};

std::string key_name(int code) {
    for (const NamedKey& k : KEY_NAMES)
        if (k.code == code) return k.name;
    char text[32];
    if (code > KEY_SPACE && code < 127)
        std::snprintf(text, sizeof text, "%c", code);
    else
        std::snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(code));
    return text;
}

class Soak {
  public:
    explicit Soak(const SoakOptions& options) : options_(options), random_(options.seed) {}

    SoakResult run() {
        start_program();
        while (result_.ok && result_.events < options_.events) {
            ++result_.events;
            feed_one_event();
            if (result_.ok) keep_mode();
            if (options_.on_progress && options_.progress_every > 0 &&
                result_.events % options_.progress_every == 0)
                options_.on_progress(result_.events, result_.passes);
        }
        if (program_) result_.final_dump = dump_state(program_->state());
        return std::move(result_);
    }

  private:
    // ---- the random stream
    uint64_t below(uint64_t n) { return n == 0 ? 0 : random_() % n; }
    bool chance(int per_mille) { return below(1000) < static_cast<uint64_t>(per_mille); }

    // ---- the program
    void start_program() {
        program_.reset();  // one program at a time: the drawing library serves one platform
        program_ = std::make_unique<SessionRunner>();
        program_->set_modal_feeder([this] { feed_prompt(); });
        close_requested_ = false;
        in_editor_ = false;
        if (!program_->ok()) {
            fail("start-up: " + program_->start_error());
            return;
        }
        check();
        // Mostly the automatic show is stopped at once, as a user would.
        if (!chance(125)) push_key(KEY_SPACE);
        keep_mode();
    }

    SimulationState& state() { return program_->state(); }
    platform::HeadlessPlatform& platform() { return program_->headless(); }
    bool button_down() const {
        return program_ && (program_->state().input.mouse_event.buttons & MOUSE_LEFT) != 0;
    }

    void check() {
        std::string problem = check_state_invariants(state());
        if (problem.empty() && options_.extra_check) problem = options_.extra_check(state());
        if (!problem.empty()) fail(problem);
    }

    void fail(const std::string& problem) {
        if (!result_.ok) return;
        result_.ok = false;
        char head[160];
        std::snprintf(head, sizeof head, "soak failed: seed %llu, mode %d, pass %lld (event %lld)\n",
                      static_cast<unsigned long long>(options_.seed), options_.mode,
                      static_cast<long long>(result_.passes), static_cast<long long>(result_.events));
        std::string report = head;
        report += "check: " + problem + "\nlast events, oldest first:\n";
        const int kept = recorded_ < EVENTS_KEPT ? static_cast<int>(recorded_) : EVENTS_KEPT;
        for (int i = kept; i > 0; --i) report += "  " + recent_[(recorded_ - i) % EVENTS_KEPT] + "\n";
        result_.failure = report;
    }

    // One pass, then the checks. A program that ends is replaced, but only a
    // close request may end it.
    void pass() {
        if (!result_.ok) return;
        // While the automatic show runs, its waits (whole seconds) pass quickly.
        if (state().demo.enabled) advance_clock_ms(static_cast<int>(below(1500)));
        program_->passes(1);
        ++result_.passes;
        if (in_editor_ && !program_->ended() && finished_with_star()) ++result_.waves_built;
        in_editor_ = false;  // an editor run never outlasts its pass
        if (program_->ended()) {
            if (!close_requested_) {
                fail("the program ended without a close request (exit_requested=" +
                     std::to_string(state().loop.exit_requested) + ")");
                return;
            }
            ++result_.restarts;
            start_program();
            return;
        }
        check();
    }

    void passes(int n) {
        for (int i = 0; i < n && result_.ok; ++i) pass();
    }

    // Mostly one pass, the pass that takes the event; now and then a few more.
    void passes_between() { passes(chance(200) ? 2 + static_cast<int>(below(MOST_PASSES_BETWEEN - 1)) : 1); }

    // Every queued event taken, so that the state shows what they did.
    void drain() {
        while (result_.ok && program_ && platform().pending_events() > 0) pass();
    }

    void advance_clock_ms(int ms) {
        platform().set_clock_ms(platform().clock_ms() + static_cast<uint64_t>(ms));
    }

    void record(const std::string& what) {
        char head[48];
        std::snprintf(head, sizeof head, "pass %lld: ", static_cast<long long>(result_.passes));
        recent_[recorded_ % EVENTS_KEPT] = head + what;
        ++recorded_;
    }

    // ---- the wave editor, fed from inside the pass that opened it
    void feed_prompt() {
        if (!result_.ok) {
            platform().request_close();
            close_requested_ = true;
            return;
        }
        if (!state().editor.open) {
            // Another prompt (the exit prompt) waits with nothing queued.
            const int answer = declining_answer();
            platform().push_key(answer);
            record("prompt answered " + key_name(answer));
            return;
        }
        if (!in_editor_) {
            in_editor_ = true;
            editor_events_left_ = 1 + static_cast<int>(below(MOST_EDITOR_EVENTS));
            editor_feeds_ = 0;
            release_due_ms_ = 0;
            ++result_.editor_runs;
            record("editor opened");
        }
        if (++editor_feeds_ > EDITOR_FEEDS_LIMIT) {
            fail("the wave editor did not close after " + std::to_string(EDITOR_FEEDS_LIMIT) + " feeds");
            platform().request_close();
            close_requested_ = true;
            return;
        }
        // A held button waits for its release while the editor polls on.
        if (release_due_ms_ > 0) {
            if (platform().clock_ms() < release_due_ms_) return;
            release_due_ms_ = 0;
            const ScreenPoint p = editor_point();
            platform().mouse_release(MOUSE_LEFT, p.x, p.y);
            record(at("editor: left up", p));
            return;
        }
        if (editor_events_left_ > 0) {
            --editor_events_left_;
            editor_event();
        } else {
            leave_editor_step();
        }
    }

    // How an editor run that built a wave leaves the star: on the slot it built.
    bool finished_with_star() {
        const SimulationState& s = state();
        return s.panel.marked_wave_built && s.panel.marked_wave == s.selection.wave &&
               s.editor.last_built_wave == s.selection.wave;
    }

    // Somewhere in the grid, or now and then anywhere (the limits clamp it).
    ScreenPoint editor_point() {
        const EditorGrid g = editor_grid(state());
        if (chance(850))
            return {g.xl + static_cast<int>(below(g.xr - g.xl + 1)),
                    g.top + static_cast<int>(below(g.bottom - g.top + 1))};
        return target();
    }

    ScreenPoint box_centre(int i) {
        const Box& b = state().panel.box_table[i];
        const ScreenPoint c = box_screen_position(state(), i);
        return {c.x + b.w / 2, c.y + b.h / 2};
    }

    void click_at(ScreenPoint p, const char* what) {
        platform().mouse_move(p.x, p.y);
        platform().mouse_press(MOUSE_LEFT, p.x, p.y);
        platform().mouse_release(MOUSE_LEFT, p.x, p.y);
        record(at(what, p));
    }

    void hold_from(ScreenPoint p, const char* what) {
        platform().mouse_move(p.x, p.y);
        platform().mouse_press(MOUSE_LEFT, p.x, p.y);
        release_due_ms_ = platform().clock_ms() + 1 + below(1500);
        record(at(what, p));
    }

    void editor_event() {
        const SimulationState& s = state();
        const bool drawing = s.editor.drawing != 0;
        const uint64_t pick = below(100);
        if (pick < (drawing ? 10u : 40u)) {
            const int first = s.editor.first_box, last = s.editor.last_box;
            click_at(box_centre(first + static_cast<int>(below(last - first + 1))),
                     "editor: click active box at");
        } else if (pick < 50) {
            click_at(box_centre(EDITOR_GROUP_BOX +
                                static_cast<int>(below(LAST_EDITOR_KEY_BOX - EDITOR_GROUP_BOX + 1))),
                     "editor: click box at");
        } else if (pick < 58) {
            hold_from(box_centre(EDITOR_REPEAT_BOXES[below(std::size(EDITOR_REPEAT_BOXES))]),
                      "editor: hold box at");
        } else if (pick < 75) {
            if (chance(500))
                hold_from(editor_point(), "editor: draw from");
            else
                click_at(editor_point(), "editor: click in the grid at");
        } else if (pick < 82) {
            const ScreenPoint p = editor_point();
            platform().mouse_move(p.x, p.y);
            record(at("editor: move", p));
        } else if (pick < 88) {
            const int key =
                chance(700) ? command_order_key(static_cast<int>(below(COMMAND_ORDER_LENGTH))) : other_key();
            platform().push_key(key);
            record("editor: key " + key_name(key));
        } else if (pick < 93) {
            const ScreenPoint p = target();
            platform().mouse_move(p.x, p.y);
            platform().mouse_press(MOUSE_RIGHT, p.x, p.y);
            platform().mouse_release(MOUSE_RIGHT, p.x, p.y);
            record(at("editor: right click", p));
        } else if (pick < 99) {
            const int ms = static_cast<int>(below(800));
            advance_clock_ms(ms);
            record("editor: idle " + std::to_string(ms) + " ms");
        } else {
            record("editor: close request");
            platform().request_close();
            close_requested_ = true;
        }
    }

    // One step towards leaving, from wherever the editor is.
    void leave_editor_step() {
        const SimulationState& s = state();
        const EditorGrid g = editor_grid(s);
        if (s.input.mouse_event.buttons & MOUSE_LEFT) {
            platform().mouse_release(MOUSE_LEFT, s.input.mouse_event.x, s.input.mouse_event.y);
            record("editor: left up to leave");
        } else if (s.editor.drawing == 1) {
            platform().mouse_press(MOUSE_RIGHT, g.xl, g.mid);
            platform().mouse_release(MOUSE_RIGHT, g.xl, g.mid);
            record("editor: right click to end the drawing");
        } else if (s.editor.drawing == 2) {
            // A point, then a segment to the last column.
            click_at({g.xl, g.mid}, "editor: click to end the drawing at");
            click_at({g.xr + 20, g.mid}, "editor: click to end the drawing at");
        } else {
            click_at(
                box_centre(s.editor.first_box == FIRST_EDITOR_TOOL_BOX ? BOX_EDITOR_DONE : BOX_EDITOR_EXIT),
                "editor: click to leave at");
        }
    }

    // ---- input
    int declining_answer() {
        for (;;) {
            const int k =
                chance(800) ? command_order_key(static_cast<int>(below(COMMAND_ORDER_LENGTH))) : other_key();
            if (k != 'y' && k != 'Y' && k != KEY_ESC) return k;
        }
    }

    // ESC opens the exit prompt, which polls inside the pass that dispatches it:
    // its answer is queued right behind it.
    void push_key(int key) {
        platform().push_key(key);
        if (key != KEY_ESC) {
            record("key " + key_name(key));
            return;
        }
        // The prompt reads mouse events and drops them: sometimes one comes first.
        std::string before;
        if (chance(250)) before = mouse_event_for_prompt();
        const int answer = declining_answer();
        platform().push_key(answer);
        record("key ESC, " + before + "answered " + key_name(answer));
    }

    std::string mouse_event_for_prompt() {
        const ScreenPoint p = target();
        switch (below(3)) {
            case 0: platform().mouse_move(p.x, p.y); return at("move", p) + ", ";
            case 1: platform().mouse_press(MOUSE_LEFT, p.x, p.y); return at("left down", p) + ", ";
            default: platform().mouse_press(MOUSE_RIGHT, p.x, p.y); return at("right down", p) + ", ";
        }
    }

    int mode_key(int mode) const { return KEY_F1 + mode; }

    // With a fixed mode the F keys of other modes become the mode's own (the next show).
    int keep_to_mode(int key) const {
        if (options_.mode >= 0 && key >= KEY_F1 && key <= KEY_F5) return mode_key(options_.mode);
        return key;
    }

    void keep_mode() {
        if (!result_.ok || options_.mode < 0 || state().selection.graphics_mode == options_.mode) return;
        // The introduction script and the automatic show may swallow the key or
        // change the mode again: then the next event tries once more.
        push_key(mode_key(options_.mode));
        drain();
    }

    ScreenPoint target() {
        const SimulationState& s = state();
        if (!chance(150)) {
            for (int tries = 0; tries < 8; ++tries) {
                const int i = static_cast<int>(below(BOX_COUNT));
                const Box& b = s.panel.box_table[i];
                if (b.w <= 0 || b.h <= 0) continue;
                const ScreenPoint corner = box_screen_position(s, i);
                return {corner.x + b.w / 2, corner.y + b.h / 2};
            }
        }
        // Anywhere on the window and a margin round it, past the mouse limits.
        constexpr int MARGIN = 64;
        const int w = platform().width() > 0 ? platform().width() : 800;
        const int h = platform().height() > 0 ? platform().height() : 600;
        return {static_cast<int>(below(w + 2 * MARGIN)) - MARGIN,
                static_cast<int>(below(h + 2 * MARGIN)) - MARGIN};
    }

    static std::string at(const char* what, ScreenPoint p) {
        char text[64];
        std::snprintf(text, sizeof text, "%s %d %d", what, p.x, p.y);
        return text;
    }

    int other_key() {
        switch (below(4)) {
            case 0: return KEY_F6;
            case 1: return KEY_SPACE + static_cast<int>(below(127 - KEY_SPACE));  // printable
            case 2: return static_cast<int>(below(0x200));
            default: {
                // Any int at all, but the screenshot and recording keys: a soak writes no files.
                const int key = static_cast<int>(static_cast<uint32_t>(random_()));
                return key == platform::KEY_PRINT_SCREEN || key == platform::KEY_RECORD ? KEY_F6 : key;
            }
        }
    }

    // One key many times over, as a held key repeats: so that speeds, delays,
    // amplitudes, angles and axes reach their limits.
    void key_burst() {
        int key = keep_to_mode(command_order_key(static_cast<int>(below(COMMAND_ORDER_LENGTH))));
        if (key == KEY_ESC) key = KEY_UP;
        const int n = 2 + static_cast<int>(below(MOST_BURST_KEYS - 1));
        for (int i = 0; i < n; ++i) platform().push_key(key);
        record("key " + key_name(key) + " x" + std::to_string(n));
        drain();
    }

    void left_release() {
        // The box of the press must be known: a release over the "x" box sends ESC.
        drain();
        if (!result_.ok) return;
        const SimulationState& s = state();
        const bool may_send_esc = s.input.pressed_box >= 0 &&
                                  s.panel.box_table[s.input.pressed_box].kind == BOX_KEY &&
                                  BOX_KEY_MAP[s.input.pressed_box] == KEY_ESC;
        const ScreenPoint p = target();
        platform().mouse_release(MOUSE_LEFT, p.x, p.y);
        if (may_send_esc) {
            const int answer = declining_answer();
            platform().push_key(answer);
            record(at("left up", p) + ", then " + key_name(answer) + " for a prompt");
        } else {
            record(at("left up", p));
        }
    }

    // Passes with the button held and nothing queued, each after a slow frame,
    // so that held repeat boxes send their repeats.
    void hold() {
        drain();
        if (!result_.ok) return;
        const int n = 1 + static_cast<int>(below(12));
        record("hold for " + std::to_string(n) + " passes");
        for (int i = 0; i < n && result_.ok; ++i) {
            advance_clock_ms(static_cast<int>(below(120)));
            pass();
        }
    }

    SoakEventKind next_kind() {
        const bool down = button_down();
        uint64_t pick = below(1000);
        for (const WeightedKind& w : EVENT_WEIGHTS) {
            const uint64_t weight = static_cast<uint64_t>(down ? w.weight_button_down : w.weight_button_up);
            if (pick < weight) return w.kind;
            pick -= weight;
        }
        return SoakEventKind::SOAK_IDLE;
    }

    void feed_one_event() {
        // While the automatic show runs, SPACE comes soon: it runs now and then, briefly.
        if (state().demo.enabled && chance(60)) {
            push_key(KEY_SPACE);
            passes_between();
            return;
        }
        switch (next_kind()) {
            case SoakEventKind::SOAK_COMMAND_KEY:
                push_key(keep_to_mode(command_order_key(static_cast<int>(below(COMMAND_ORDER_LENGTH)))));
                break;
            case SoakEventKind::SOAK_KEY_BURST: key_burst(); return;
            case SoakEventKind::SOAK_OTHER_KEY: push_key(keep_to_mode(other_key())); break;
            case SoakEventKind::SOAK_LEFT_PRESS: {
                const ScreenPoint p = target();
                platform().mouse_press(MOUSE_LEFT, p.x, p.y);
                record(at("left down", p));
                break;
            }
            case SoakEventKind::SOAK_HOLD: hold(); return;
            case SoakEventKind::SOAK_MOTION: {
                const ScreenPoint p = target();
                platform().mouse_move(p.x, p.y);
                record(at(button_down() ? "drag" : "move", p));
                break;
            }
            case SoakEventKind::SOAK_LEFT_RELEASE: left_release(); break;
            case SoakEventKind::SOAK_RIGHT_CLICK: {
                const ScreenPoint p = target();
                platform().mouse_move(p.x, p.y);
                platform().mouse_press(MOUSE_RIGHT, p.x, p.y);
                platform().mouse_release(MOUSE_RIGHT, p.x, p.y);
                record(at("right click", p));
                break;
            }
            case SoakEventKind::SOAK_MODE_OR_SHOW: {
                const uint64_t pick = below(GRAPHICS_MODES + 2);
                const int key = pick < GRAPHICS_MODES ? keep_to_mode(mode_key(static_cast<int>(pick)))
                                                      : SHOW_KEYS[pick - GRAPHICS_MODES];
                push_key(key);
                break;
            }
            case SoakEventKind::SOAK_EXIT_PROMPT: push_key(KEY_ESC); break;
            case SoakEventKind::SOAK_IDLE: {
                const int ms = static_cast<int>(below(3000));
                advance_clock_ms(ms);
                record("idle " + std::to_string(ms) + " ms");
                break;
            }
            case SoakEventKind::SOAK_CLOSE:
                // Now and then the close box is clicked while the exit prompt waits.
                if (chance(250)) {
                    platform().push_key(KEY_ESC);
                    record("key ESC, then the close box");
                } else {
                    record("close request");
                }
                platform().request_close();
                close_requested_ = true;
                break;
        }
        passes_between();
        // A close ends the program in the next pass; make sure it has.
        if (close_requested_ && result_.ok) passes(1);
    }

    SoakOptions options_;
    std::mt19937_64 random_;
    std::unique_ptr<SessionRunner> program_;
    bool close_requested_ = false;
    bool in_editor_ = false;
    int editor_events_left_ = 0;
    int editor_feeds_ = 0;
    uint64_t release_due_ms_ = 0;
    SoakResult result_;
    std::array<std::string, EVENTS_KEPT> recent_;
    int64_t recorded_ = 0;
};

}  // namespace

SoakResult run_soak(const SoakOptions& options) { return Soak(options).run(); }
