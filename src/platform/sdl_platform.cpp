#include "platform/sdl_platform.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/arrow_cursor.h"
#include "platform/changed_rows.h"
#include "platform/close_latch.h"
#include "platform/cp437_keys.h"
#include "platform/display_error.h"
#include "platform/input_queue.h"
#include "platform/picture_fit.h"
#include "platform/sdl_input_map.h"
#include "platform/sdl_renderer.h"
#include "platform/sharp_scaler.h"
#include "platform/window_icon.h"
#include "platform/window_size.h"

namespace platform {

namespace {

// Room for the events of many frames; plain motion is merged, so only a burst
// of clicks and keys far beyond what a hand can type would be dropped.
constexpr int EVENT_QUEUE_CAPACITY = 256;

struct WindowKey {
    SDL_Keycode sym;
    uint16_t mod;  // one of these must be held; KMOD_NONE: none needed
};
// The usual desktop keys for full screen. They belong to the window: the
// program never sees them, so Alt+Enter is not also an Enter on the panel.
constexpr WindowKey FULL_SCREEN_KEYS[] = {
    {SDLK_F11, KMOD_NONE},
    {SDLK_RETURN, KMOD_ALT},
    {SDLK_KP_ENTER, KMOD_ALT},
};

struct EnvironmentDefault {
    const char* name;
    const char* value;
};
// The window's class, by which docks and task bars group it with its launcher:
// the desktop entry's StartupWMClass on X11, the entry's own name (the app id)
// on Wayland. SDL 2 reads these from the environment only, before the window is
// made, and without them takes the executable's name, which a renamed copy or a
// wrapper changes; a value the user set stays.
constexpr EnvironmentDefault WINDOW_CLASS_DEFAULTS[] = {
    {"SDL_VIDEO_X11_WMCLASS", "kelpra"},
    {"SDL_VIDEO_WAYLAND_WMCLASS", "org.example.kelpra"},
};

void set_window_class_defaults() {
    for (const EnvironmentDefault& entry : WINDOW_CLASS_DEFAULTS) SDL_setenv(entry.name, entry.value, 0);
}

// SDL 2 hands a title to X through the C library's locale, and under the "C"
// locale a title with anything beyond ASCII leaves _NET_WM_NAME, the name
// window managers show, as it was and WM_NAME garbled. Such a title is set under
// that locale's UTF-8 twin, for the call only, as SDL itself switches the locale
// around opening its input method; where there is no such locale, as before.
void set_window_title(SDL_Window* window, const std::string& title) {
    const bool ascii =
        std::all_of(title.begin(), title.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    const char* current = ascii ? nullptr : std::setlocale(LC_CTYPE, nullptr);
    const std::string saved = current != nullptr ? current : "";
    const bool switched = current != nullptr && std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr;
    SDL_SetWindowTitle(window, title.c_str());
    if (switched) std::setlocale(LC_CTYPE, saved.c_str());
}

bool is_full_screen_key(const SDL_Keysym& keysym) {
    for (const WindowKey& entry : FULL_SCREEN_KEYS)
        if (keysym.sym == entry.sym && (entry.mod == KMOD_NONE || (keysym.mod & entry.mod))) return true;
    return false;
}

class SdlPlatform final : public Platform {
  public:
    SdlPlatform(bool full_screen, WindowExtent normal_picture)
        : input_(EVENT_QUEUE_CAPACITY, InputQueue::Growth::FIXED), start_(std::chrono::steady_clock::now()) {
        full_screen_ = full_screen;
        normal_picture_ = normal_picture;
    }
    ~SdlPlatform() override { shut_down(); }
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    bool set_window(int w, int h, const std::string& title) override;
    void set_title(const std::string& title) override;
    void present(const uint8_t* pixels, int w, int h, int pitch, const Rgb* palette256) override;
    void begin_step() override { desktop_asked_ = false; }
    bool poll(InputEvent& ev) override;
    void set_mouse_limits(int x1, int y1, int x2, int y2) override;
    void show_cursor(bool on) override;
    void set_cursor_colours(Rgb fg, Rgb bg) override;
    void sleep_ms(int ms) override;
    uint64_t clock_ms() override;
    int64_t clock_us() override;
    int64_t wall_seconds() override;
    int close_requested() override;
    std::string error() const override { return error_; }
    bool picture_visible() override;
    void wait_for_events(int timeout_ms) override;
    bool take_dropped_file(std::string& path) override;

  private:
    bool open_window(int w, int h);
    bool make_texture(int w, int h);
    bool upload(const RowBand& band, const uint8_t* pixels, int w, int h, int pitch);
    bool present_band(const RowBand& band);
    bool draw_sharp_in_software(const std::vector<PictureRect>* parts);
    void redraw();
    bool refresh_texture();
    bool output_size_changed() const;
    void resize_picture(int w, int h);
    void size_window(int pic_w, int pic_h);
    bool enlarge_sharply();
    void drop_sharp();
    void shut_down();
    void pump();
    void handle(const SDL_Event& e);
    void on_close_request();
    void push_text(const char* text);
    void on_motion(int wx, int wy);
    void toggle_full_screen();
    bool in_full_screen() const;
    void render();
    void refit();
    void window_to_picture(int wx, int wy, int& px, int& py) const;
    void rebuild_cursor();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Texture* sharp_ = nullptr;   // the picture at a whole factor, for a smooth reduction
    int sharp_w_ = 0, sharp_h_ = 0;  // its size, also when creating it failed
    SDL_PixelFormat* format_ = nullptr;
    SDL_Cursor* cursor_ = nullptr;
    bool video_started_ = false;
    uint32_t window_id_ = 0;

    int pic_w_ = 0, pic_h_ = 0;
    int win_w_ = 0, win_h_ = 0;  // window size, the pointer's units
    int out_w_ = 0, out_h_ = 0;  // renderer output size
    PictureFit fit_{};
    // Full screen is the user's choice and outlives a new picture size (the
    // window stays) and a re-opened window (full_screen_, taken at shut-down);
    // leaving it gives back the window at the whole factor it had, resized
    // for the picture if that changed meanwhile (sized_pic_ is the picture
    // the window's size was last chosen for).
    bool full_screen_ = false;
    int windowed_scale_ = 1;
    WindowExtent normal_picture_;  // smaller pictures open enlarged towards it (window_size.h)
    int sized_pic_w_ = 0, sized_pic_h_ = 0;

    // The texture holds the picture of the last present; only the pixels that
    // changed since are converted and the rectangle holding them uploaded,
    // and an unchanged picture sends SDL nothing unless the window itself must
    // be drawn again (needs_render_).
    ChangedRows changed_rows_;
    std::array<uint32_t, 256> lut_{};
    bool needs_render_ = false;
    bool software_renderer_ = false;  // drawing into the window's framebuffer
    // With the software renderer a sharp scale is drawn by our own scaler from
    // the converted rows straight into the window's framebuffer (SDL's linear
    // stretch of the enlarged picture cost ~15 ms a pass at 1920 x 1080).
    SharpScaler sharp_scaler_;
    bool picture_converted_ = false;  // changed_rows_ holds the last picture, at pic_w_ x pic_h_
    // While the scaler draws, the texture is not kept up to date (stale):
    // filled from the converted rows when SDL draws from it again.
    bool scaler_draws_ = false;
    bool texture_stale_ = false;
    int drawn_out_w_ = 0, drawn_out_h_ = 0;  // renderer output size of the last redraw()
    std::vector<SDL_Rect> sent_;             // the window's rectangles a present sends to the desktop

    InputQueue input_;
    // The desktop was asked for news in this step (or by the last wait): each
    // ask reads the X connection, and nearly always finds nothing.
    bool desktop_asked_ = false;
    bool drop_next_text_ = false;            // the last key-down was a keypad key not typing digits
    std::deque<std::string> dropped_files_;  // files dropped on the window, not yet taken
    CloseLatch close_;
    Rgb cursor_fg_{255, 160, 0};
    Rgb cursor_bg_{0, 0, 0};
    bool cursor_visible_ = true;
    int cursor_scale_ = 0;
    std::vector<uint32_t> cursor_pixels_;

    std::string title_;
    std::string error_;
    std::chrono::steady_clock::time_point start_;
};

bool SdlPlatform::set_window(int w, int h, const std::string& title) {
    const std::string size_problem = window_size_problem(w, h);
    if (!size_problem.empty()) {
        error_ = size_problem;
        return false;
    }
    title_ = title;
    if (window_ == nullptr) {
        if (!open_window(w, h)) {
            shut_down();
            return false;
        }
    } else {
        set_window_title(window_, title_);
        resize_picture(w, h);
        if (texture_ == nullptr) return false;
    }
    error_.clear();
    input_.set_picture_size(w, h);
    return true;
}

bool SdlPlatform::open_window(int w, int h) {
    apply_sdl_hint_defaults();
    set_window_class_defaults();
    // Before video starts here: the probe's child opens its own display connection.
    const RendererProbe probe = probe_renderer(SDL_getenv("KELPRA_RENDERER"));
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = no_display_message(SDL_getenv("DISPLAY"), SDL_getenv("WAYLAND_DISPLAY"), SDL_GetError());
        return false;
    }
    video_started_ = true;
    // With no desktop SDL falls back to drivers that show nothing; the program
    // would then run unseen. They serve only when asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0) &&
        !(asked && SDL_strcasecmp(asked, driver) == 0)) {
        error_ = no_display_message(SDL_getenv("DISPLAY"), SDL_getenv("WAYLAND_DISPLAY"), "");
        return false;
    }
    // Hidden until its renderer is chosen: trying an OpenGL one may re-create
    // the native window, which nobody should see flash.
    window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        error_ = std::string("kelpra: cannot open a window: ") + SDL_GetError();
        return false;
    }
    const char* renderer_asked = SDL_getenv("KELPRA_RENDERER");
    const OpenedRenderer opened = open_chosen_renderer(window_, renderer_asked, probe);
    renderer_ = opened.renderer;
    if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ == nullptr) {
        error_ = std::string("kelpra: no renderer: ") + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info{};
    software_renderer_ = SDL_GetRendererInfo(renderer_, &info) == 0 && info.name != nullptr &&
                         SDL_strcmp(info.name, "software") == 0;
    if (!opened.warning.empty()) std::fprintf(stderr, "%s\n", opened.warning.c_str());
    // Asked for one: say which one it is.
    if (renderer_asked != nullptr) std::fprintf(stderr, "kelpra: renderer %s\n", opened.description.c_str());
    // After the renderer: trying OpenGL may have re-created the native window.
    window_id_ = SDL_GetWindowID(window_);
    set_window_title(window_, title_);  // made with it, but not under the locale a title beyond ASCII needs
    set_window_icon(window_);
    sized_pic_w_ = sized_pic_h_ = 0;  // a new window: its size is still to be chosen
    size_window(w, h);                // a mode larger than the screen opens reduced
    SDL_ShowWindow(window_);
    // Full screen is asked of the shown window: as a creation flag it is not
    // honoured on every X server (with no window manager, say).
    if (full_screen_) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (!make_texture(w, h)) return false;
    SDL_StartTextInput();
    rebuild_cursor();
    SDL_ShowCursor(cursor_visible_ ? SDL_ENABLE : SDL_DISABLE);
    input_.set_epoch_ms(static_cast<int64_t>(clock_ms()));
    render();  // black until the first picture comes
    return true;
}

