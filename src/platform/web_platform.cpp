#include "platform/web_platform.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <deque>
#include <string>
#include <vector>

#include "platform/arrow_cursor.h"
#include "platform/changed_rows.h"
#include "platform/close_latch.h"
#include "platform/input_queue.h"
#include "platform/picture_fit.h"
#include "platform/web_display.h"
#include "platform/web_input_map.h"
#include "platform/window_size.h"

namespace {

// Files the page has handed over, oldest first (one page, one queue).
std::deque<std::string>& dropped_files() {
    static std::deque<std::string> files;
    return files;
}

}  // namespace

// ---- the page side ----------------------------------------------------------
// In web/page_platform.js, a --js-library of the browser build.
extern "C" {
void kelpra_web_init();
void kelpra_web_set_title(const char* title);
// The pointer over the canvas: hidden, or an arrow of w x h ARGB pixels.
void kelpra_web_set_cursor(int visible, const uint32_t* argb, int w, int h);
int kelpra_web_hidden();
// A w x h RGBA picture as a PNG download named name. The page hears of it
// (onPicture) or of why it failed (onPictureFailed, "" when the browser gave
// no PNG).
void kelpra_web_download(const uint32_t* rgba, int w, int h, const char* name);
// A text file (a scene) as a download named name.
void kelpra_web_download_text(const char* text, const char* name);
// A file of the program's own file system (a finished recording) as a
// download named name; the file is removed either way. 1 when downloaded, else
// 0 with the browser's reason in why.
int kelpra_web_download_file(const char* path, const char* name, const char* mime, char* why, int why_size);
void kelpra_web_ended(int status);
// The page's loop: the next call of kelpra_web_tick in ms milliseconds, or
// (0) as soon as what is waiting (input, painting) has run. A timer is set
// from a message task, not from the timer that woke us: browsers stretch
// timers nested five deep to 4 ms at least, which would make every short wait 4 ms.
void kelpra_web_schedule(int ms);
}

namespace platform {

namespace {

// Room for the events of many frames; plain motion is merged.
constexpr int EVENT_QUEUE_CAPACITY = 256;
// Steps that ask for no wait still give the page the thread this often, so
// input comes in and the picture is painted.
constexpr double YIELD_EVERY_MS = 8.0;
// The largest cursor Chromium shows is 128 x 128 CSS pixels.
constexpr int MAX_CURSOR_SCALE = 6;

// RGBA bytes in memory order as one little-endian word.
uint32_t rgba_word(Rgb c) { return 0xFF000000u | uint32_t(c.b) << 16 | uint32_t(c.g) << 8 | uint32_t(c.r); }

// The colour table of a palette of 256 colours, as those words.
void fill_rgba_table(const Rgb* palette256, std::array<uint32_t, 256>& lut) {
    for (int i = 0; i < 256; ++i) lut[i] = rgba_word(palette256[i]);
}

class WebPlatform final : public Platform {
  public:
    WebPlatform() : input_(EVENT_QUEUE_CAPACITY, InputQueue::Growth::FIXED), start_ms_(emscripten_get_now()) {
        kelpra_web_init();
        kelpra_display_init();
        const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
        emscripten_set_keydown_callback(window, this, EM_TRUE, &WebPlatform::on_key_down);
        emscripten_set_mousedown_callback(window, this, EM_FALSE, &WebPlatform::on_mouse);
        emscripten_set_mouseup_callback(window, this, EM_FALSE, &WebPlatform::on_mouse);
        emscripten_set_mousemove_callback(window, this, EM_FALSE, &WebPlatform::on_mouse);
    }
    ~WebPlatform() override {
        const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
        emscripten_set_keydown_callback(window, nullptr, EM_TRUE, nullptr);
        emscripten_set_mousedown_callback(window, nullptr, EM_FALSE, nullptr);
        emscripten_set_mouseup_callback(window, nullptr, EM_FALSE, nullptr);
        emscripten_set_mousemove_callback(window, nullptr, EM_FALSE, nullptr);
    }
    WebPlatform(const WebPlatform&) = delete;
    WebPlatform& operator=(const WebPlatform&) = delete;

