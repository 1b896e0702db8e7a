#include "capture/gif_recorder.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "capture/gif_encoder.h"

struct GifRecorder::Session {
    int number = 0;
    bool live = false;  // frames go into the file
    RecordingTarget target;
    int w = 0, h = 0;
    RecordingFile file;
    std::unique_ptr<GifEncoder> encoder;
    int64_t last_time_us = 0;
};

GifRecorder::GifRecorder(int slots, bool wait_when_full, uint64_t size_cap_bytes)
    : wait_when_full_(wait_when_full),
      size_cap_bytes_(size_cap_bytes),
      slots_(static_cast<size_t>(std::max(slots, 1))) {
    free_slots_.reserve(slots_.size());
    for (size_t i = 0; i < slots_.size(); ++i) free_slots_.push_back(static_cast<int>(i));
    worker_ = std::thread([this] { run(); });
}

GifRecorder::~GifRecorder() {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    work_.notify_all();
    worker_.join();
}

int GifRecorder::begin(const RecordingTarget& target, int w, int h) {
    const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h);
    if (slots_.front().pixels.size() < bytes) {
        // Larger pictures than any before: the slots grow once nothing is in them.
        wait_idle();
        for (Slot& slot : slots_) slot.pixels.resize(bytes);
    }
    slot_bytes_ = bytes;
    dropped_ = 0;
    {
        // Queued before its message, which the worker takes it with.
        std::lock_guard lock(mutex_);
        begins_.push_back({target, w, h});
    }
    queue({Kind::BEGIN, -1, 0, 0});
    return ++session_;
}

void GifRecorder::queue(const Message& m) {
    {
        std::unique_lock lock(mutex_);
        room_.wait(lock, [this] { return message_count_ < messages_.size(); });
        messages_[(first_message_ + message_count_++) % messages_.size()] = m;
    }
    work_.notify_one();
}

bool GifRecorder::capture(const uint8_t* pixels, const platform::Rgb* palette, int64_t time_us) {
    int slot = -1;
    {
        std::unique_lock lock(mutex_);
        if (wait_when_full_) room_.wait(lock, [this] { return !free_slots_.empty(); });
        if (free_slots_.empty()) {
            ++dropped_;
            return false;
        }
        slot = free_slots_.back();
        free_slots_.pop_back();
    }
    // The slot is this thread's until it is queued: copied outside the lock.
    Slot& s = slots_[static_cast<size_t>(slot)];
    std::memcpy(s.pixels.data(), pixels, slot_bytes_);
    std::copy(palette, palette + 256, s.palette.begin());
    queue({Kind::FRAME, slot, time_us, 0});
    return true;
}

void GifRecorder::end(int64_t time_us) { queue({Kind::END, -1, time_us, dropped_}); }

void GifRecorder::wait_idle() {
    std::unique_lock lock(mutex_);
    room_.wait(lock, [this] { return message_count_ == 0 && !busy_; });
}

bool GifRecorder::take_outcome(RecordingOutcome& out) {
    std::lock_guard lock(mutex_);
    if (outcomes_.empty()) return false;
    out = std::move(outcomes_.front());
    outcomes_.pop_front();
    return true;
}

void GifRecorder::post(RecordingOutcome outcome) {
    std::lock_guard lock(mutex_);
    outcomes_.push_back(std::move(outcome));
}

void GifRecorder::run() {
    Session session;
    std::unique_lock lock(mutex_);
    for (;;) {
        work_.wait(lock, [this] { return quit_ || message_count_ > 0; });
        if (message_count_ == 0) break;  // quit, with everything handed over done
        const Message m = messages_[first_message_];
        first_message_ = (first_message_ + 1) % messages_.size();
        --message_count_;
        if (m.kind == Kind::BEGIN) {
            Begin& b = begins_.front();
            session.target = std::move(b.target);
            session.w = b.w;
            session.h = b.h;
            begins_.pop_front();
        }
        busy_ = true;
        lock.unlock();
        handle(m, session);
        lock.lock();
        busy_ = false;
        if (m.slot >= 0) free_slots_.push_back(m.slot);
        room_.notify_all();
    }
    lock.unlock();
    // The program ended with a file open: it ends where its last picture ends.
    if (session.live) close_session(session, session.last_time_us, false, 0);
}

void GifRecorder::handle(const Message& m, Session& s) {
    switch (m.kind) {
        case Kind::BEGIN: {
            if (s.live) close_session(s, s.last_time_us, false, 0);  // not ended: ends at its last picture
            ++s.number;
            s.file = open_recording_file(s.target);
            s.encoder = std::make_unique<GifEncoder>();
            s.last_time_us = 0;
            s.live = s.file.fd() >= 0;
            if (!s.live) {
                RecordingOutcome out;
                out.session = s.number;
                out.folder = recording_folder(s.target);
                out.error = s.file.error;
                out.error_number = s.file.error_number;
                post(std::move(out));
            }
            break;
        }
        case Kind::FRAME: {
            if (!s.live) break;
            const Slot& slot = slots_[static_cast<size_t>(m.slot)];
            GifEncoder& e = *s.encoder;
            if (e.frames() == 0 && !e.begin(s.file.fd(), s.w, s.h, slot.palette.data())) {
                close_session(s, m.time_us, false, 0);
                break;
            }
            e.add_frame(slot.pixels.data(), slot.palette.data(), m.time_us);
            s.last_time_us = m.time_us;
            if (!e.ok() || e.bytes_written() >= size_cap_bytes_) close_session(s, m.time_us, e.ok(), 0);
            break;
        }
        case Kind::END: {
            if (s.live) close_session(s, std::max(s.last_time_us, m.time_us), false, m.dropped);
            break;
        }
    }
}

void GifRecorder::close_session(Session& s, int64_t time_us, bool capped, int dropped) {
    s.live = false;
    GifEncoder& e = *s.encoder;
    RecordingOutcome out;
    out.session = s.number;
    out.capped = capped;
    out.dropped = dropped;
    out.folder = recording_folder(s.target);
    out.frames = e.frames();
    const bool began = e.frames() > 0;
    const bool finished = began && e.finish(time_us);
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
        const bool wrote = began || !e.ok();
        out.error_number = wrote ? e.error_number() : 0;
        out.error =
            wrote ? recording_folder(s.target) + ": " + e.error() : "no picture was shown while recording";
    }
    post(std::move(out));
}
