// One file of a recording being made: its file (recording_file.h), its encoder,
// and how it ended. The recorders (gif_recorder.h) drive sessions, on a worker
// thread or in slices of the main loop.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "capture/gif_encoder.h"
#include "capture/recording_file.h"
#include "platform/platform.h"

struct RecordingOutcome {
    int session = 0;      // as begin() numbered it
    bool saved = false;   // the file is complete under its name
    bool capped = false;  // ended by the size cap, not by end()
    std::string path;     // saved: the file
    std::string folder;   // where it was to go
    std::string error;    // not saved: why, one line
    int error_number = 0;
    int frames = 0;   // distinct pictures in the file
    int dropped = 0;  // pictures dropped for want of a free slot
    int64_t recorded_us = 0;
    uint64_t bytes = 0;
    bool downloaded = false;       // a browser took the file as a download: path is its name
    bool download_failed = false;  // it could not: error says why
};

struct GifSession {
    int number = 0;
    bool live = false;  // frames go into the file
    RecordingTarget target;
    int w = 0, h = 0;
    RecordingFile file;
    std::unique_ptr<GifEncoder> encoder;
    int64_t last_time_us = 0;
};

// Opens the next session's file for target (numbering it); false, with the
// outcome that says why, when it could not be made.
bool open_gif_session(GifSession& s, const RecordingTarget& target, int w, int h, RecordingOutcome& failed);

// A picture of the session shown from time_us on, encoded at once or (queued)
// left to gif_session_work. False once the file has ended (a failed write, the
// size cap), with its outcome.
bool gif_session_frame(GifSession& s, const uint8_t* pixels, const platform::Rgb* palette, int64_t time_us,
                       bool queued, uint64_t size_cap_bytes, RecordingOutcome& ended);

// Encodes queued pictures for about budget units. True when none is left;
// false with the outcome once the file has ended.
bool gif_session_work(GifSession& s, int64_t budget, uint64_t size_cap_bytes, RecordingOutcome& ended,
                      bool& closed);

// Ends the file: the last picture lasts until time_us; the file gets its name
// or is removed.
RecordingOutcome close_gif_session(GifSession& s, int64_t time_us, bool capped, int dropped);
