// HeadlessPlatform: the platform without a window, for tests, tools and
// benchmarks. Input comes from a script (push_* and mouse_*), the picture is
// kept for reading back, and the clock is virtual.
//
// Invariants: the same calls give the same results every run. The virtual
// clock (microsecond resolution) moves only by sleep_ms() and by the poll cost
// charged on every poll(); wall_seconds() is a fixed base plus that clock.
// Closing: request_close() before close_requested() was ever called stands for
// the moment a real window would end the process; the headless one keeps
// running, sets closed_before_armed(), and reports 27 like an armed close, so
// a scripted run still comes to its end.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/close_latch.h"
#include "platform/input_queue.h"
#include "platform/platform.h"

namespace platform {

class HeadlessPlatform final : public Platform {
  public:
    // 2001-09-09 01:46:40 UTC: any fixed instant will do.
    static constexpr int64_t DEFAULT_WALL_BASE_SECONDS = 1000000000;

    explicit HeadlessPlatform(uint64_t start_clock_ms = 0);

    bool set_window(int w, int h, const std::string& title) override;
    void set_title(const std::string& title) override;
    void present(const uint8_t* pixels, int w, int h, int pitch, const Rgb* palette256) override;
    bool poll(InputEvent& ev) override;
    void set_mouse_limits(int x1, int y1, int x2, int y2) override;
    void show_cursor(bool on) override;
    void set_cursor_colours(Rgb fg, Rgb bg) override;
    void sleep_ms(int ms) override;
    uint64_t clock_ms() override;
    int64_t clock_us() override { return clock_us_; }
    int64_t wall_seconds() override;
    int close_requested() override;
    std::string error() const override;
    bool picture_visible() override { return picture_visible_; }
    // Moves the virtual clock by timeout_ms: nothing on a script's desktop ends a wait early.
    void wait_for_events(int timeout_ms) override;

    // ---- script side ----
    // Delivered as given (position clamped, dtime filled in); the pointer and
    // buttons take the event's values.
    void push_event(const InputEvent& ev);
    void push_key(int key);
    // A file dropped on the window, for take_dropped_file.
    void drop_file(const std::string& path) { dropped_files_.push_back(path); }
    bool take_dropped_file(std::string& path) override {
        if (dropped_files_.empty()) return false;
        path = dropped_files_.front();
        dropped_files_.erase(dropped_files_.begin());
        return true;
    }
    // Each character as the key of its CP437 code; characters without one are skipped.
    void push_text(std::string_view utf8);
    void mouse_move(int x, int y);
    // button is one BUTTON_* bit; anything else is ignored.
    void mouse_press(int button, int x, int y);
    void mouse_release(int button, int x, int y);
    void request_close();
    // The window minimised or hidden (false), or shown again.
    void set_picture_visible(bool visible) { picture_visible_ = visible; }

    void set_clock_ms(uint64_t ms) { clock_us_ = static_cast<int64_t>(ms) * 1000; }
    void set_poll_cost_ms(double ms);
    void set_wall_base_seconds(int64_t seconds) { wall_base_seconds_ = seconds; }

    // ---- observations ----
    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& title() const { return title_; }
    // The last presented picture, packed rows of picture_width() indices.
    const std::vector<uint8_t>& picture() const { return picture_; }
    int picture_width() const { return picture_w_; }
    int picture_height() const { return picture_h_; }
    // Index at (x, y) of the last picture; -1 outside it.
    int picture_index(int x, int y) const;
    const std::array<Rgb, 256>& palette() const { return palette_; }
    int present_count() const { return present_count_; }
    int wait_count() const { return wait_count_; }
    const MouseLimits& mouse_limits() const { return input_.limits(); }
    bool cursor_visible() const { return cursor_visible_; }
    Rgb cursor_fg() const { return cursor_fg_; }
    Rgb cursor_bg() const { return cursor_bg_; }
    int pending_events() const { return input_.pending(); }
    bool closed_before_armed() const { return closed_before_armed_; }

  private:
    std::vector<std::string> dropped_files_;
    InputQueue input_;
    CloseLatch close_;
    bool closed_before_armed_ = false;
    int64_t clock_us_ = 0;
    int64_t poll_cost_us_ = 0;
    int64_t wall_base_seconds_ = DEFAULT_WALL_BASE_SECONDS;
    int width_ = 0, height_ = 0;
    std::string title_;
    std::string error_;
    std::vector<uint8_t> picture_;
    int picture_w_ = 0, picture_h_ = 0;
    std::array<Rgb, 256> palette_{};
    int present_count_ = 0;
    int wait_count_ = 0;
    bool picture_visible_ = true;
    bool cursor_visible_ = true;
    Rgb cursor_fg_{255, 160, 0};
    Rgb cursor_bg_{0, 0, 0};
};

}  // namespace platform