bool SdlPlatform::make_texture(int w, int h) {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    // The window's own 32-bit format lets the renderer copy without converting.
    uint32_t pixel_format = SDL_GetWindowPixelFormat(window_);
    if (SDL_BYTESPERPIXEL(pixel_format) != 4 || SDL_ISPIXELFORMAT_INDEXED(pixel_format) ||
        SDL_ISPIXELFORMAT_ALPHA(pixel_format))
        pixel_format = SDL_PIXELFORMAT_RGB888;
    texture_ = SDL_CreateTexture(renderer_, pixel_format, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (texture_ == nullptr) {
        error_ = std::string("kelpra: no picture texture: ") + SDL_GetError();
        return false;
    }
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    if (format_ == nullptr || format_->format != pixel_format) {
        if (format_ != nullptr) SDL_FreeFormat(format_);
        format_ = SDL_AllocFormat(pixel_format);
    }
    changed_rows_.invalidate();  // a new texture holds nothing yet, maybe in another format
    picture_converted_ = false;
    texture_stale_ = false;
    pic_w_ = w;
    pic_h_ = h;
    return true;
}

void SdlPlatform::resize_picture(int w, int h) {
    size_window(w, h);
    make_texture(w, h);
    refit();
}

// The window for a picture of pic_w x pic_h: the user's whole factor while it
// fits the display, never larger than the display; maximised or full screen
// it stays (full screen: until it is left).
void SdlPlatform::size_window(int pic_w, int pic_h) {
    WindowExtent usable;
    int usable_x = 0, usable_y = 0;
    WindowFrame frame;
    SDL_Rect bounds;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetDisplayUsableBounds(display, &bounds) == 0) {
        if (SDL_GetWindowBordersSize(window_, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0)
            frame = {};
        usable_x = bounds.x;
        usable_y = bounds.y;
        usable = {bounds.w - frame.left - frame.right, bounds.h - frame.top - frame.bottom};
    }
    const uint32_t flags = SDL_GetWindowFlags(window_);
    const bool full_screen = (flags & SDL_WINDOW_FULLSCREEN) != 0;
    if (!full_screen) {  // in full screen the minimum waits for its leaving, as the size does
        // Only when it changes: SDL enlarges the window to its own idea of the
        // size, which just after full screen may still be the screen's.
        const WindowExtent minimum = minimum_window_size(usable, {pic_w, pic_h});
        int min_w = 0, min_h = 0;
        SDL_GetWindowMinimumSize(window_, &min_w, &min_h);
        if (min_w != minimum.w || min_h != minimum.h) SDL_SetWindowMinimumSize(window_, minimum.w, minimum.h);
    }
    WindowSizeRequest request;
    request.usable = usable;
    SDL_GetWindowSize(window_, &request.window.w, &request.window.h);
    request.factor = windowed_scale_;
    request.old_pic = {sized_pic_w_, sized_pic_h_};
    request.new_pic = {pic_w, pic_h};
    request.normal = normal_picture_;
    request.maximised = (flags & SDL_WINDOW_MAXIMIZED) != 0;
    request.full_screen = full_screen;
    const WindowSizeChoice choice = choose_window_size(request);
    if (!full_screen) {  // else the windowed size is chosen when full screen is left
        sized_pic_w_ = pic_w;
        sized_pic_h_ = pic_h;
    }
    if (!choice.resize) return;
    SDL_SetWindowSize(window_, choice.size.w, choice.size.h);
    int x = 0, y = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    const int old_x = x, old_y = y;
    keep_window_on_screen(usable_x, usable_y, usable, frame, choice.size, x, y);
    if (x != old_x || y != old_y) SDL_SetWindowPosition(window_, x, y);
}

void SdlPlatform::shut_down() {
    if (window_ != nullptr) full_screen_ = in_full_screen();  // kept for the next window
    if (cursor_ != nullptr) SDL_FreeCursor(cursor_);
    drop_sharp();
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (format_ != nullptr) SDL_FreeFormat(format_);
    cursor_ = nullptr;
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    format_ = nullptr;
    if (video_started_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_Quit();
    }
    video_started_ = false;
}

void SdlPlatform::set_title(const std::string& title) {
    title_ = title;
    if (window_ != nullptr) set_window_title(window_, title_);
}

void SdlPlatform::present(const uint8_t* pixels, int w, int h, int pitch, const Rgb* palette256) {
    if (texture_ == nullptr) return;
    bool uploaded = false;
    RowBand band;
    if (pixels != nullptr && palette256 != nullptr && w > 0 && h > 0 && pitch >= w) {
        band = changed_rows_.update(pixels, w, h, pitch, palette256);
        uploaded = upload(band, pixels, w, h, pitch);
    }
    if (needs_render_ || output_size_changed())
        redraw();
    else if (uploaded && !(w == pic_w_ && h == pic_h_ && present_band(band)))
        redraw();
    pump();
}

// The software renderer draws into the window's own framebuffer: at a whole
// factor only the parts of the picture that changed are copied there and sent
// to the desktop, not the whole window. False when that cannot be done here.
bool SdlPlatform::present_band(const RowBand& band) {
    if (!software_renderer_ || band.whole || band.row_count <= 0) return false;
    if (fit_.sharp) return draw_sharp_in_software(&changed_rows_.parts());
    if (texture_stale_) return false;
    const int scale = fit_.nearest;
    if (scale < 1 || fit_.w != pic_w_ * scale || fit_.h != pic_h_ * scale || out_w_ != win_w_ ||
        out_h_ != win_h_)
        return false;
    // Clipped to the window: a window smaller than the picture never comes here,
    // but the rectangles the desktop is sent must lie inside it all the same.
    const SDL_Rect window_rect{0, 0, win_w_, win_h_};
    sent_.clear();
    for (const PictureRect& part : changed_rows_.parts()) {
        const SDL_Rect src{part.x, part.y, part.w, part.h};
        const SDL_Rect dst{fit_.x0 + part.x * scale, fit_.y0 + part.y * scale, part.w * scale,
                           part.h * scale};
        if (SDL_RenderCopy(renderer_, texture_, &src, &dst) != 0) return false;
        SDL_Rect sent{};
        if (SDL_IntersectRect(&dst, &window_rect, &sent)) sent_.push_back(sent);
    }
    if (SDL_RenderFlush(renderer_) != 0) return false;
    return sent_.empty() ||
           SDL_UpdateWindowSurfaceRects(window_, sent_.data(), static_cast<int>(sent_.size())) == 0;
}

bool SdlPlatform::upload(const RowBand& band, const uint8_t* pixels, int w, int h, int pitch) {
    if (band.row_count == 0) return false;
    if (band.palette_changed) {
        const std::array<Rgb, 256>& palette = changed_rows_.palette();
        for (int i = 0; i < 256; ++i) lut_[i] = SDL_MapRGB(format_, palette[i].r, palette[i].g, palette[i].b);
    }
    changed_rows_.take(pixels, pitch, band, lut_.data());
    picture_converted_ = w == pic_w_ && h == pic_h_;
    if (picture_converted_ && scaler_draws_) {
        texture_stale_ = true;
        return true;
    }
    if (picture_converted_) {
        const SDL_Rect part{band.first_column, band.first_row, band.column_count, band.row_count};
        if (SDL_UpdateTexture(texture_, &part,
                              changed_rows_.converted_row(band.first_row) + band.first_column,
                              pic_w_ * static_cast<int>(sizeof(uint32_t))) == 0) {
            if (band.whole) texture_stale_ = false;
            return true;
        }
        changed_rows_.invalidate();  // try it all again next time
        return false;
    }
    // A picture of another size than the texture's shows its common part,
    // black elsewhere, all of it each time: an odd case, never a frame's.
    void* locked = nullptr;
    int locked_pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &locked, &locked_pitch) != 0) {
        changed_rows_.invalidate();
        return false;
    }
    const int copy_w = std::min(w, pic_w_);
    const int copy_h = std::min(h, pic_h_);
    for (int y = 0; y < pic_h_; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(locked) + y * locked_pitch);
        int x = 0;
        if (y < copy_h) {
            std::memcpy(row, changed_rows_.converted_row(y), copy_w * sizeof(uint32_t));
            x = copy_w;
        }
        std::fill(row + x, row + pic_w_, 0u);
    }
    SDL_UnlockTexture(texture_);
    texture_stale_ = false;
    return true;
}

