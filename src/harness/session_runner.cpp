#include "harness/session_runner.h"

#include <charconv>
#include <cstdio>
#include <istream>
#include <ostream>

#include "capture/recording.h"
#include "capture/terminal_text.h"
#include "core/init_state.h"
#include "core/lesson_player.h"
#include "core/main_loop.h"
#include "gfx/grx.h"
#include "harness/state_fields.h"
#include "language/language.h"
#include "platform/platform.h"
#include "scenes/scene_file.h"
#include "screen/box_drawing.h"
#include "screen/graphics_mode.h"
#include "state/key_codes.h"

namespace {

// One poll costs this much virtual time, so waits on the clock always end.
constexpr double POLL_COST_MS = 1.0;
// Bounds of a script, far beyond any real session: a typo or a hostile file
// (a line from /dev/zero, key a x999999999) is a clear error, not a process
// that grows without end.
constexpr int MAX_KEY_REPEAT = 100000;
// wait MS and frames N: ten minutes of the virtual clock, or as many passes;
// longer is a typo, not a session (a recording stops itself at two minutes).
constexpr int MAX_WAIT_MS = 600000;
constexpr int MAX_FRAMES = 600000;
constexpr std::size_t MAX_LINE_CHARS = 65536;
constexpr std::size_t MAX_SCRIPT_LINES = 1000000;

constexpr const char* WAIT_USAGE = "wait takes a whole number of milliseconds";
constexpr const char* FRAMES_USAGE = "frames takes a whole number";

struct NamedKey {
    const char* name;
    int code;
};

constexpr NamedKey NAMED_KEYS[] = {
    {"SPACE", KEY_SPACE},
    {"ESC", KEY_ESC},
    {"Up", KEY_UP},
    {"Down", KEY_DOWN},
    {"Left", KEY_LEFT},
    {"Right", KEY_RIGHT},
    {"PgUp", KEY_PGUP},
    {"PgDn", KEY_PGDN},
    {"F1", KEY_F1},
    {"F2", KEY_F2},
    {"F3", KEY_F3},
    {"F4", KEY_F4},
    {"F5", KEY_F5},
    // As the desktop's key (and F8) sends it: the picture goes to the user's pictures folder.
    {"PrintScreen", platform::KEY_PRINT_SCREEN},
    // F9 as the desktop's key: a recording into the pictures folder, started or stopped.
    {"F9", platform::KEY_RECORD},
    {"Ctrl+S", platform::KEY_SAVE_SCENE},
};

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

std::string_view next_word(std::string_view& s) {
    s = trim(s);
    size_t end = s.find_first_of(" \t");
    std::string_view word = s.substr(0, end);
    s = end == std::string_view::npos ? std::string_view{} : s.substr(end);
    return word;
}

bool parse_int(std::string_view word, int& value) {
    if (word.empty()) return false;
    auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    return ec == std::errc() && ptr == word.data() + word.size();
}

// "wait takes ..." for a word that is no whole number in 0..max.
bool parse_bounded(std::string_view word, int max, int& value, std::string& error, const char* what) {
    if (!parse_int(word, value) || value < 0) {
        error = what;
        return false;
    }
    if (value > max) {
        error =
            std::string(what) + " up to " + std::to_string(max) + "; " + std::to_string(value) + " is more";
        return false;
    }
    return true;
}

bool parse_point(std::string_view args, int& x, int& y) {
    std::string_view a = next_word(args), b = next_word(args);
    return parse_int(a, x) && parse_int(b, y) && trim(args).empty();
}

// The lines of a script within its bounds; false with "line N: ..." beyond them.
bool read_script_lines(std::istream& in, std::vector<std::string>& lines, std::string& error) {
    std::streambuf* buf = in.rdbuf();
    std::string line;
    bool open_line = false;
    for (int c = buf ? buf->sbumpc() : EOF; c != EOF; c = buf->sbumpc()) {
        if (c == '\n') {
            if (lines.size() >= MAX_SCRIPT_LINES) {
                error = "line " + std::to_string(lines.size() + 1) + ": the script is longer than " +
                        std::to_string(MAX_SCRIPT_LINES) + " lines";
                return false;
            }
            lines.push_back(std::move(line));
            line.clear();
            open_line = false;
            continue;
        }
        if (line.size() >= MAX_LINE_CHARS) {
            error = "line " + std::to_string(lines.size() + 1) + ": longer than " +
                    std::to_string(MAX_LINE_CHARS) + " characters";
            return false;
        }
        line += static_cast<char>(c);
        open_line = true;
    }
    if (open_line) lines.push_back(std::move(line));
    return true;
}

}  // namespace

