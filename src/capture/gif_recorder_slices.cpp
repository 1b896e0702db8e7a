// The browser's recorder: no threads, so the pictures wait in the encoder's
// queue and are encoded in the slices of time the main loop hands over.
#include <algorithm>
#include <chrono>
#include <deque>

#include "capture/gif_recorder.h"

namespace {

// Work between two looks at the clock: well under a millisecond of coding.
constexpr int64_t SLICE_UNITS = 16384;

int64_t now_us() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

struct GifRecorder::Impl {
    Impl(int slot_count, bool wait, uint64_t cap)
        : slots(static_cast<size_t>(std::max(slot_count, 1))), wait_when_full(wait), size_cap_bytes(cap) {}
    const size_t slots;
    const bool wait_when_full;
    const uint64_t size_cap_bytes;
    GifSession session;
    int dropped = 0;      // in the current file
    bool ending = false;  // end() came: the file ends once its pictures are encoded
    int64_t end_us = 0;
    int end_dropped = 0;
    std::deque<RecordingOutcome> outcomes;

    // Encodes for budget units; true when nothing is left to do.
    bool step(int64_t budget) {
        RecordingOutcome ended;
        bool closed = false;
        const bool caught_up = gif_session_work(session, budget, size_cap_bytes, ended, closed);
        if (closed) {
            outcomes.push_back(std::move(ended));
            ending = false;
            return true;
        }
        if (!caught_up) return false;
        if (ending) {
            ending = false;
            if (session.live)
                outcomes.push_back(
                    close_gif_session(session, std::max(session.last_time_us, end_us), false, end_dropped));
        }
        return true;
    }
    void finish_all() {
        while (!step(INT64_MAX)) {
        }
    }
};

GifRecorder::GifRecorder(int slots, bool wait_when_full, uint64_t size_cap_bytes)
    : impl_(std::make_unique<Impl>(slots, wait_when_full, size_cap_bytes)) {}

GifRecorder::~GifRecorder() {
    impl_->finish_all();
    // Ended with a file open: it ends where its last picture ends.
    if (impl_->session.live) close_gif_session(impl_->session, impl_->session.last_time_us, false, 0);
}

int GifRecorder::begin(const RecordingTarget& target, int w, int h) {
    Impl& r = *impl_;
    r.finish_all();
    // Not ended: ends at its last picture.
    if (r.session.live) r.outcomes.push_back(close_gif_session(r.session, r.session.last_time_us, false, 0));
    r.dropped = 0;
    RecordingOutcome failed;
    if (!open_gif_session(r.session, target, w, h, failed)) r.outcomes.push_back(std::move(failed));
    return r.session.number;
}

bool GifRecorder::capture(const uint8_t* pixels, const platform::Rgb* palette, int64_t time_us) {
    Impl& r = *impl_;
    if (!r.session.live || r.ending) return true;  // as pictures handed to a file that has ended
    if (r.session.encoder->queued() >= r.slots) {
        if (!r.wait_when_full) {
            ++r.dropped;
            return false;
        }
        while (r.session.live && r.session.encoder->queued() >= r.slots) r.step(SLICE_UNITS);
        if (!r.session.live) return true;
    }
    RecordingOutcome ended;
    if (!gif_session_frame(r.session, pixels, palette, time_us, true, r.size_cap_bytes, ended))
        r.outcomes.push_back(std::move(ended));
    return true;
}

void GifRecorder::end(int64_t time_us) {
    Impl& r = *impl_;
    if (!r.session.live) return;
    r.ending = true;
    r.end_us = time_us;
    r.end_dropped = r.dropped;
}

void GifRecorder::work_for(int64_t budget_us) {
    const int64_t until = now_us() + budget_us;
    while (!impl_->step(SLICE_UNITS) && now_us() < until) {
    }
}

void GifRecorder::wait_idle() { impl_->finish_all(); }

bool GifRecorder::take_outcome(RecordingOutcome& out) {
    if (impl_->outcomes.empty()) return false;
    out = std::move(impl_->outcomes.front());
    impl_->outcomes.pop_front();
    return true;
}