// The sharp scale drawn by our scaler into the software renderer's framebuffer
// and sent to the desktop: everything (parts nullptr) or only the output
// pixels that these parts of the picture touch. False when it cannot be done
// here (no picture of this size converted yet, a framebuffer of another
// format or size): SDL's own path draws it then.
bool SdlPlatform::draw_sharp_in_software(const std::vector<PictureRect>* parts) {
    if (!software_renderer_ || !fit_.sharp || !picture_converted_ || format_ == nullptr) return false;
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr || surface->format == nullptr || surface->format->format != format_->format ||
        surface->w != out_w_ || surface->h != out_h_ || surface->pitch % 4 != 0)
        return false;
    sharp_scaler_.set_fit(fit_);
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    auto* out = static_cast<uint32_t*>(surface->pixels);
    const int out_pitch = surface->pitch / 4;
    const uint32_t* picture = changed_rows_.converted_row(0);
    sent_.clear();
    if (parts == nullptr) {
        sharp_scaler_.draw_all(picture, pic_w_, out, out_pitch);
        sent_.push_back({0, 0, out_w_, out_h_});
    } else {
        // Neighbouring parts share the output pixels that blend both: drawn
        // twice, the same both times, as each draws from the whole picture.
        for (const PictureRect& part : *parts) {
            const OutputPart drawn =
                sharp_scaler_.draw_part(picture, pic_w_, {part.x, part.w}, {part.y, part.h}, out, out_pitch);
            if (drawn.columns.count > 0 && drawn.rows.count > 0)
                sent_.push_back(
                    {drawn.columns.first, drawn.rows.first, drawn.columns.count, drawn.rows.count});
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return sent_.empty() ||
           SDL_UpdateWindowSurfaceRects(window_, sent_.data(), static_cast<int>(sent_.size())) == 0;
}

// The whole texture from the converted rows, after the scaler drew without it.
bool SdlPlatform::refresh_texture() {
    if (picture_converted_ && SDL_UpdateTexture(texture_, nullptr, changed_rows_.converted_row(0),
                                                pic_w_ * static_cast<int>(sizeof(uint32_t))) == 0) {
        texture_stale_ = false;
        return true;
    }
    changed_rows_.invalidate();  // all of it again with the next present
    return false;
}

void SdlPlatform::redraw() {
    render();
    needs_render_ = false;
    if (SDL_GetRendererOutputSize(renderer_, &drawn_out_w_, &drawn_out_h_) != 0)
        drawn_out_w_ = drawn_out_h_ = 0;
}

bool SdlPlatform::output_size_changed() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return true;
    return w != drawn_out_w_ || h != drawn_out_h_;
}