int script_key_code(std::string_view name) {
    for (const NamedKey& k : NAMED_KEYS)
        if (name == k.name) return k.code;
    const std::string cp = utf8_to_cp437(name);
    if (cp.size() == 1 && cp[0] != '?') return static_cast<unsigned char>(cp[0]);
    if (name == "?") return '?';
    return -1;
}

SessionRunner::SessionRunner()
    : platform_(std::make_unique<platform::HeadlessPlatform>()), state_(std::make_unique<SimulationState>()) {
    platform_->set_poll_cost_ms(POLL_COST_MS);
    gfx_set_platform(platform_.get());
    // F9 too gives the same file every time: the virtual clock waits for the encoder.
    set_recording_never_drops(true);
    if (!gfx_load_fonts()) {
        start_error_ = gfx_last_error();
        return;
    }
    init_simulation_state(*state_);
    if (!start_up(*state_)) start_error_ = gfx_last_error();
}

SessionRunner::~SessionRunner() {
    // A recording the script did not stop is written out all the same.
    std::string unsaved;
    finish_recording(unsaved);
    release_screen(*state_);
    GrSetContext(nullptr);
    gfx_set_platform(nullptr);
}

int SessionRunner::passes(int n) {
    // The drawing library serves one platform at a time: this runner's.
    gfx_set_platform(platform_.get());
    int done = 0;
    while (done < n && !ended_ && ok()) {
        const bool leave = pass();
        ++done;
        if (leave) {
            GrMouseUnInit();
            ended_ = true;
            exit_status_ = 0;
        }
    }
    return done;
}

// One pass, stepped here: the waits are the virtual clock's, and a prompt of
// the program that polls for input gets the script's next lines first.
bool SessionRunner::pass() {
    for (;;) {
        if (loop_waits_for_input(*state_) && platform_->pending_events() == 0 &&
            platform_->clock_us() >= modal_wait_until_us_)
            feed_modal_prompt();
        const LoopStep step = run_step(*state_, frame_);
        if (step.end) return true;
        if (step.pass_ended) return false;
        wait_for_step(step);
    }
}

void SessionRunner::drain() {
    while (!ended_ && ok() && platform_->pending_events() > 0) passes(1);
}

// A prompt of the program waits for input: the next input lines of the script become its events.
// Lines that read the screen or the state run at once, showing the prompt as it
// is; wait and frames let the prompt's own clock run on while it polls.
void SessionRunner::feed_modal_prompt() {
    while (next_line_ < pending_lines_.size()) {
        const size_t number = next_line_ + 1;
        const std::string line = pending_lines_[next_line_++];
        std::string error;
        bool was_input = false;
        if (queue_input(line, error, was_input)) return;
        if (was_input) {
            note_modal_error(number, error);
            continue;
        }
        std::string_view args = line;
        const std::string_view cmd = next_word(args);
        if (cmd == "wait" || cmd == "frames") {
            int n = 0;
            if (!parse_bounded(trim(args), cmd == "wait" ? MAX_WAIT_MS : MAX_FRAMES, n, error,
                               cmd == "wait" ? WAIT_USAGE : FRAMES_USAGE)) {
                note_modal_error(number, error);
                continue;
            }
            // A pass of the main loop stands for one poll of the prompt.
            const double ms = cmd == "wait" ? n : n * POLL_COST_MS;
            modal_wait_until_us_ = platform_->clock_us() + static_cast<int64_t>(ms * 1000.0);
            return;
        }
        if (run_recording_command(line, error)) continue;
        if (!error.empty()) {
            note_modal_error(number, error);
            continue;
        }
        if (run_reading_command(line, out_ ? *out_ : null_out_, error)) continue;
        const std::string_view rest = trim(line);
        if (!error.empty())
            note_modal_error(number, error);
        else if (!rest.empty() && rest.front() != '#')
            note_modal_error(number, "unknown command '" + std::string(cmd) + "'");
    }
    if (modal_feeder_) {
        modal_feeder_();
        return;
    }
    // Nothing left to answer with: close the window so the run ends.
    platform_->request_close();
}

void SessionRunner::note_modal_error(size_t line_number, const std::string& error) {
    if (modal_error_.empty()) modal_error_ = "line " + std::to_string(line_number) + ": " + error;
}

