/*
 * Moves the bytes GifStream leaves in its output buffer to a file descriptor. After begin(), each
 * picture is queued, encoded in slices by work() and written by flush(), which empties the buffer
 * every time. A failed write sets error_, and from then on ok() refuses new pictures.
 */
#include "capture/gif_encoder.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

void GifEncoder::fail(const std::string& what, int error_number) {
    // ok() tests only this text, so what must not be empty.
    if (!error_.empty()) return;  // the first failure is the one that matters
    error_ = what;
    error_number_ = error_number;
}

bool GifEncoder::flush() {
    std::vector<uint8_t>& bytes = stream_.output();
    size_t done = 0;
    while (ok() && done < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            const int e = n < 0 ? errno : ENOSPC;  // a write of nothing: the disk took no more
            fail(std::strerror(e), e);
        }
    }
    // Counts partial writes too: if 60 of 100 bytes go out before an error, this adds 60 and the
    // other 40 are discarded.
    bytes_written_ += done;
    bytes.clear();
    return ok();
}

bool GifEncoder::begin(int fd, int w, int h, const platform::Rgb* palette) {
    fd_ = fd;
    began_ = true;
    stream_.begin(w, h, palette);
    return flush();
}

bool GifEncoder::queue_frame(const uint8_t* pixels, const platform::Rgb* palette, int64_t time_us) {
    if (!ok() || !began_) return false;
    stream_.add_frame(pixels, palette, time_us);
    return true;
}

bool GifEncoder::work(int64_t budget) {
    // The result tells only whether the queue is empty; a failed write shows in ok().
    const bool done = stream_.work(budget);
    flush();
    return done;
}

bool GifEncoder::add_frame(const uint8_t* pixels, const platform::Rgb* palette, int64_t time_us) {
    if (!queue_frame(pixels, palette, time_us)) return false;
    while (ok() && !work(INT64_MAX)) {
    }
    return ok();
}

bool GifEncoder::finish(int64_t time_us) {
    if (!began_) return false;
    // Cleared before the error check, so a second finish() returns false and writes no second
    // trailer.
    began_ = false;
    if (!ok()) return false;
    stream_.finish(time_us);
    return flush();
}
