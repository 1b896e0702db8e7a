// The input queue both platforms share: pending events in arrival order, plus
// the tracked pointer, buttons and modifier state that events and empty polls
// report.
// Invariants: events leave in the order they came; every reported position is
// clamped to the mouse limits current at the time it is taken; the tracked
// buttons follow the button-change flags of the events taken so far; a fixed
// queue never allocates after construction (a full one drops the new event),
// a growing one allocates only while events are pushed, never in take().
#pragma once

#include <cstdint>
#include <vector>

#include "platform/mouse_limits.h"
#include "platform/platform.h"

namespace platform {

// Which button-change flags belong to which button bit.
struct ButtonFlags {
    int button;
    int down_flag;
    int up_flag;
};
inline constexpr ButtonFlags BUTTON_FLAGS[] = {
    {BUTTON_LEFT, EV_LEFT_DOWN, EV_LEFT_UP},
    {BUTTON_RIGHT, EV_RIGHT_DOWN, EV_RIGHT_UP},
    {BUTTON_MIDDLE, EV_MIDDLE_DOWN, EV_MIDDLE_UP},
};
// The entry of one button bit, or nullptr when it is none of ours.
const ButtonFlags* find_button_flags(int button);

class InputQueue {
  public:
    enum class Growth { FIXED, GROWING };
    InputQueue(int capacity, Growth growth);

    // A new picture size: the limits become the whole picture. The first size
    // puts the pointer in the middle of the picture.
    void set_picture_size(int w, int h);
    void set_limits(int x1, int y1, int x2, int y2);
    const MouseLimits& limits() const { return limits_; }
    bool limits_cover_picture() const;

    // Each returns false when a fixed queue is full and the event was dropped.
    // An event delivered as given (position clamped); pointer and buttons take its values.
    bool push_raw(const InputEvent& ev);
    // A pointer event at picture pixel (x, y), unclamped; flags hold EV_MOTION
    // and/or button changes, from which the buttons follow.
    bool push_mouse(int flags, int x, int y);
    // Plain motion that replaces a plain motion still waiting at the back, so a
    // fast-moving pointer can't crowd keys out of a fixed queue.
    bool push_motion_merged(int x, int y);
    // A key press, reported at the pointer position of the moment it is taken.
    bool push_key(int key, int kbstat);
    void set_kbstat(int kbstat) { kbstat_ = kbstat; }

    int pending() const { return count_; }
    // The time from which the first dtime counts.
    void set_epoch_ms(int64_t now_ms) { last_report_ms_ = now_ms; }
    // Takes the oldest event (true) or, with none, reports flags 0 with the
    // pointer and buttons (false). dtime counts from the last event taken.
    bool take(InputEvent& ev, int64_t now_ms);

    // Pointer position, clamped to the limits, and buttons held.
    int pointer_x() const;
    int pointer_y() const;
    int buttons() const { return buttons_; }

  private:
    enum class Kind : uint8_t { RAW, MOUSE, KEY };
    struct Pending {
        InputEvent ev;
        Kind kind;
    };
    bool push(const Pending& p);
    Pending& back();

    std::vector<Pending> ring_;
    Growth growth_;
    int head_ = 0;
    int count_ = 0;
    int pic_w_ = 0, pic_h_ = 0;
    int pointer_x_ = 0, pointer_y_ = 0;  // unclamped picture pixels
    int buttons_ = 0;
    int kbstat_ = 0;
    MouseLimits limits_{};
    int64_t last_report_ms_ = 0;
};

}  // namespace platform
