#include "capture/recording.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "capture/screenshot.h"
#include "capture/terminal_text.h"
#include "gfx/grx.h"
#include "language/language.h"

namespace {

// Longer than the second between two updates, so the words never blink off.
constexpr int RECORDING_NOTICE_MS = 1500;
constexpr int64_t US_PER_S = 1000000;

struct Recording {
    std::unique_ptr<GifRecorder> recorder;
    bool active = false;
    bool file_open = false;  // a file of the current picture size was begun
    // Stopped by the key: the file ends at the next picture shown, so that its
    // last frame lasts as long as it was on screen.
    bool end_pending = false;
    std::string script_path;  // "" for the pictures folder
    int files = 0;
    std::string folder;
    std::string home;
    int w = 0, h = 0;
    int session = 0;
    int64_t started_us = 0;
    int64_t last_frame_us = 0;
    bool frame_in_file = false;
    int64_t shown_seconds = -1;
    int frames_taken = 0;
    std::string first_error;  // of the files of this recording
    bool never_drop = false;  // every recording waits for the encoder (a script's F9 too)
    // After the two-minute cap ended a recording, the F9 meant to stop it must
    // not start the next: until the first picture shown since, and a notice's
    // time after it, F9 only says again how the recording ended.
    bool capped_unseen = false;
    int64_t capped_grace_until_us = 0;
    std::string last_notice;  // of the last outcome, for that F9
};

Recording& rec() {
    static Recording r;
    return r;
}

// A browser hands the finished file to the user as a download (the file is
// not kept); elsewhere it stays where it was written.
void offer_download(Recording& r, RecordingOutcome& out) {
    platform::Platform* p = gfx_platform();
    if (p == nullptr || !out.saved || !r.script_path.empty()) return;
    const std::string name = out.path.substr(out.path.rfind('/') + 1);
    std::string why;
    if (p->offer_file(out.path, name, "image/gif", why)) {
        out.downloaded = true;
        out.path = name;
    } else if (!why.empty()) {
        out.saved = false;
        out.download_failed = true;
        out.error = why;
    }
}

// What the encoder has finished: said on the title and on the standard streams.
void take_outcomes(Recording& r) {
    RecordingOutcome out;
    while (r.recorder->take_outcome(out)) {
        offer_download(r, out);
        if (out.saved) {
            std::fprintf(stdout, "%s\n", out.path.c_str());
            std::fflush(stdout);
        } else {
            std::fprintf(stderr, "kelpra: recording not saved: %s\n", terminal_safe(out.error).c_str());
            if (r.first_error.empty()) r.first_error = out.error;
        }
        if (out.dropped > 0)
            std::fprintf(stderr, "kelpra: recording %s: %d pictures dropped (the encoder fell behind)\n",
                         terminal_safe(out.path).c_str(), out.dropped);
        const std::string notice = recording_outcome_notice(out, r.home);
        gfx_show_title_notice(notice.c_str(), SCREENSHOT_NOTICE_MS);
        r.last_notice = notice;
        // The file ended by itself (a failure, the size cap): so does the recording.
        if (out.session == r.session && (r.active || r.end_pending)) {
            r.active = false;
            r.file_open = false;
            r.end_pending = false;
        }
    }
}

void begin_file(Recording& r, int w, int h) {
    RecordingTarget target;
    target.folder = r.folder;
    target.local = local_wall_time();
    ++r.files;
    if (!r.script_path.empty()) target.explicit_path = scripted_recording_path(r.script_path, r.files);
    r.session = r.recorder->begin(target, w, h);
    r.w = w;
    r.h = h;
    r.file_open = true;
    r.frame_in_file = false;
}

void end_file(Recording& r, int64_t now_us) {
    // A recording is never longer than its cap, however late the end is seen.
    if (r.file_open) r.recorder->end(std::min(now_us, r.started_us + RECORDING_CAP_US));
    r.file_open = false;
    r.end_pending = false;
}

void end_recording(Recording& r, int64_t now_us, bool at_next_picture = false) {
    if (r.file_open && at_next_picture) {
        r.end_pending = true;
    } else if (r.file_open) {
        end_file(r, now_us);
    } else if (r.files == 0 && r.first_error.empty()) {
        // Stopped before any picture was shown: said, not a silent nothing.
        const std::string where = r.script_path.empty() ? std::string() : r.script_path + ": ";
        r.first_error = where + "no picture was shown while recording";
        std::fprintf(stderr, "kelpra: recording not saved: %s\n", terminal_safe(r.first_error).c_str());
        gfx_show_title_notice("animation non enregistrée : aucune image", SCREENSHOT_NOTICE_MS);
    }
    r.active = false;
}

// The cap, checked on the clock: a window nobody sees presents no picture.
bool end_if_capped(Recording& r, int64_t now_us) {
    if (!r.active || r.files == 0 || now_us - r.started_us < RECORDING_CAP_US) return false;
    end_recording(r, now_us);
    r.capped_unseen = true;
    return true;
}

}  // namespace

