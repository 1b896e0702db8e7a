// Recording where the build has neither giflib nor threads (the browser build):
// the recording key only says, on the title, that this build cannot record; a
// script's record command is refused with the same reason. Same interface as
// recording.cpp, which the desktop builds use instead.
#include <string>

#include "core/recording.h"
#include "gfx/grx.h"
#include "language/language.h"

namespace {

constexpr int UNAVAILABLE_NOTICE_MS = 4000;
constexpr const char* UNAVAILABLE = "this build records no GIF";

}  // namespace

void install_recording() { gfx_hold_back_key(platform::KEY_RECORD); }

void take_recording_key() {
    for (int presses = gfx_take_held_back_presses(platform::KEY_RECORD); presses > 0; --presses)
        toggle_recording();
}

void record_shown_screen(const GrContext*) {}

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
