/*
 * Carries one recording file from opening to its outcome: opening makes the file and a fresh
 * encoder, pictures pass to that encoder, and a call that sees a failed write or the size cap
 * reached closes the session. Closing alone decides whether the file is committed or discarded.
 * The live flag ties the calls together: once it is cleared, pictures are refused and work reports
 * nothing left.
 */
#include "capture/gif_session.h"

#include <utility>

bool open_gif_session(GifSession& s, const RecordingTarget& target, int w, int h, RecordingOutcome& failed) {
    // Failed openings take a number too, so their outcome carries one of its own.
    ++s.number;
    s.target = target;
    s.w = w;
    s.h = h;
    s.file = open_recording_file(s.target);
    s.encoder = std::make_unique<GifEncoder>();
    s.last_time_us = 0;
    s.live = s.file.fd() >= 0;
    if (s.live) return true;
    failed = {};
    failed.session = s.number;
    failed.folder = recording_folder(s.target);
    failed.error = s.file.error;
    failed.error_number = s.file.error_number;
    return false;
}

bool gif_session_frame(GifSession& s, const uint8_t* pixels, const platform::Rgb* palette, int64_t time_us,
                       bool queued, uint64_t size_cap_bytes, RecordingOutcome& ended) {
    // Leaves ended as it was, so a caller must check live beforehand to tell this from a session
    // closed just now.
    if (!s.live) return false;
    GifEncoder& e = *s.encoder;
    // The header needs the first picture's palette, so the encoder begins here; a session without
    // pictures reaches closing with began() false.
    if (!e.began() && !e.begin(s.file.fd(), s.w, s.h, palette)) {
        ended = close_gif_session(s, time_us, false, 0);
        return false;
    }
    if (queued)
        e.queue_frame(pixels, palette, time_us);
    else
        e.add_frame(pixels, palette, time_us);
    s.last_time_us = time_us;
    if (e.ok() && e.bytes_written() < size_cap_bytes) return true;
    // ok() still true means the size test ended the file; a failed write counts as a failure even
    // when the cap is reached too.
    ended = close_gif_session(s, time_us, e.ok(), 0);
    return false;
}

bool gif_session_work(GifSession& s, int64_t budget, uint64_t size_cap_bytes, RecordingOutcome& ended,
                      bool& closed) {
    closed = false;
    if (!s.live) return true;
    GifEncoder& e = *s.encoder;
    const bool done = e.work(budget);
    if (e.ok() && e.bytes_written() < size_cap_bytes) return done;
    ended = close_gif_session(s, s.last_time_us, e.ok(), 0);
    closed = true;
    return true;
}

RecordingOutcome close_gif_session(GifSession& s, int64_t time_us, bool capped, int dropped) {
    s.live = false;
    GifEncoder& e = *s.encoder;
    RecordingOutcome out;
    out.session = s.number;
    out.capped = capped;
    out.dropped = dropped;
    out.folder = recording_folder(s.target);
    const bool began = e.began();
    const bool finished = began && e.finish(time_us);
    out.frames = e.frames();
    out.recorded_us = e.recorded_us();
    out.bytes = e.bytes_written();
    if (finished) {
        CommittedRecording done = commit_recording_file(s.file, s.target);
        out.saved = !done.path.empty();
        out.path = done.path;
        out.error = done.error;
        out.error_number = done.error_number;
    } else {
        discard_recording_file(s.file);
        // A header that could not be written (a full disk) is a failed write, not a recording of nothing.
        const bool wrote = e.frames() > 0 || !e.ok();
        out.error_number = wrote ? e.error_number() : 0;
        out.error =
            wrote ? recording_folder(s.target) + ": " + e.error() : "no picture was shown while recording";
    }
    return out;
}
