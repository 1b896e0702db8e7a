/*
 * Keeps pending events in a ring buffer, each tagged with the way it was pushed. take() removes
 * the oldest and uses the tag to decide which fields update the tracked pointer and buttons and
 * which are filled in from them. Positions are stored unclamped and clamped only when reported.
 */
#include "platform/input_queue.h"

#include <algorithm>

namespace platform {

const ButtonFlags* find_button_flags(int button) {
    for (const ButtonFlags& entry : BUTTON_FLAGS)
        if (entry.button == button) return &entry;
    return nullptr;
}

// At least one slot, so the modulo by the ring size is defined and doubling really grows it.
InputQueue::InputQueue(int capacity, Growth growth)
    : ring_(static_cast<std::size_t>(std::max(capacity, 1))), growth_(growth) {}

void InputQueue::set_picture_size(int w, int h) {
    // Tests the old size, so it must run before the new one is stored; later sizes leave the
    // pointer where it is.
    if (pic_w_ <= 0 || pic_h_ <= 0) {
        pointer_x_ = w / 2;
        pointer_y_ = h / 2;
    }
    pic_w_ = w;
    pic_h_ = h;
    limits_ = make_mouse_limits(0, 0, w - 1, h - 1, w, h);
}

void InputQueue::set_limits(int x1, int y1, int x2, int y2) {
    limits_ = make_mouse_limits(x1, y1, x2, y2, pic_w_, pic_h_);
}

bool InputQueue::limits_cover_picture() const {
    return limits_.x1 <= 0 && limits_.y1 <= 0 && limits_.x2 >= pic_w_ - 1 && limits_.y2 >= pic_h_ - 1;
}

bool InputQueue::push(const Pending& p) {
    const int capacity = static_cast<int>(ring_.size());
    if (count_ == capacity) {
        if (growth_ == Growth::FIXED) return false;
        // Unrolls the ring so the oldest event lands in slot 0: with capacity 4 and head 3, slots
        // 3, 0, 1, 2 become 0, 1, 2, 3.
        std::vector<Pending> bigger(ring_.size() * 2);
        for (int i = 0; i < count_; ++i) bigger[i] = ring_[(head_ + i) % capacity];
        ring_.swap(bigger);
        head_ = 0;
    }
    ring_[(head_ + count_) % ring_.size()] = p;
    ++count_;
    return true;
}

// Needs count_ > 0.
InputQueue::Pending& InputQueue::back() { return ring_[(head_ + count_ - 1) % ring_.size()]; }

bool InputQueue::push_raw(const InputEvent& ev) { return push({ev, Kind::RAW}); }

bool InputQueue::push_mouse(int flags, int x, int y) {
    InputEvent ev;
    ev.flags = flags;
    ev.x = x;
    ev.y = y;
    return push({ev, Kind::MOUSE});
}

bool InputQueue::push_motion_merged(int x, int y) {
    // Only the newest entry is merged, so motion never moves across a key or button change queued
    // in between.
    if (count_ > 0 && back().kind == Kind::MOUSE && back().ev.flags == EV_MOTION) {
        back().ev.x = x;
        back().ev.y = y;
        return true;
    }
    return push_mouse(EV_MOTION, x, y);
}

bool InputQueue::push_key(int key, int kbstat) {
    InputEvent ev;
    ev.flags = EV_KEYPRESS;
    ev.key = key;
    ev.kbstat = kbstat;
    return push({ev, Kind::KEY});
}

int InputQueue::pointer_x() const { return std::clamp(pointer_x_, limits_.x1, limits_.x2); }
int InputQueue::pointer_y() const { return std::clamp(pointer_y_, limits_.y1, limits_.y2); }

bool InputQueue::take(InputEvent& ev, int64_t now_ms) {
    // last_report_ms_ stays untouched here, so dtime keeps growing over empty polls until an event
    // is taken.
    if (count_ == 0) {
        ev = InputEvent{};
        ev.x = pointer_x();
        ev.y = pointer_y();
        ev.buttons = buttons_;
        ev.kbstat = kbstat_;
        ev.dtime = static_cast<int>(now_ms - last_report_ms_);
        return false;
    }
    Pending p = ring_[head_];
    head_ = (head_ + 1) % static_cast<int>(ring_.size());
    --count_;
    ev = p.ev;
    switch (p.kind) {
        case Kind::RAW:
            // Stores the position before the clamp below, so widening the limits later brings the
            // true position back.
            pointer_x_ = ev.x;
            pointer_y_ = ev.y;
            buttons_ = ev.buttons;
            break;
        case Kind::MOUSE:
            pointer_x_ = ev.x;
            pointer_y_ = ev.y;
            for (const ButtonFlags& entry : BUTTON_FLAGS) {
                if (ev.flags & entry.down_flag) buttons_ |= entry.button;
                if (ev.flags & entry.up_flag) buttons_ &= ~entry.button;
            }
            ev.buttons = buttons_;
            ev.kbstat = kbstat_;
            break;
        // A key keeps the kbstat it was pushed with; only the buttons come from the tracked state.
        case Kind::KEY: ev.buttons = buttons_; break;
    }
    ev.x = pointer_x();
    ev.y = pointer_y();
    ev.dtime = static_cast<int>(now_ms - last_report_ms_);
    last_report_ms_ = now_ms;
    return true;
}

}  // namespace platform