void record_shown_screen(const GrContext* screen) {
    Recording& r = rec();
    if (!r.recorder) return;
    r.recorder->work_for(RECORDING_SLICE_US);
    take_outcomes(r);
    const int64_t now = gfx_clock_us();
    if (r.capped_unseen) {
        r.capped_unseen = false;
        r.capped_grace_until_us = now + SCREENSHOT_NOTICE_MS * 1000LL;
    }
    if (r.end_pending) end_file(r, now);
    if (!r.active) return;
    const int w = GrContextWidth(screen), h = GrContextHeight(screen);
    if (r.file_open && (w != r.w || h != r.h)) {
        r.recorder->end(now);  // a GIF has one size: the next file takes the new one
        r.file_open = false;
    }
    if (!r.file_open) {
        begin_file(r, w, h);
        if (r.files == 1) r.started_us = now;
    }
    if (end_if_capped(r, now)) {
        r.capped_unseen = false;
        r.capped_grace_until_us = now + SCREENSHOT_NOTICE_MS * 1000LL;
        return;
    }
    const int64_t elapsed = now - r.started_us;
    if (!r.frame_in_file || now - r.last_frame_us >= RECORDING_FRAME_MIN_US) {
        if (r.recorder->capture(gfx_context_pixels(screen), gfx_palette(), now)) ++r.frames_taken;
        r.last_frame_us = now;
        r.frame_in_file = true;
    }
    if (elapsed / US_PER_S != r.shown_seconds) {
        r.shown_seconds = elapsed / US_PER_S;
        gfx_show_title_notice(recording_title_notice(elapsed).c_str(), RECORDING_NOTICE_MS);
    }
}

namespace {

bool start(Recording& r, const std::string& script_path) {
    if (r.recorder) {
        if (r.end_pending) end_file(r, gfx_clock_us());
        r.recorder->wait_idle();
        take_outcomes(r);
    }
    const bool scripted = !script_path.empty();
    const ScreenshotEnv env = screenshot_env_from_process();
    r.home = env.home;
    r.folder = scripted ? std::string() : choose_screenshot_folder(env);
    if (!scripted && r.folder.empty()) {
        // As a screenshot: never into the current folder.
        std::fprintf(stderr, "kelpra: recording not saved: %s\n", NO_PICTURES_FOLDER);
        gfx_show_title_notice("animation non enregistrée : aucun dossier pour les images",
                              SCREENSHOT_NOTICE_MS);
        return false;
    }
    r.recorder =
        std::make_unique<GifRecorder>(RECORDING_SLOTS, scripted || r.never_drop, RECORDING_CAP_BYTES);
    r.script_path = script_path;
    r.files = 0;
    r.active = true;
    r.file_open = false;
    r.shown_seconds = 0;
    r.frames_taken = 0;
    r.first_error.clear();
    r.capped_unseen = false;
    r.capped_grace_until_us = 0;
    gfx_show_title_notice(recording_title_notice(0).c_str(), RECORDING_NOTICE_MS);
    return true;
}

}  // namespace

void install_recording() { gfx_hold_back_key(platform::KEY_RECORD); }