bool SdlPlatform::picture_visible() {
    if (window_ == nullptr) return true;
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void SdlPlatform::wait_for_events(int timeout_ms) {
    if (!video_started_) {
        sleep_ms(timeout_ms);
        return;
    }
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, std::max(timeout_ms, 0)) == 1) handle(e);
    desktop_asked_ = true;  // the wait asked it last, as it ended
    pump();
}

void SdlPlatform::refit() {
    SDL_GetWindowSize(window_, &win_w_, &win_h_);
    if (SDL_GetRendererOutputSize(renderer_, &out_w_, &out_h_) != 0) {
        out_w_ = win_w_;
        out_h_ = win_h_;
    }
    fit_ = fit_picture(out_w_, out_h_, pic_w_, pic_h_);
    // The user's factor counts in window units, as the window's size does.
    if (!in_full_screen())
        windowed_scale_ = user_window_factor({win_w_, win_h_}, {pic_w_, pic_h_}, normal_picture_);
    if (cursor_scale_ != fit_.scale) rebuild_cursor();
}

bool SdlPlatform::in_full_screen() const {
    return window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlPlatform::toggle_full_screen() {
    if (window_ == nullptr) return;
    // Asked of the window, not remembered: the window manager may have changed it.
    const bool leaving = in_full_screen();
    if (SDL_SetWindowFullscreen(window_, leaving ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return;
    // The picture may have changed size meanwhile: the window follows it, by the same rule.
    if (leaving) size_window(pic_w_, pic_h_);
    render();
}

void SdlPlatform::render() {
    if (texture_ == nullptr) return;
    refit();
    scaler_draws_ = draw_sharp_in_software(nullptr);
    if (scaler_draws_) {
        drop_sharp();
        return;
    }
    if (texture_stale_ && !refresh_texture()) return;
    // Whole factor: nearest neighbour straight to the window. Otherwise sharp:
    // nearest neighbour to the next whole factor, then a smooth reduction, by
    // our scaler with the software renderer, else by SDL: a reduced picture
    // (factor 1) goes smoothly from the texture itself, and with no render
    // targets an enlargement stays nearest (crisp, uneven cells).
    SDL_Texture* shown = texture_;
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    if (!fit_.sharp) {
        drop_sharp();
    } else if (fit_.nearest == 1) {
        drop_sharp();
        mode = SDL_ScaleModeLinear;
    } else if (enlarge_sharply()) {
        shown = sharp_;
    }
    SDL_ScaleMode now = SDL_ScaleModeNearest;
    if (SDL_GetTextureScaleMode(texture_, &now) != 0 || now != mode) SDL_SetTextureScaleMode(texture_, mode);
    const SDL_Rect dst{fit_.x0, fit_.y0, fit_.w, fit_.h};
    if (fit_.w < out_w_ || fit_.h < out_h_) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    SDL_RenderCopy(renderer_, shown, nullptr, &dst);
    SDL_RenderPresent(renderer_);
}

// The picture at factor fit_.nearest in sharp_, by nearest neighbour; false
// when the renderer has no render targets (sharp_ stays empty then).
bool SdlPlatform::enlarge_sharply() {
    const int w = pic_w_ * fit_.nearest, h = pic_h_ * fit_.nearest;
    if (w != sharp_w_ || h != sharp_h_) {
        drop_sharp();
        sharp_w_ = w;
        sharp_h_ = h;
        uint32_t format = SDL_PIXELFORMAT_RGB888;
        if (SDL_RenderTargetSupported(renderer_) &&
            SDL_QueryTexture(texture_, &format, nullptr, nullptr, nullptr) == 0) {
            sharp_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h);
            if (sharp_ != nullptr) SDL_SetTextureScaleMode(sharp_, SDL_ScaleModeLinear);
        }
    }
    if (sharp_ == nullptr) return false;  // none for this size: not tried again until it changes
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    if (SDL_SetRenderTarget(renderer_, sharp_) != 0) return false;
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    return true;
}

void SdlPlatform::drop_sharp() {
    if (sharp_ != nullptr) SDL_DestroyTexture(sharp_);
    sharp_ = nullptr;
    sharp_w_ = sharp_h_ = 0;
}

void SdlPlatform::window_to_picture(int wx, int wy, int& px, int& py) const {
    platform::window_to_picture(fit_, win_w_, win_h_, wx, wy, px, py);
}

void SdlPlatform::pump() {
    if (!video_started_) return;
    if (!desktop_asked_) SDL_PumpEvents();
    desktop_asked_ = true;
    // What SDL holds already is taken every time: this step's news, and events
    // sent without the desktop (a window shown or hidden, pushed ones).
    SDL_Event e;
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) handle(e);
    input_.set_kbstat(kbstat_from_sdl_mod(static_cast<uint16_t>(SDL_GetModState())));
    // Once per pump, however many exposes came; a window nobody sees waits for its showing.
    if (needs_render_ && texture_ != nullptr && picture_visible()) redraw();
}

void SdlPlatform::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: on_close_request(); break;
        case SDL_WINDOWEVENT:
            if (e.window.windowID != window_id_) break;
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE: on_close_request(); break;
                // The window lost or changed what it showed: drawn again from
                // the texture, which still holds the last picture.
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED: needs_render_ = true; break;
                default: break;
            }
            break;
        case SDL_RENDER_DEVICE_RESET:
            // The textures are gone with the device: a new one, filled whole by the next present.
            if (renderer_ != nullptr && make_texture(pic_w_, pic_h_)) needs_render_ = true;
            break;
        case SDL_KEYDOWN: {
            if (is_full_screen_key(e.key.keysym)) {
                if (!e.key.repeat) toggle_full_screen();  // a held key switches once
                break;
            }
            const int key = key_from_keydown(e.key.keysym.sym, e.key.keysym.mod);
            if (key != NO_KEY && !(e.key.repeat != 0 && acts_once_a_press(key)))
                input_.push_key(key, kbstat_from_sdl_mod(e.key.keysym.mod));
            drop_next_text_ = keydown_drops_text(e.key.keysym.sym, e.key.keysym.mod);
            break;
        }
        case SDL_TEXTINPUT:
            if (!drop_next_text_) push_text(e.text.text);
            drop_next_text_ = false;
            break;
        case SDL_DROPFILE:
            // Taken by the main loop between two passes (a scene to open).
            if (e.drop.file != nullptr) {
                dropped_files_.emplace_back(e.drop.file);
                SDL_free(e.drop.file);
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.windowID == window_id_) on_motion(e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.windowID != window_id_) break;
            const ButtonFlags* entry = find_button_flags(button_from_sdl(e.button.button));
            if (entry == nullptr) break;
            int px = 0, py = 0;
            window_to_picture(e.button.x, e.button.y, px, py);
            input_.push_mouse(e.type == SDL_MOUSEBUTTONDOWN ? entry->down_flag : entry->up_flag, px, py);
            break;
        }
        default: break;
    }
}

