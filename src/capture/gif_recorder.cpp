// The desktop's recorder: a worker thread encodes the pictures of a bounded
// pool of slots.
#include "capture/gif_recorder.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

struct GifRecorder::Impl {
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

    Impl(int slots, bool wait_when_full, uint64_t size_cap_bytes);
    ~Impl();
    void queue(const Message& m);
    void run();
    void handle(const Message& m, GifSession& s);
    void post(RecordingOutcome outcome);
    void wait_idle();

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

GifRecorder::Impl::Impl(int slots, bool wait_when_full, uint64_t size_cap_bytes)
    : wait_when_full_(wait_when_full),
      size_cap_bytes_(size_cap_bytes),
      slots_(static_cast<size_t>(std::max(slots, 1))) {
    free_slots_.reserve(slots_.size());
    for (size_t i = 0; i < slots_.size(); ++i) free_slots_.push_back(static_cast<int>(i));
    worker_ = std::thread([this] { run(); });
}

GifRecorder::Impl::~Impl() {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    work_.notify_all();
    worker_.join();
}

GifRecorder::GifRecorder(int slots, bool wait_when_full, uint64_t size_cap_bytes)
    : impl_(std::make_unique<Impl>(slots, wait_when_full, size_cap_bytes)) {}

GifRecorder::~GifRecorder() = default;

int GifRecorder::begin(const RecordingTarget& target, int w, int h) {
    Impl& r = *impl_;
    const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h);
    if (r.slots_.front().pixels.size() < bytes) {
        // Larger pictures than any before: the slots grow once nothing is in them.
        r.wait_idle();
        for (Impl::Slot& slot : r.slots_) slot.pixels.resize(bytes);
    }
    r.slot_bytes_ = bytes;
    r.dropped_ = 0;
    {
        // Queued before its message, which the worker takes it with.
        std::lock_guard lock(r.mutex_);
        r.begins_.push_back({target, w, h});
    }
    r.queue({Impl::Kind::BEGIN, -1, 0, 0});
    return ++r.session_;
}

void GifRecorder::Impl::queue(const Message& m) {
    {
        std::unique_lock lock(mutex_);
        room_.wait(lock, [this] { return message_count_ < messages_.size(); });
        messages_[(first_message_ + message_count_++) % messages_.size()] = m;
    }
    work_.notify_one();
}

bool GifRecorder::capture(const uint8_t* pixels, const platform::Rgb* palette, int64_t time_us) {
    Impl& r = *impl_;
    int slot = -1;
    {
        std::unique_lock lock(r.mutex_);
        if (r.wait_when_full_) r.room_.wait(lock, [&r] { return !r.free_slots_.empty(); });
        if (r.free_slots_.empty()) {
            ++r.dropped_;
            return false;
        }
        slot = r.free_slots_.back();
        r.free_slots_.pop_back();
    }
    // The slot is this thread's until it is queued: copied outside the lock.
    Impl::Slot& s = r.slots_[static_cast<size_t>(slot)];
    std::memcpy(s.pixels.data(), pixels, r.slot_bytes_);
    std::copy(palette, palette + 256, s.palette.begin());
    r.queue({Impl::Kind::FRAME, slot, time_us, 0});
    return true;
}

void GifRecorder::end(int64_t time_us) { impl_->queue({Impl::Kind::END, -1, time_us, impl_->dropped_}); }

void GifRecorder::work_for(int64_t) {}  // the worker encodes

void GifRecorder::Impl::wait_idle() {
    std::unique_lock lock(mutex_);
    room_.wait(lock, [this] { return message_count_ == 0 && !busy_; });
}

void GifRecorder::wait_idle() { impl_->wait_idle(); }

bool GifRecorder::take_outcome(RecordingOutcome& out) {
    std::lock_guard lock(impl_->mutex_);
    if (impl_->outcomes_.empty()) return false;
    out = std::move(impl_->outcomes_.front());
    impl_->outcomes_.pop_front();
    return true;
}

void GifRecorder::Impl::post(RecordingOutcome outcome) {
    std::lock_guard lock(mutex_);
    outcomes_.push_back(std::move(outcome));
}

void GifRecorder::Impl::run() {
    GifSession session;
    Begin begin;
    std::unique_lock lock(mutex_);
    for (;;) {
        work_.wait(lock, [this] { return quit_ || message_count_ > 0; });
        if (message_count_ == 0) break;  // quit, with everything handed over done
        const Message m = messages_[first_message_];
        first_message_ = (first_message_ + 1) % messages_.size();
        --message_count_;
        if (m.kind == Kind::BEGIN) {
            begin = std::move(begins_.front());
            begins_.pop_front();
        }
        busy_ = true;
        lock.unlock();
        if (m.kind == Kind::BEGIN) {
            // Not ended: ends at its last picture.
            if (session.live) post(close_gif_session(session, session.last_time_us, false, 0));
            RecordingOutcome failed;
            if (!open_gif_session(session, begin.target, begin.w, begin.h, failed)) post(std::move(failed));
        } else {
            handle(m, session);
        }
        lock.lock();
        busy_ = false;
        if (m.slot >= 0) free_slots_.push_back(m.slot);
        room_.notify_all();
    }
    lock.unlock();
    // The program ended with a file open: it ends where its last picture ends.
    if (session.live) post(close_gif_session(session, session.last_time_us, false, 0));
}

void GifRecorder::Impl::handle(const Message& m, GifSession& s) {
    if (!s.live) return;
    if (m.kind == Kind::END) {
        post(close_gif_session(s, std::max(s.last_time_us, m.time_us), false, m.dropped));
        return;
    }
    const Slot& slot = slots_[static_cast<size_t>(m.slot)];
    RecordingOutcome ended;
    if (!gif_session_frame(s, slot.pixels.data(), slot.palette.data(), m.time_us, false, size_cap_bytes_,
                           ended))
        post(std::move(ended));
}
