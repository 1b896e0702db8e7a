// The window, input and clock services the drawing library stands on.
//
// One interface with three implementations: SdlPlatform (a real window),
// WebPlatform (a browser canvas) and HeadlessPlatform (scripted input, virtual
// clock; for tests, tools, benchmarks).
// The picture handed to present() is 8-bit palette-indexed; the platform owns the
// conversion to whatever the display wants. Nothing here knows the program.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

struct Rgb {
    uint8_t r, g, b;
};

// Event flag bits (same meaning as the drawing library's mouse-event flags).
constexpr int EV_MOTION = 0x01;
constexpr int EV_LEFT_DOWN = 0x02;
constexpr int EV_LEFT_UP = 0x04;
constexpr int EV_RIGHT_DOWN = 0x08;
constexpr int EV_RIGHT_UP = 0x10;
constexpr int EV_MIDDLE_DOWN = 0x20;
constexpr int EV_MIDDLE_UP = 0x40;
constexpr int EV_KEYPRESS = 0x80;
// Button bits.
constexpr int BUTTON_LEFT = 0x01;
constexpr int BUTTON_RIGHT = 0x02;
constexpr int BUTTON_MIDDLE = 0x04;

// kbstat bits: the PC keyboard status byte.
constexpr int KBSTAT_RIGHT_SHIFT = 0x01;
constexpr int KBSTAT_LEFT_SHIFT = 0x02;
constexpr int KBSTAT_CTRL = 0x04;
constexpr int KBSTAT_ALT = 0x08;
constexpr int KBSTAT_NUM_LOCK = 0x20;
constexpr int KBSTAT_CAPS_LOCK = 0x40;

// Key codes: a printable key is its character code (CP437 byte); others are
// 0x100 + PC scan code.
constexpr int KEY_ESC = 27;
constexpr int KEY_RETURN = 13;
constexpr int KEY_BACKSPACE = 8;
constexpr int KEY_SPACE = 32;
constexpr int KEY_F1 = 0x13B;
constexpr int KEY_F2 = 0x13C;
constexpr int KEY_F3 = 0x13D;
constexpr int KEY_F4 = 0x13E;
constexpr int KEY_F5 = 0x13F;
constexpr int KEY_F6 = 0x140;
constexpr int KEY_UP = 0x148;
constexpr int KEY_PGUP = 0x149;
constexpr int KEY_LEFT = 0x14B;
constexpr int KEY_RIGHT = 0x14D;
constexpr int KEY_DOWN = 0x150;
constexpr int KEY_PGDN = 0x151;
// The screenshot key, PrintScreen or F8: above every PC scan code, so no command
// can ever have it; the main loop takes it for a screenshot before the
// dispatcher sees the key.
constexpr int KEY_PRINT_SCREEN = 0x1000;
// The recording key, F9, above the scan codes for the same reason: it starts and
// stops a recording wherever the program polls, and no command ever sees it.
constexpr int KEY_RECORD = 0x1001;
// Ctrl+S, saving the scene: the main loop takes it before any command, like the
// screenshot key, so that S and s keep their commands.
constexpr int KEY_SAVE_SCENE = 0x1002;
// Keys that act once a press: a held screenshot or recording key would otherwise
// save or toggle at every auto-repeat. Both platforms drop their repeats.
inline bool acts_once_a_press(int key) {
    return key == KEY_PRINT_SCREEN || key == KEY_RECORD || key == KEY_SAVE_SCENE;
}

struct InputEvent {
    int flags = 0;     // EV_* bits; 0 when nothing was queued
    int x = 0, y = 0;  // pointer position, picture pixels, clamped to the mouse limits
    int buttons = 0;   // BUTTON_* bits held after this event
    int key = 0;       // key code when flags has EV_KEYPRESS
    int kbstat = 0;    // modifier state, KBSTAT_* bits
    int dtime = 0;     // ms since the previous reported event
};

class Platform {
  public:
    virtual ~Platform() = default;

    // Opens the window (first call) or resizes it to w x h picture pixels.
    // Returns false with a message in error() when no window can be had.
    virtual bool set_window(int w, int h, const std::string& title) = 0;
    virtual void set_title(const std::string& title) = 0;
    // Shows a w x h picture of palette indices (pitch bytes per row) through the palette.
    virtual void present(const uint8_t* pixels, int w, int h, int pitch, const Rgb* palette256) = 0;
    // A step of the program's loop begins: a platform that asks the desktop for
    // news asks it at most once from here until the next step or wait, however
    // often the step polls, presents or checks for a close request.
    virtual void begin_step() {}
    // Takes one queued event without waiting. With none queued: flags 0 and the
    // current pointer position and buttons. Returns true when an event was taken.
    virtual bool poll(InputEvent& ev) = 0;
    // Limits of the coordinates the program reads, inclusive picture coordinates:
    // reported positions are clamped to them; the desktop pointer is never held.
    virtual void set_mouse_limits(int x1, int y1, int x2, int y2) = 0;
    virtual void show_cursor(bool on) = 0;
    virtual void set_cursor_colours(Rgb fg, Rgb bg) = 0;
    virtual void sleep_ms(int ms) = 0;
    // Monotonic process clock in ms; never CPU time.
    virtual uint64_t clock_ms() = 0;
    // The same clock in microseconds, for deadlines finer than a millisecond
    // (the frame pacing). A platform without a finer clock gives ms x 1000.
    virtual int64_t clock_us() { return static_cast<int64_t>(clock_ms()) * 1000; }
    // Wall clock, whole seconds.
    virtual int64_t wall_seconds() = 0;
    // 0 until the user asks the window to close, 27 from then on.
    // The first call arms it; before that a close request ends the process.
    virtual int close_requested() = 0;
    virtual std::string error() const = 0;
    // False while nobody can see the picture (the window minimised or hidden):
    // the main loop then draws and presents nothing and waits instead. A
    // platform that cannot tell is always seen.
    virtual bool picture_visible() { return true; }
    // Waits until the desktop has something for the window (an event, a change
    // of its visibility) or timeout_ms have passed; what came is queued as by poll().
    virtual void wait_for_events(int timeout_ms) { sleep_ms(timeout_ms); }
    // Hands a picture (as present() takes it) to the user as a file named
    // file_name in the platform's own way: a browser downloads it. False where
    // the platform has no such way; the caller then writes the file itself.
    virtual bool offer_picture(const uint8_t* /*pixels*/, int /*w*/, int /*h*/, int /*pitch*/,
                               const Rgb* /*palette256*/, const std::string& /*file_name*/) {
        return false;
    }
    // Hands a text file (a saved scene) to the user in the platform's own way,
    // as offer_picture does; false where the caller writes the file itself.
    virtual bool offer_text_file(const std::string& /*text*/, const std::string& /*file_name*/) {
        return false;
    }
    // Hands a finished file (a recording) at path to the user as file_name of
    // type mime in the platform's own way: a browser downloads it and removes
    // the file. True when it did; false with *why* empty where the platform has
    // no such way (the file stays where it is), or with why it failed.
    virtual bool offer_file(const std::string& /*path*/, const std::string& /*file_name*/,
                            const char* /*mime*/, std::string& /*why*/) {
        return false;
    }
    // The path of a file the user dropped on the window, oldest first; false
    // when none is waiting.
    virtual bool take_dropped_file(std::string& /*path*/) { return false; }
};

}  // namespace platform
