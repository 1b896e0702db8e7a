// GifEncoder: a recording of the screen as an animated GIF written to a file
// descriptor: the bytes of a GifStream (gif_stream.h, which says what a frame
// holds), handed to the descriptor as they are made.
// add_frame() encodes the picture at once; queue_frame() with work() spreads the
// encoding over bounded slices. Every write goes to the descriptor given to
// begin(); the first failed write ends the file (ok() false, errno kept).
// Not thread-safe: one thread (the recorder's worker) drives an encoder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "capture/gif_stream.h"
#include "platform/platform.h"

class GifEncoder {
  public:
    GifEncoder() = default;
    GifEncoder(const GifEncoder&) = delete;
    GifEncoder& operator=(const GifEncoder&) = delete;

    // Starts a w x h GIF on fd (not owned, not closed) with palette as the global table.
    bool begin(int fd, int w, int h, const platform::Rgb* palette);
    // The picture (w x h indices, packed rows) shown from time_us on.
    bool add_frame(const uint8_t* pixels, const platform::Rgb* palette, int64_t time_us);
    // The same picture queued, to be encoded by work().
    bool queue_frame(const uint8_t* pixels, const platform::Rgb* palette, int64_t time_us);
    // Encodes queued pictures for about budget units (GifStream::work); true
    // when none is left queued.
    bool work(int64_t budget);
    // Pictures queued and not yet encoded.
    std::size_t queued() const { return stream_.queued(); }
    // The last frame is shown until time_us; writes the trailer. The descriptor stays open.
    bool finish(int64_t time_us);

    // begin() was called and finish() not yet.
    bool began() const { return began_; }
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    int error_number() const { return error_number_; }
    // Bytes handed to the descriptor so far.
    uint64_t bytes_written() const { return bytes_written_; }
    // Frames written or held back (unchanged pictures are not counted).
    int frames() const { return stream_.frames(); }
    // Time from the first frame to the last time given, microseconds.
    int64_t recorded_us() const { return stream_.recorded_us(); }

  private:
    bool flush();
    void fail(const std::string& what, int error_number);

    GifStream stream_;
    bool began_ = false;
    int fd_ = -1;
    uint64_t bytes_written_ = 0;
    std::string error_;
    int error_number_ = 0;
};
