// Recording the picture as an animated GIF: the program's side.
//
// F9 (KEY_RECORD) starts and stops a recording in every mode of the loop (the
// animation, the exit prompt, the wave editor); every picture presented is
// seen, and one is taken at most every RECORDING_FRAME_MIN_US of the platform
// clock, so a scripted run on the virtual clock gives the same file every time.
// The file goes to the screenshots' pictures folder as kelpra-YYYYMMDD-HHMMSS.gif
// (recording_file.h); with no pictures folder there is none (never the current
// folder). A browser then downloads the file under that name (the platform's
// offer_file) and keeps no copy. A change of the picture's size (a graphics mode) ends the
// file and starts the next. RECORDING_CAP_US of recording or RECORDING_CAP_BYTES
// of file end it cleanly. While recording, the window title says so with the
// elapsed time (never drawn into the picture); at the end it says where the file
// went or why it was not written, and one line goes to standard output (the
// path) or standard error (why not).
#pragma once

#include <cstdint>
#include <string>

#include "capture/gif_recorder.h"
#include "gfx/grx.h"

inline constexpr int64_t RECORDING_FRAME_MIN_US = 20000;
inline constexpr int64_t RECORDING_CAP_US = 120LL * 1000 * 1000;  // two minutes
inline constexpr uint64_t RECORDING_CAP_BYTES = 200ULL * 1000 * 1000;
// Pictures that can wait for the encoder before one is dropped.
inline constexpr int RECORDING_SLOTS = 8;
// Where the encoding is done in the main loop's slices (the browser), the
// real time given to it once a pass: a third of a 60 Hz display frame.
inline constexpr int64_t RECORDING_SLICE_US = 5000;

// Holds the recording key back from every poll (gfx_hold_back_key), so that no
// command or prompt sees it. Called once the program has started.
void install_recording();
// The loop's side, after each of its steps: the recording key's presses since
// the last call, each starting or stopping a recording.
void take_recording_key();
// Called by the loop with the screen after every present, so that what is
// shown is recorded (the prompt and the editor included).
void record_shown_screen(const GrContext* screen);

// The recording key: starts a recording into the pictures folder, or stops the one running.
void toggle_recording();

// Ends a recording that has reached RECORDING_CAP_US; for loops that present
// no picture (a window nobody sees). F9 soon after such an end starts nothing:
// it was meant to stop the recording.
void check_recording_cap();

// Every recording, F9's too, waits for the encoder rather than drop a picture
// (the script tool, whose output must be the same every time).
void set_recording_never_drops(bool never);

// A recording into path (and path-2.gif, ... after mode changes), for scripts:
// no picture is ever dropped. False with a message when one is running already.
bool start_scripted_recording(const std::string& path, std::string& error);

// Ends the running recording and waits until its files are written. Returns
// false with the reason when a file of it could not be written.
bool finish_recording(std::string& error);

bool recording_active();
// A recording was started and not finished (it may have ended by itself since).
bool recording_started();
// Pictures taken into the files of the running (or last) recording.
int recording_frames_taken();

// The title's words for elapsed recording time: "enregistrement 0:12".
std::string recording_title_notice(int64_t elapsed_us);

// The file name of the n-th file (n >= 1) of a scripted recording into path:
// path itself, then "-n" before ".gif".
std::string scripted_recording_path(const std::string& path, int n);

// The outcome as the title says it.
std::string recording_outcome_notice(const RecordingOutcome& outcome, const std::string& home);
