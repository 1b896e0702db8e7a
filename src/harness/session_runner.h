// Runs the real start-up and main loop on the headless platform from a script of
// commands, one a line. Used by kelpra-script and by the tests.
//
// Commands:
//   key NAME [xN]   a character, or SPACE ESC Up Down Left Right PgUp PgDn F1..F5
//                   PrintScreen F9 Ctrl+S
//   text STRING     each character of the rest of the line as a key
//   click X Y       press and release the left button at (X, Y); rclick: the right one
//   down X Y / up X Y / move X Y
//   frames N        N passes of the main loop (N up to 600000)
//   wait MS         passes while the virtual clock advances by MS milliseconds
//                   (up to 600000: ten minutes)
//   shot FILE.png   the screen as a PNG picture
//   indexed FILE.png the screen as a palette PNG (indices as held, the smaller file)
//   raw FILE        the screen as palette indices and palette (gfx_write_raw_picture),
//                   for builds without PNG and for comparing pictures exactly
//   dump [NAME]     every field of the state (or one) as name=value lines; the
//                   per-slot fields as name[i]=value (NAME or NAME[i] for them)
//   samples K       the sample table built_samples[K], one value a line
//   title           the window title, as the desktop would show it
//   record FILE.gif a recording of the pictures shown from here on, its delays
//                   from the virtual clock (a mode change goes on in FILE-2.gif ...)
//   stop            ends it and writes the file(s); an error when one could not be,
//                   or when no picture was shown since record. A recording still
//                   running at the end of the script is written then, and a
//                   failure there fails the run as well.
//   save FILE       the scene (what the user has set) in a new file, never over one
//   open FILE       the scene of a file, shown as the program shows an opened one
//   lesson FILE     the lesson of a file, started as the program starts one
//   drop FILE       FILE dropped on the window, then one pass (which opens it)
//   close           the window's close box
// Input commands run passes until their events are taken. A prompt of the program
// (the exit prompt, the wave editor: modes of the loop, which the runner steps
// itself) lasts as long as the pass that opened it and takes the events of the
// following lines; there, record and stop work as anywhere, and
// shot, raw, dump, samples and title show the prompt
// and the state as they are, and wait MS (frames N: N polls) lets the prompt's
// clock run on while it polls. When the script has no line left for a prompt the
// window is closed, so a run always ends. Messages that echo the script's
// text escape its control characters (terminal_text.h). F9 records as record
// does: no picture is ever dropped.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless_platform.h"
#include "render/frame.h"
#include "state/simulation_state.h"

class SessionRunner {
  public:
    // Starts the program: fonts, state, first screen. ok() tells whether it could.
    SessionRunner();
    ~SessionRunner();
    SessionRunner(const SessionRunner&) = delete;
    SessionRunner& operator=(const SessionRunner&) = delete;

    bool ok() const { return start_error_.empty(); }
    const std::string& start_error() const { return start_error_; }

    // Runs a whole script; stops at the first bad line with "line N: message" in err.
    // Returns false on a bad line.
    bool run_script(std::istream& in, std::ostream& out, std::ostream& err);
    // One command; false with a message on a bad line.
    bool run_command(std::string_view line, std::ostream& out, std::string& error);

    // Up to n passes; stops early when the program ends. Returns the passes run.
    int passes(int n);
    // Passes until every queued event has been taken (or the program ended).
    void drain();

    // Called inside a pass when a prompt of the program is about to poll and
    // neither the queue nor the script has input left for it (the window is closed when
    // there is no feeder). The soak feeds the wave editor this way.
    void set_modal_feeder(std::function<void()> feeder) { modal_feeder_ = std::move(feeder); }

    // lang CODE: the texts in another language from here on.
    bool choose_language(std::string_view code, std::string& error);

    bool ended() const { return ended_; }
    int exit_status() const { return exit_status_; }
    SimulationState& state() { return *state_; }
    platform::HeadlessPlatform& headless() { return *platform_; }

  private:
    bool pass();
    bool queue_input(std::string_view line, std::string& error, bool& was_input);
    bool run_recording_command(std::string_view line, std::string& error);
    bool run_scene_command(std::string_view cmd, const std::string& path, std::string& error);
    bool run_reading_command(std::string_view line, std::ostream& out, std::string& error);
    void feed_modal_prompt();
    void note_modal_error(size_t line_number, const std::string& error);

    std::unique_ptr<platform::HeadlessPlatform> platform_;
    std::unique_ptr<SimulationState> state_;
    FrameValues frame_{};
    std::string start_error_;
    bool ended_ = false;
    int exit_status_ = 0;
    // Lines not run yet, for prompts that wait inside a pass.
    std::vector<std::string> pending_lines_;
    size_t next_line_ = 0;
    // Where the lines a prompt reads print to, and the first bad one of them.
    std::ostream* out_ = nullptr;
    std::ostringstream null_out_;
    std::string modal_error_;
    std::function<void()> modal_feeder_;
    // A prompt polls without new input until the clock reaches this.
    int64_t modal_wait_until_us_ = 0;
};

// Key code of a script key name, or -1.
int script_key_code(std::string_view name);