    bool set_window(int w, int h, const std::string& title) override {
        error_ = window_size_problem(w, h);
        if (!error_.empty()) return false;
        pic_w_ = w;
        pic_h_ = h;
        set_title(title);
        input_.set_picture_size(w, h);
        changed_rows_.invalidate();
        refit();
        return true;
    }
    void set_title(const std::string& title) override { kelpra_web_set_title(title.c_str()); }
    void present(const uint8_t* pixels, int w, int h, int pitch, const Rgb* palette256) override;
    bool poll(InputEvent& ev) override { return input_.take(ev, static_cast<int64_t>(clock_ms())); }
    void set_mouse_limits(int x1, int y1, int x2, int y2) override { input_.set_limits(x1, y1, x2, y2); }
    void show_cursor(bool on) override {
        cursor_visible_ = on;
        update_cursor(true);
    }
    void set_cursor_colours(Rgb fg, Rgb bg) override {
        cursor_fg_ = fg;
        cursor_bg_ = bg;
        update_cursor(true);
    }
    // The page never sleeps: its loop is called back when a wait is over (run_web_loop).
    void sleep_ms(int) override {}
    uint64_t clock_ms() override { return static_cast<uint64_t>(emscripten_get_now() - start_ms_); }
    int64_t clock_us() override { return static_cast<int64_t>((emscripten_get_now() - start_ms_) * 1000.0); }
    int64_t wall_seconds() override { return static_cast<int64_t>(std::time(nullptr)); }
    int close_requested() override { return close_.query(); }
    std::string error() const override { return error_; }
    bool picture_visible() override { return kelpra_web_hidden() == 0; }
    void wait_for_events(int) override {}
    bool offer_picture(const uint8_t* pixels, int w, int h, int pitch, const Rgb* palette256,
                       const std::string& file_name) override;
    bool offer_text_file(const std::string& text, const std::string& file_name) override {
        kelpra_web_download_text(text.c_str(), file_name.c_str());
        return true;
    }
    bool offer_file(const std::string& path, const std::string& file_name, const char* mime,
                    std::string& why) override {
        char reason[256] = {};
        if (kelpra_web_download_file(path.c_str(), file_name.c_str(), mime, reason, sizeof reason) != 0)
            return true;
        why = reason[0] != 0 ? reason : "download failed";
        return false;
    }
    bool take_dropped_file(std::string& path) override {
        if (dropped_files().empty()) return false;
        path = std::move(dropped_files().front());
        dropped_files().pop_front();
        return true;
    }

  private:
    static EM_BOOL on_key_down(int type, const EmscriptenKeyboardEvent* e, void* user);
    static EM_BOOL on_mouse(int type, const EmscriptenMouseEvent* e, void* user);
    // Reads the canvas's area; when it or the picture's size changed, the
    // canvas is placed again and all of it put.
    void refit() {
        int out_w = 0, out_h = 0;
        const bool changed = kelpra_display_area(&out_w, &out_h, &css_w_, &css_h_, &css_x_, &css_y_) != 0;
        if (changed || fit_.out_w != out_w || fit_.out_h != out_h || fit_.pic_w != pic_w_ ||
            fit_.pic_h != pic_h_) {
            fit_ = fit_picture(out_w, out_h, pic_w_, pic_h_);
            update_cursor(false);
            placed_ = false;
        }
    }
    void place() {
        display_place(fit_.x0, fit_.y0, fit_.w, fit_.h, pic_w_, pic_h_, fit_.nearest, fit_.sharp);
        placed_ = true;
    }
    void update_cursor(bool force);