bool SdlPlatform::take_dropped_file(std::string& path) {
    if (dropped_files_.empty()) return false;
    path = std::move(dropped_files_.front());
    dropped_files_.pop_front();
    return true;
}

void SdlPlatform::push_text(const char* text) {
    const int kbstat = kbstat_from_sdl_mod(static_cast<uint16_t>(SDL_GetModState()));
    std::string_view rest(text);
    while (!rest.empty()) {
        std::size_t used = 0;
        const int code = cp437_from_utf8_char(rest, used);
        if (code >= 0) input_.push_key(code, kbstat);
        rest.remove_prefix(used);
    }
}

void SdlPlatform::on_motion(int wx, int wy) {
    // The limits bind only what we report (the queue clamps on taking); the
    // desktop pointer is the user's and goes wherever the user moves it.
    int px = 0, py = 0;
    window_to_picture(wx, wy, px, py);
    input_.push_motion_merged(px, py);
}

void SdlPlatform::on_close_request() {
    if (close_.request()) {
        // Nobody asks yet: closing the window ends the program at once.
        shut_down();
        std::exit(0);
    }
}

bool SdlPlatform::poll(InputEvent& ev) {
    pump();
    return input_.take(ev, static_cast<int64_t>(clock_ms()));
}

void SdlPlatform::set_mouse_limits(int x1, int y1, int x2, int y2) { input_.set_limits(x1, y1, x2, y2); }

