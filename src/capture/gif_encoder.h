// GifEncoder: a recording of the screen as an animated GIF, written with giflib.
//
// Frames come in as whole pictures of palette indices with their 256-colour
// palette and the clock time from which they were shown. What goes into the file:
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
// A frame is written once the next one (or the end) gives its delay, so one
// frame is always held back. Every write goes to the descriptor given to
// begin(); the first failed write ends the file (ok() false, errno kept).
// Not thread-safe: one thread (the recorder's worker) drives an encoder.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

struct GifFileType;

class GifEncoder {
  public:
    GifEncoder() = default;
    ~GifEncoder();
    GifEncoder(const GifEncoder&) = delete;
    GifEncoder& operator=(const GifEncoder&) = delete;

    // Starts a w x h GIF on fd (not owned, not closed) with palette as the global table.
    bool begin(int fd, int w, int h, const platform::Rgb* palette);
    // The picture (w x h indices, packed rows) shown from time_us on.
    bool add_frame(const uint8_t* pixels, const platform::Rgb* palette, int64_t time_us);
    // The last frame is shown until time_us; writes the trailer. The descriptor stays open.
    bool finish(int64_t time_us);

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    int error_number() const { return error_number_; }
    // Bytes handed to the descriptor so far.
    uint64_t bytes_written() const { return bytes_written_; }
    // Frames written or held back (unchanged pictures are not counted).
    int frames() const { return frames_; }
    // Time from the first frame to the last time given, microseconds.
    int64_t recorded_us() const { return last_time_us_ - first_time_us_; }

  private:
    struct Rect {
        int x = 0, y = 0, w = 0, h = 0;
    };
    bool changed_rect(const uint8_t* pixels, Rect& r) const;
    bool encode_image(const uint8_t* pixels, Rect r, bool local_table, int transparent);
    bool write_held_frame(int64_t until_us, bool last = false);
    bool flush(std::vector<uint8_t>& bytes);
    void fail(const std::string& what, int error_number);
    static int write_out(GifFileType* gif, const uint8_t* bytes, int length);

    GifFileType* gif_ = nullptr;
    int fd_ = -1;
    int w_ = 0, h_ = 0;
    std::array<platform::Rgb, 256> global_{};
    std::array<platform::Rgb, 256> palette_{};  // of the last frame
    std::vector<uint8_t> canvas_;               // what the GIF shows after the held frame
    std::vector<uint8_t> row_;
    std::vector<uint8_t>* sink_ = nullptr;      // where giflib's output goes
    std::vector<uint8_t> plain_, see_through_;  // the two encodings of a frame
    std::vector<uint8_t> held_;                 // image of the held frame, its control block to come
    std::vector<uint8_t> control_;              // that control block, once its delay is known
    bool held_transparent_ = false;
    int held_transparent_index_ = 0;
    bool holding_ = false;
    int64_t first_time_us_ = 0, last_time_us_ = 0;
    int64_t written_cs_ = 0;
    int frames_ = 0;
    uint64_t bytes_written_ = 0;
    std::string error_;
    int error_number_ = 0;
};
