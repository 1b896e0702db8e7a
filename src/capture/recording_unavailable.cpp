// Recording where the build has neither giflib nor threads (the browser build):
// the recording key only says, on the title, that this build cannot record; a
// script's record command is refused with the same reason. Same interface as
// recording.cpp, which the desktop builds use instead.
#include <string>

#include "capture/recording.h"
#include "gfx/grx.h"
#include "language/language.h"

namespace {

constexpr int UNAVAILABLE_NOTICE_MS = 4000;
constexpr const char* UNAVAILABLE = "this build records no GIF";

bool on_key(int key) {
    if (key != platform::KEY_RECORD) return false;
    toggle_recording();
    return true;
}

}  // namespace

void install_recording() { gfx_set_key_hook(on_key); }

void toggle_recording() {
    gfx_show_title_notice(translate(N_("enregistrement impossible dans cette version")),
                          UNAVAILABLE_NOTICE_MS);
}

void check_recording_cap() {}

void set_recording_never_drops(bool) {}

bool start_scripted_recording(const std::string&, std::string& error) {
    error = UNAVAILABLE;
    return false;
}

bool finish_recording(std::string&) { return true; }

bool recording_active() { return false; }

bool recording_started() { return false; }

int recording_frames_taken() { return 0; }

std::string recording_title_notice(int64_t) { return {}; }

std::string scripted_recording_path(const std::string& path, int) { return path; }

std::string recording_outcome_notice(const RecordingOutcome& outcome, const std::string&) {
    return outcome.error;
}