    InputQueue input_;
    CloseLatch close_;
    ChangedRows changed_rows_;
    std::array<uint32_t, 256> lut_{};
    std::vector<uint32_t> download_;
    std::vector<uint32_t> cursor_pixels_;
    PictureFit fit_{};
    int pic_w_ = 0, pic_h_ = 0;
    int css_w_ = 0, css_h_ = 0;
    int css_x_ = 0, css_y_ = 0;  // the area's top left corner in the page
    bool placed_ = false;        // the canvas has the size and place of fit_
    bool cursor_visible_ = true;
    int cursor_scale_ = 0;
    Rgb cursor_fg_{255, 160, 0};
    Rgb cursor_bg_{0, 0, 0};
    std::string error_;
    double start_ms_ = 0;
};

void WebPlatform::present(const uint8_t* pixels, int w, int h, int pitch, const Rgb* palette256) {
    if (pixels == nullptr || palette256 == nullptr || w <= 0 || h <= 0 || pitch < w) return;
    if (w != pic_w_ || h != pic_h_) {  // never from the program, which sets its window first
        pic_w_ = w;
        pic_h_ = h;
    }
    refit();
    const RowBand band = changed_rows_.update(pixels, w, h, pitch, palette256);
    if (band.row_count > 0) {
        if (band.palette_changed) fill_rgba_table(changed_rows_.palette().data(), lut_);
        changed_rows_.take(pixels, pitch, band, lut_.data());
    }
    int count = band.row_count;
    if (!placed_) {  // all of it is put again
        place();
        count = h;
    }
    if (count > 0) display_changed(changed_rows_.converted_row(0), w, h, changed_rows_.parts());
}

bool WebPlatform::offer_picture(const uint8_t* pixels, int w, int h, int pitch, const Rgb* palette256,
                                const std::string& file_name) {
    if (pixels == nullptr || palette256 == nullptr || w <= 0 || h <= 0 || pitch < w) return false;
    std::array<uint32_t, 256> lut;
    fill_rgba_table(palette256, lut);
    download_.resize(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        convert_indices(pixels + static_cast<std::ptrdiff_t>(y) * pitch, w, lut.data(),
                        download_.data() + static_cast<std::size_t>(y) * w);
    kelpra_web_download(download_.data(), w, h, file_name.c_str());
    return true;
}

void WebPlatform::update_cursor(bool force) {
    if (!cursor_visible_) {
        kelpra_web_set_cursor(0, nullptr, 0, 0);
        return;
    }
    // The arrow grows with the picture, as on the desktop: one cell a CSS pixel per whole factor.
    const int css_scale = fit_.pic_w > 0 && css_w_ > 0 && fit_.out_w > 0
                              ? (fit_.w * css_w_ / fit_.out_w + fit_.pic_w / 2) / fit_.pic_w
                              : 1;
    const int scale = std::clamp(css_scale, 1, MAX_CURSOR_SCALE);
    if (!force && scale == cursor_scale_) return;
    cursor_scale_ = scale;
    const int cw = ARROW_CURSOR_W * scale, ch = ARROW_CURSOR_H * scale;
    cursor_pixels_.assign(static_cast<std::size_t>(cw) * ch, 0);
    paint_arrow_cursor(cursor_pixels_.data(), scale, cursor_fg_, cursor_bg_);
    kelpra_web_set_cursor(1, cursor_pixels_.data(), cw, ch);
}

EM_BOOL WebPlatform::on_key_down(int, const EmscriptenKeyboardEvent* e, void* user) {
    auto* self = static_cast<WebPlatform*>(user);
    const WebModifiers mods{e->shiftKey != 0, e->ctrlKey != 0, e->altKey != 0, e->metaKey != 0};
    const int kbstat = kbstat_from_dom(mods);
    self->input_.set_kbstat(kbstat);
    const int key = key_from_dom(e->key, mods);
    if (key == WEB_NO_KEY) return EM_FALSE;  // the browser's (shortcuts) or the page's (full screen)
    if (e->repeat == 0 || !acts_once_a_press(key)) self->input_.push_key(key, kbstat);
    return EM_TRUE;  // and not the browser's: no reload on F5, no help on F1, no scrolling
}

EM_BOOL WebPlatform::on_mouse(int type, const EmscriptenMouseEvent* e, void* user) {
    auto* self = static_cast<WebPlatform*>(user);
    int px = 0, py = 0;
    // Client coordinates from the top left corner of the canvas's area, where the fit is measured.
    window_to_picture(self->fit_, self->css_w_, self->css_h_, static_cast<int>(e->clientX) - self->css_x_,
                      static_cast<int>(e->clientY) - self->css_y_, px, py);
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        self->input_.push_motion_merged(px, py);
        return EM_FALSE;
    }
    const ButtonFlags* entry = find_button_flags(button_from_dom(e->button));
    if (entry == nullptr) return EM_FALSE;
    self->input_.push_mouse(type == EMSCRIPTEN_EVENT_MOUSEDOWN ? entry->down_flag : entry->up_flag, px, py);
    return EM_TRUE;
}

}  // namespace

std::unique_ptr<Platform> make_web_platform() { return std::make_unique<WebPlatform>(); }

namespace {

struct WebLoop {
    WebStep step = nullptr;
    void* user = nullptr;
    Platform* platform = nullptr;
};

WebLoop& web_loop() {
    static WebLoop loop;
    return loop;
}

}  // namespace

void run_web_loop(Platform& platform, WebStep step, void* user) {
    web_loop() = {step, user, &platform};
    kelpra_web_schedule(0);
}

void web_program_ended(int status) { kelpra_web_ended(status); }

void web_queue_dropped_file(const std::string& path) { dropped_files().push_back(path); }

}  // namespace platform

// The page calls this back (kelpra_web_schedule): steps back to back until
// one asks for a later call, the loop is over, or the page has waited long enough.
extern "C" EMSCRIPTEN_KEEPALIVE void kelpra_web_tick() {
    platform::WebLoop& loop = platform::web_loop();
    if (loop.step == nullptr) return;
    const double start = emscripten_get_now();
    for (;;) {
        const int64_t wake_us = loop.step(loop.user);
        if (wake_us < 0) {
            loop.step = nullptr;
            return;
        }
        const int64_t now_us = loop.platform->clock_us();
        if (wake_us > now_us) {
            kelpra_web_schedule(static_cast<int>((wake_us - now_us + 999) / 1000));
            return;
        }
        if (emscripten_get_now() - start >= platform::YIELD_EVERY_MS) {
            kelpra_web_schedule(0);
            return;
        }
    }
}
