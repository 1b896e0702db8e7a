// GifStream: a recording of the screen as the bytes of an animated GIF89a,
// made in slices of bounded work, with no input or output of its own.
//
// Frames come in as whole pictures of palette indices with their 256-colour
// palette and the clock time from which they were shown; add_frame() only
// queues a copy, work() encodes a bounded amount, so a caller without threads
// can spread the encoding over its passes. What goes into the bytes:
// - the first palette as the global colour table; a frame whose palette differs
//   from it carries its own (local) table, and the first frame after a palette
//   change is the whole picture, since the old pixels keep their old colours;
// - for every other frame only the rectangle that changed, stored either as it is
//   or with its unchanged pixels transparent, whichever encodes smaller;
// - an unchanged frame adds nothing: the frame before it is shown longer;
// - each frame's delay is the time until the next one, in centiseconds counted
//   from the first frame, so rounding never adds up (the delays sum to the
//   recorded time within half a centisecond), the last one at least 1 cs (a
//   viewer shows 0 as a default of its own, a hitch in the loop); an endless
//   loop (NETSCAPE2.0).
// A frame's bytes come out once the next one (or the end) gives its delay, so
// one frame is always held back. The bytes do not depend on how the work is
// sliced. Not thread-safe.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "capture/gif_lzw.h"
#include "platform/platform.h"

class GifStream {
  public:
    // Starts a w x h GIF with palette as the global table: the header goes to output().
    void begin(int w, int h, const platform::Rgb* palette);
    // Queues the picture (w x h indices, packed rows) shown from time_us on.
    void add_frame(const uint8_t* pixels, const platform::Rgb* palette, int64_t time_us);
    // Encodes queued pictures for about budget units (a unit is about one
    // pixel coded once); true when none is left queued.
    bool work(int64_t budget);
    // Encodes what is queued; the last frame is shown until time_us; the trailer.
    void finish(int64_t time_us);

    // The bytes made and not yet taken; the caller empties it.
    std::vector<uint8_t>& output() { return out_; }
    // Pictures queued and not yet encoded.
    std::size_t queued() const { return queue_.size(); }
    // Frames encoded or held back (unchanged pictures are not counted).
    int frames() const { return frames_; }
    // Time from the first frame to the last time given, microseconds.
    int64_t recorded_us() const { return last_time_us_ - first_time_us_; }

  private:
    struct Rect {
        int x = 0, y = 0, w = 0, h = 0;
    };
    struct Frame {
        std::vector<uint8_t> pixels;
        std::array<platform::Rgb, 256> palette{};
        int64_t time_us = 0;
    };
    // The frame at the queue's front, being encoded row by row.
    struct Job {
        bool started = false;
        Rect r;
        int transparent = -1;  // the see-through encoding's index; -1: none is made
        int row = 0;           // the next row of r to encode
    };
    int64_t start_job(Frame& f);
    int64_t encode_row(const Frame& f);
    void end_job(Frame& f);
    bool changed_rect(const uint8_t* pixels, Rect& r) const;
    void put_image_start(std::vector<uint8_t>& bytes, Rect r, bool local_table) const;
    void write_held_frame(int64_t until_us, bool last = false);

    int w_ = 0, h_ = 0;
    std::array<platform::Rgb, 256> global_{};
    std::array<platform::Rgb, 256> palette_{};  // of the last frame
    std::vector<uint8_t> canvas_;               // what the GIF shows after the held frame
    std::deque<Frame> queue_;
    std::vector<std::vector<uint8_t>> spare_;  // pictures' buffers to use again
    Job job_;
    bool local_table_ = false;
    GifLzw plain_lzw_, see_through_lzw_;
    std::vector<uint8_t> plain_, see_through_;  // the two encodings of a frame
    std::vector<uint8_t> row_;
    std::vector<uint8_t> held_;  // image of the held frame, its control block to come
    bool held_transparent_ = false;
    int held_transparent_index_ = 0;
    bool holding_ = false;
    int64_t first_time_us_ = 0, last_time_us_ = 0;
    int64_t written_cs_ = 0;
    int frames_ = 0;
    std::vector<uint8_t> out_;
};
