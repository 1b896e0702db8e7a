// GifRecorder: recordings encoded off the main loop.
//
// The main thread hands over whole pictures; a worker thread encodes them
// (GifEncoder) into the file (recording_file.h). Between the two is a bounded
// pool of picture slots: capture() copies the picture into a free slot and
// returns, allocating nothing; with no slot free the picture is dropped and
// counted (the frame before it is then shown longer), or, for scripted runs
// that must give the same file every time, capture() waits for a slot.
// A file ends at end(), at the first failure (the file is removed) or at the
// size cap; each end gives one outcome, which the main thread takes.
// The main-thread calls (begin, capture, end, wait_idle, take_outcome) come from
// one thread.
#pragma once

#include <array>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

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
};

class GifRecorder {
  public:
    // slots: pictures that can wait for the worker; size_cap_bytes ends a file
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
    // Waits until the worker has done everything handed over.
    void wait_idle();
    // One outcome, if any has come; never waits.
    bool take_outcome(RecordingOutcome& out);

  private:
    enum class Kind { BEGIN, FRAME, END };
    struct Message {
        Kind kind = Kind::FRAME;
        int slot = -1;
        int64_t time_us = 0;
        int dropped = 0;
    };
    struct Slot {
        std::vector<uint8_t> pixels;
        std::array<platform::Rgb, 256> palette{};
    };
    struct Begin {
        RecordingTarget target;
        int w = 0, h = 0;
    };
    struct Session;
    void queue(const Message& m);
    void run();
    void handle(const Message& m, Session& s);
    void close_session(Session& s, int64_t time_us, bool capped, int dropped);
    void post(RecordingOutcome outcome);

    const bool wait_when_full_;
    const uint64_t size_cap_bytes_;
    std::vector<Slot> slots_;
    size_t slot_bytes_ = 0;  // main thread: the pictures' size of the current file
    int dropped_ = 0;        // main thread: in the current file
    int session_ = 0;        // main thread: the current file's number

    std::mutex mutex_;
    std::condition_variable work_, room_;
    std::vector<int> free_slots_;         // capacity: every slot
    std::array<Message, 64> messages_{};  // a ring; at most one per slot plus begin/end
    size_t first_message_ = 0, message_count_ = 0;
    std::deque<Begin> begins_;  // the files of the BEGIN messages queued
    bool busy_ = false;
    bool quit_ = false;
    std::deque<RecordingOutcome> outcomes_;
    std::thread worker_;
};