bool SessionRunner::queue_input(std::string_view line, std::string& error, bool& was_input) {
    std::string_view args = line;
    const std::string_view cmd = next_word(args);
    was_input = true;
    int x = 0, y = 0;
    if (cmd == "key") {
        const std::string_view name = next_word(args);
        const std::string_view count_word = next_word(args);
        int count = 1;
        if (!count_word.empty() && !(count_word.size() > 1 && count_word[0] == 'x' &&
                                     parse_int(count_word.substr(1), count) && count > 0)) {
            error = "bad repeat count '" + std::string(count_word) + "' (write xN)";
            return false;
        }
        if (count > MAX_KEY_REPEAT) {
            error =
                "repeat count " + std::to_string(count) + " is more than " + std::to_string(MAX_KEY_REPEAT);
            return false;
        }
        if (!trim(args).empty()) {
            error = "key takes NAME [xN]; '" + std::string(trim(args)) + "' is left over";
            return false;
        }
        const int code = script_key_code(name);
        if (code < 0) {
            error = "unknown key '" + std::string(name) + "'";
            return false;
        }
        for (int i = 0; i < count; ++i) platform_->push_key(code);
        return true;
    }
    if (cmd == "text") {
        platform_->push_text(trim(args));
        return true;
    }
    if (cmd == "close") {
        platform_->request_close();
        return true;
    }
    const bool pointer_cmd =
        cmd == "click" || cmd == "rclick" || cmd == "down" || cmd == "up" || cmd == "move";
    if (pointer_cmd) {
        if (!parse_point(args, x, y)) {
            error = std::string(cmd) + " takes two whole numbers X Y";
            return false;
        }
        if (cmd == "move") {
            platform_->mouse_move(x, y);
        } else if (cmd == "down") {
            platform_->mouse_press(platform::BUTTON_LEFT, x, y);
        } else if (cmd == "up") {
            platform_->mouse_release(platform::BUTTON_LEFT, x, y);
        } else {
            const int button = cmd == "click" ? platform::BUTTON_LEFT : platform::BUTTON_RIGHT;
            platform_->mouse_move(x, y);
            platform_->mouse_press(button, x, y);
            platform_->mouse_release(button, x, y);
        }
        return true;
    }
    was_input = false;
    return false;
}

// The texts of the screen come in the new language as a mode change brings
// them: the current mode's screen is set up again, its lights as they were.
bool SessionRunner::choose_language(std::string_view code, std::string& error) {
    const int language = find_language(code);
    if (code.empty() || language < 0) {
        error = "lang takes a language: " + language_codes_list() + ", or fr for the program's own texts";
        return false;
    }
    set_language(language);
    SimulationState& s = *state_;
    if (!set_graphics_mode(s, s.selection.graphics_mode)) {
        error = gfx_last_error();
        return false;
    }
    toggle_box(s, s.selection.wave - s.selection.wave_set_offset);
    toggle_box(s, BOX_KEY_FORWARD + s.selection.compression_components);
    return true;
}

bool SessionRunner::run_command(std::string_view line, std::ostream& out, std::string& error) {
    line = trim(line);
    if (line.empty() || line.front() == '#') return true;
    if (!ok()) {
        error = start_error_;
        return false;
    }
    bool was_input = false;
    if (queue_input(line, error, was_input)) {
        drain();
        return true;
    }
    if (was_input) return false;

    std::string_view args = line;
    const std::string_view cmd = next_word(args);
    if (cmd == "frames") {
        int n = 0;
        if (!parse_bounded(trim(args), MAX_FRAMES, n, error, FRAMES_USAGE)) return false;
        passes(n);
        return true;
    }
    if (cmd == "wait") {
        int ms = 0;
        if (!parse_bounded(trim(args), MAX_WAIT_MS, ms, error, WAIT_USAGE)) return false;
        const int64_t until = platform_->clock_us() + static_cast<int64_t>(ms) * 1000;
        while (!ended_ && platform_->clock_us() < until) passes(1);
        return true;
    }
    if (cmd == "lang") return choose_language(trim(args), error);
    if (cmd == "save" || cmd == "open" || cmd == "lesson")
        return run_scene_command(cmd, std::string(trim(args)), error);
    if (cmd == "drop") {
        const std::string path(trim(args));
        if (path.empty()) {
            error = "drop takes a file name";
            return false;
        }
        platform_->drop_file(path);
        passes(1);
        return true;
    }
    if (run_recording_command(line, error)) return true;
    if (!error.empty()) return false;
    if (run_reading_command(line, out, error)) return true;
    if (!error.empty()) return false;
    error = "unknown command '" + std::string(cmd) + "'";
    return false;
}

// record and stop, in the main loop or while a prompt waits; false with an
// empty error for any other command.
bool SessionRunner::run_recording_command(std::string_view line, std::string& error) {
    std::string_view args = line;
    const std::string_view cmd = next_word(args);
    if (cmd == "record") return start_scripted_recording(std::string(trim(args)), error);
    if (cmd != "stop") return false;
    if (!trim(args).empty()) {
        error = "stop takes nothing";
        return false;
    }
    if (!recording_started()) {
        error = "no recording is running (record FILE.gif starts one)";
        return false;
    }
    return finish_recording(error);
}