void take_recording_key() {
    for (int presses = gfx_take_held_back_presses(platform::KEY_RECORD); presses > 0; --presses)
        toggle_recording();
}

void toggle_recording() {
    Recording& r = rec();
    const int64_t now = gfx_clock_us();
    if (r.active && !end_if_capped(r, now)) {
        end_recording(r, now, true);
        return;
    }
    if (r.capped_unseen || now < r.capped_grace_until_us) {
        // The stop the user meant: the cap came first.
        if (r.recorder) {
            r.recorder->wait_idle();
            take_outcomes(r);
        }
        if (!r.last_notice.empty()) gfx_show_title_notice(r.last_notice.c_str(), SCREENSHOT_NOTICE_MS);
        r.capped_unseen = false;
        r.capped_grace_until_us = 0;
        return;
    }
    if (!r.active) start(r, {});
}

void check_recording_cap() {
    Recording& r = rec();
    if (!r.recorder) return;
    end_if_capped(r, gfx_clock_us());
    r.recorder->work_for(RECORDING_SLICE_US);
    take_outcomes(r);
}

void set_recording_never_drops(bool never) { rec().never_drop = never; }

bool start_scripted_recording(const std::string& path, std::string& error) {
    Recording& r = rec();
    if (r.active) {
        error = "a recording is running already (stop ends it)";
        return false;
    }
    if (path.empty()) {
        error = "record takes a file name";
        return false;
    }
    return start(r, path);
}

bool finish_recording(std::string& error) {
    Recording& r = rec();
    if (!r.recorder) return true;
    if (r.active) end_recording(r, gfx_clock_us());
    if (r.end_pending) end_file(r, gfx_clock_us());
    if (r.files == 0) {
        // Never begun: nothing for the worker; the reason is the recording's own.
        error = r.first_error;
        r.recorder.reset();
        return error.empty();
    }
    r.recorder->wait_idle();
    take_outcomes(r);
    r.recorder.reset();
    error = r.first_error;
    return error.empty();
}

bool recording_active() { return rec().active; }

bool recording_started() { return rec().recorder != nullptr; }

int recording_frames_taken() { return rec().frames_taken; }

std::string recording_title_notice(int64_t elapsed_us) {
    const int64_t seconds = elapsed_us < 0 ? 0 : elapsed_us / US_PER_S;
    char time[32];
    std::snprintf(time, sizeof time, "%lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    return fill_in(translate(N_("enregistrement %s")), {time});
}

std::string scripted_recording_path(const std::string& path, int n) {
    if (n <= 1) return path;
    // The ending is the base name's last dot and what follows, unless that dot
    // starts the name (".gif", "dir/.hidden": a hidden file with no ending).
    const size_t slash = path.rfind('/');
    const size_t base = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = path.rfind('.');
    const bool has_ending = dot != std::string::npos && dot > base;
    const std::string stem = has_ending ? path.substr(0, dot) : path;
    const std::string ending = has_ending ? path.substr(dot) : std::string();
    return stem + "-" + std::to_string(n) + ending;
}

std::string recording_outcome_notice(const RecordingOutcome& out, const std::string& home) {
    if (out.download_failed) return fill_in(translate(N_("animation non téléchargée : %s")), {out.error});
    if (!out.saved) {
        const std::string reason = out.error_number != 0 ? short_save_failure(out.error_number)
                                                         : std::string(translate(N_("aucune image")));
        if (out.folder.empty()) return fill_in(translate(N_("animation non enregistrée : %s")), {reason});
        return fill_in(translate(N_("animation non enregistrée dans %s : %s")),
                       {shown_path(out.folder, home), reason});
    }
    std::string text =
        out.downloaded ? fill_in(translate(N_("animation téléchargée : %s")), {out.path})
                       : fill_in(translate(N_("animation enregistrée : %s")), {shown_path(out.path, home)});
    if (out.capped) text += translate(N_(" (taille maximale atteinte)"));
    if (out.dropped > 0)
        text += fill_in(translate(N_(" (%s images perdues)")), {std::to_string(out.dropped)});
    return text;
}
