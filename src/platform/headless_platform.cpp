/*
 * Runs the platform interface on memory alone. Script calls put events into the shared input
 * queue, and poll() takes them out again, stamped from one microsecond counter that sleeping,
 * waiting and the poll cost also advance. Presenting copies the picture and its palette, so the
 * observers read a snapshot and not the caller's buffer.
 */
#include "platform/headless_platform.h"

#include <cmath>
#include <cstring>

#include "platform/cp437_keys.h"
#include "platform/window_size.h"

namespace platform {

namespace {
// Large enough for a scripted session pushed at once; it grows if not.
constexpr int SCRIPT_QUEUE_CAPACITY = 1024;
}  // namespace

HeadlessPlatform::HeadlessPlatform(uint64_t start_clock_ms)
    : input_(SCRIPT_QUEUE_CAPACITY, InputQueue::Growth::GROWING),
      clock_us_(static_cast<int64_t>(start_clock_ms) * 1000) {
    // Without this the first dtime would count from 0: with a start clock of 5000 ms, an event
    // taken at once would report 5000 instead of 0.
    input_.set_epoch_ms(static_cast<int64_t>(start_clock_ms));
}

bool HeadlessPlatform::set_window(int w, int h, const std::string& title) {
    // A refused size returns before anything else is stored, so the earlier size, title and mouse
    // limits stay in force.
    error_ = window_size_problem(w, h);
    if (!error_.empty()) return false;
    width_ = w;
    height_ = h;
    title_ = title;
    input_.set_picture_size(w, h);
    return true;
}

void HeadlessPlatform::set_title(const std::string& title) { title_ = title; }

void HeadlessPlatform::present(const uint8_t* pixels, int w, int h, int pitch, const Rgb* palette256) {
    if (pixels == nullptr || palette256 == nullptr || w <= 0 || h <= 0 || pitch < w) return;
    // resize() to the size of last time keeps the buffer: presenting allocates once.
    picture_.resize(static_cast<std::size_t>(w) * h);
    // Copies row by row because the source rows may be padded: with w 320 and pitch 384, the last
    // 64 bytes of each row are left out.
    for (int y = 0; y < h; ++y)
        std::memcpy(&picture_[static_cast<std::size_t>(y) * w], pixels + y * pitch, w);
    picture_w_ = w;
    picture_h_ = h;
    std::memcpy(palette_.data(), palette256, sizeof(Rgb) * palette_.size());
    ++present_count_;
}

int HeadlessPlatform::picture_index(int x, int y) const {
    if (x < 0 || y < 0 || x >= picture_w_ || y >= picture_h_) return -1;
    return picture_[static_cast<std::size_t>(y) * picture_w_ + x];
}

bool HeadlessPlatform::poll(InputEvent& ev) {
    // Charged before the take, and on empty polls too, so an event's dtime includes the cost.
    // Fractions add up in microseconds: at 0.4 ms a poll, clock_ms() first moves on the third.
    clock_us_ += poll_cost_us_;
    return input_.take(ev, static_cast<int64_t>(clock_ms()));
}

void HeadlessPlatform::set_mouse_limits(int x1, int y1, int x2, int y2) { input_.set_limits(x1, y1, x2, y2); }

void HeadlessPlatform::show_cursor(bool on) { cursor_visible_ = on; }

void HeadlessPlatform::set_cursor_colours(Rgb fg, Rgb bg) {
    cursor_fg_ = fg;
    cursor_bg_ = bg;
}

void HeadlessPlatform::sleep_ms(int ms) {
    if (ms > 0) clock_us_ += int64_t{ms} * 1000;
}

void HeadlessPlatform::wait_for_events(int timeout_ms) {
    // Counts calls, even those whose timeout is zero or negative and leaves the clock alone.
    ++wait_count_;
    sleep_ms(timeout_ms);
}

uint64_t HeadlessPlatform::clock_ms() { return static_cast<uint64_t>(clock_us_ / 1000); }

int64_t HeadlessPlatform::wall_seconds() { return wall_base_seconds_ + clock_us_ / 1000000; }

int HeadlessPlatform::close_requested() { return close_.query(); }

std::string HeadlessPlatform::error() const { return error_; }

void HeadlessPlatform::push_event(const InputEvent& ev) { input_.push_raw(ev); }

void HeadlessPlatform::push_key(int key) { input_.push_key(key, 0); }

void HeadlessPlatform::push_text(std::string_view utf8) {
    while (!utf8.empty()) {
        std::size_t used = 0;
        const int code = cp437_from_utf8_char(utf8, used);
        // Malformed bytes and control characters give -1, so a line break in the text pushes
        // nothing; Return has to come through push_key().
        if (code >= 0) input_.push_key(code, 0);
        utf8.remove_prefix(used);
    }
}

void HeadlessPlatform::mouse_move(int x, int y) { input_.push_mouse(EV_MOTION, x, y); }

void HeadlessPlatform::mouse_press(int button, int x, int y) {
    if (const ButtonFlags* entry = find_button_flags(button)) input_.push_mouse(entry->down_flag, x, y);
}

void HeadlessPlatform::mouse_release(int button, int x, int y) {
    if (const ButtonFlags* entry = find_button_flags(button)) input_.push_mouse(entry->up_flag, x, y);
}

void HeadlessPlatform::request_close() {
    // The flag is never cleared, so it still tells of an early close after the latch has been
    // armed.
    if (close_.request()) closed_before_armed_ = true;
}

void HeadlessPlatform::set_poll_cost_ms(double ms) {
    // NaN, infinite, zero and negative costs all become 0, so polling can't turn the clock back;
    // 0.25 ms becomes 250 microseconds.
    poll_cost_us_ = (std::isfinite(ms) && ms > 0) ? std::llround(ms * 1000.0) : 0;
}

}  // namespace platform