// save FILE: the scene in a new file; open FILE: the scene of a file, applied
// between two passes as the program applies one; lesson FILE: the lesson of a
// file, started there. A bad file changes nothing.
bool SessionRunner::run_scene_command(std::string_view cmd, const std::string& path, std::string& error) {
    if (path.empty()) {
        error = std::string(cmd) + " takes a file name";
        return false;
    }
    if (cmd == "save") return save_scene_file(path, *state_, scene_start_values(), error);
    if (cmd == "lesson") {
        Lesson lesson;
        if (!load_lesson_file(path, scene_start_values(), lesson, error)) return false;
        gfx_set_platform(platform_.get());
        if (!start_lesson(*state_, std::move(lesson))) {
            error = gfx_last_error();
            return false;
        }
        return true;
    }
    Scene scene;
    if (!load_scene_file(path, scene_start_values(), scene, error)) return false;
    gfx_set_platform(platform_.get());
    if (!apply_scene(*state_, scene)) {
        error = gfx_last_error();
        return false;
    }
    return true;
}

// shot, raw, dump, samples and title; false with an empty error for any other command.
bool SessionRunner::run_reading_command(std::string_view line, std::ostream& out, std::string& error) {
    std::string_view args = line;
    const std::string_view cmd = next_word(args);
    // shot, indexed and raw FILE: the screen as a PNG, a palette PNG, or palette indices.
    using PictureWriter = bool (*)(const GrContext*, const char*);
    constexpr struct {
        std::string_view name;
        PictureWriter write;
    } PICTURE_COMMANDS[] = {
        {"shot", gfx_write_png}, {"indexed", gfx_write_indexed_png}, {"raw", gfx_write_raw_picture}};
    for (const auto& picture : PICTURE_COMMANDS) {
        if (cmd != picture.name) continue;
        const std::string path(trim(args));
        if (path.empty()) {
            error = std::string(picture.name) + " takes a file name";
            return false;
        }
        if (!picture.write(GrScreenContext(), path.c_str())) {
            error = gfx_last_error();
            return false;
        }
        return true;
    }
    if (cmd == "dump") {
        const std::string name(trim(args));
        if (name.empty()) {
            out << dump_state(*state_);
            return true;
        }
        if (const StateField* field = find_state_field(name.c_str())) {
            out << format_state_field(*state_, *field) << '\n';
            return true;
        }
        // A per-slot field whole, or one entry of it: name[i].
        const size_t bracket = name.find('[');
        if (const StateArrayField* array = find_state_array_field(name.substr(0, bracket).c_str())) {
            if (bracket == std::string::npos) {
                out << format_state_array(*state_, *array);
                return true;
            }
            int i = 0;
            const std::string_view index = std::string_view(name).substr(bracket + 1);
            if (index.size() >= 2 && index.back() == ']' && parse_int(index.substr(0, index.size() - 1), i) &&
                i >= 0 && i < array->count) {
                out << format_state_array_entry(*state_, *array, i) << '\n';
                return true;
            }
        }
        error = "no field '" + name + "'";
        return false;
    }
    if (cmd == "title") {
        if (!trim(args).empty()) {
            error = "title takes nothing";
            return false;
        }
        out << platform_->title() << '\n';
        return true;
    }
    if (cmd == "samples") {
        int k = 0;
        if (!parse_int(trim(args), k) || k < 0 || k >= BUILT_SAMPLE_TABLES) {
            error = "samples takes a table number 0.." + std::to_string(BUILT_SAMPLE_TABLES - 1);
            return false;
        }
        char value[40];
        for (double v : state_->profiles.built_samples[k]) {
            std::snprintf(value, sizeof value, "%.17g\n", v);
            out << value;
        }
        return true;
    }
    return false;
}

bool SessionRunner::run_script(std::istream& in, std::ostream& out, std::ostream& err) {
    pending_lines_.clear();
    next_line_ = 0;
    modal_error_.clear();
    out_ = &out;
    std::string read_error;
    if (!read_script_lines(in, pending_lines_, read_error)) {
        err << terminal_safe(read_error) << '\n';
        out_ = nullptr;
        return false;
    }
    while (next_line_ < pending_lines_.size()) {
        const size_t number = next_line_ + 1;
        const std::string line = pending_lines_[next_line_++];
        std::string error;
        if (!run_command(line, out, error)) {
            err << "line " << number << ": " << terminal_safe(error) << '\n';
            out_ = nullptr;
            return false;
        }
        // A bad line that a prompt read inside a pass.
        if (!modal_error_.empty()) {
            err << terminal_safe(modal_error_) << '\n';
            out_ = nullptr;
            return false;
        }
    }
    out_ = nullptr;
    // A recording the script did not stop is written out now, and its failure
    // fails the run as a stop's would.
    std::string unsaved;
    if (recording_started() && !finish_recording(unsaved)) {
        err << "end of script: " << terminal_safe(unsaved) << '\n';
        return false;
    }
    return true;
}