void SdlPlatform::show_cursor(bool on) {
    cursor_visible_ = on;
    if (window_ != nullptr) SDL_ShowCursor(on ? SDL_ENABLE : SDL_DISABLE);
}

void SdlPlatform::set_cursor_colours(Rgb fg, Rgb bg) {
    cursor_fg_ = fg;
    cursor_bg_ = bg;
    rebuild_cursor();
}

void SdlPlatform::rebuild_cursor() {
    if (window_ == nullptr) return;
    const int scale = fit_.scale;
    cursor_scale_ = scale;  // also when the display has no colour cursors: don't retry every frame
    const int w = ARROW_CURSOR_W * scale;
    const int h = ARROW_CURSOR_H * scale;
    cursor_pixels_.resize(static_cast<std::size_t>(w) * h);
    paint_arrow_cursor(cursor_pixels_.data(), scale, cursor_fg_, cursor_bg_);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(cursor_pixels_.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) return;
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, 0, 0);
    SDL_FreeSurface(surface);
    if (cursor == nullptr) return;  // keep the system arrow
    SDL_SetCursor(cursor);
    if (cursor_ != nullptr) SDL_FreeCursor(cursor_);
    cursor_ = cursor;
}

void SdlPlatform::sleep_ms(int ms) {
    if (ms <= 0) return;
    SDL_Delay(static_cast<uint32_t>(ms));
    desktop_asked_ = false;  // the desktop may have news by now
}

uint64_t SdlPlatform::clock_ms() {
    const auto elapsed = std::chrono::steady_clock::now() - start_;
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

int64_t SdlPlatform::clock_us() {
    const auto elapsed = std::chrono::steady_clock::now() - start_;
    return static_cast<int64_t>(std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count());
}

int64_t SdlPlatform::wall_seconds() { return static_cast<int64_t>(std::time(nullptr)); }

int SdlPlatform::close_requested() {
    const int answer_before = close_.query();  // arms first: a close seen below is only recorded
    if (answer_before != 0) return answer_before;
    pump();
    return close_.query();
}

}  // namespace

std::unique_ptr<Platform> make_sdl_platform(bool full_screen, WindowExtent normal_picture) {
    return std::make_unique<SdlPlatform>(full_screen, normal_picture);
}

}  // namespace platform
