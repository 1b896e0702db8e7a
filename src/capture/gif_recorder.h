// GifRecorder: recordings encoded off the animation's pace.
//
// The main thread hands over whole pictures, which are encoded (GifEncoder)
// into the file (recording_file.h) by one of two means:
// - on the desktop, a worker thread; between the two is a bounded pool of
//   picture slots: capture() copies the picture into a free slot and returns,
//   allocating nothing;
// - in the browser, which gives the program no threads, slices of bounded time
//   the main loop hands to work_for() once a pass; up to as many pictures as
//   there are slots wait for their turn.
// With no room left the picture is dropped and counted (the frame before it is
// then shown longer), or, for scripted runs that must give the same file every
// time, capture() waits for room (in the browser: encodes until there is).
// A file ends at end(), at the first failure (the file is removed) or at the
// size cap; each end gives one outcome, which the main thread takes. Both give
// the same file for the same pictures.
// The calls come from one thread.
#pragma once

#include <cstdint>
#include <memory>

#include "capture/gif_session.h"
#include "capture/recording_file.h"
#include "platform/platform.h"

class GifRecorder {
  public:
    // slots: pictures that can wait for the encoder; size_cap_bytes ends a file
    // that grows beyond it.
    GifRecorder(int slots, bool wait_when_full, uint64_t size_cap_bytes);
    ~GifRecorder();  // finishes what was handed over and ends an open file
    GifRecorder(const GifRecorder&) = delete;
    GifRecorder& operator=(const GifRecorder&) = delete;

    // A new file of w x h pictures; ends none. Returns its session number.
    int begin(const RecordingTarget& target, int w, int h);
    // A picture of the current file shown from time_us on: false when dropped.
    bool capture(const uint8_t* pixels, const platform::Rgb* palette, int64_t time_us);
    // Ends the current file: its last picture is shown until time_us.
    void end(int64_t time_us);
    // Encodes for about budget_us of real time, where the encoding is done in
    // the caller's slices (nothing where a worker thread does it).
    void work_for(int64_t budget_us);
    // Waits until everything handed over is done.
    void wait_idle();
    // One outcome, if any has come; never waits.
    bool take_outcome(RecordingOutcome& out);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
