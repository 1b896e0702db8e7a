// SdlPlatform on SDL's dummy video driver: a real SDL window without a
// display, fed with SDL events as the desktop would send them.
#include "platform/sdl_platform.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace platform {
namespace {

constexpr int PIC_W = 320, PIC_H = 200;

SDL_Window* our_window() {
    for (uint32_t id = 1; id < 1000; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
    return nullptr;
}

// A navy picture with an orange first pixel and a red last one.
struct MarkedPicture {
    std::vector<uint8_t> pixels = std::vector<uint8_t>(PIC_W * PIC_H, 1);
    Rgb palette[256] = {};
    MarkedPicture() {
        pixels[0] = 2;
        pixels[(PIC_H - 1) * PIC_W + PIC_W - 1] = 3;
        palette[1] = {0, 0, 128};
        palette[2] = {255, 160, 0};
        palette[3] = {200, 10, 20};
    }
};

class SdlPlatformTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        p = make_sdl_platform();
        ASSERT_TRUE(p->set_window(PIC_W, PIC_H, "KELPRA test")) << p->error();
        window = our_window();
        ASSERT_NE(window, nullptr);
        InputEvent ev;
        while (p->poll(ev)) {
        }  // whatever the window's opening queued
    }

    SDL_Event event(uint32_t type) {
        SDL_Event e;
        std::memset(&e, 0, sizeof e);
        e.type = type;
        return e;
    }
    void key_down(SDL_Keycode sym, uint16_t mod = KMOD_NONE, bool repeat = false) {
        SDL_Event e = event(SDL_KEYDOWN);
        e.key.windowID = SDL_GetWindowID(window);
        e.key.state = SDL_PRESSED;
        e.key.repeat = repeat ? 1 : 0;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    }
    void text(const char* utf8) {
        SDL_Event e = event(SDL_TEXTINPUT);
        e.text.windowID = SDL_GetWindowID(window);
        std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
        SDL_PushEvent(&e);
    }
    void motion(int x, int y) {
        SDL_Event e = event(SDL_MOUSEMOTION);
        e.motion.windowID = SDL_GetWindowID(window);
        e.motion.x = x;
        e.motion.y = y;
        SDL_PushEvent(&e);
    }
    void button(uint32_t type, uint8_t which, int x, int y) {
        SDL_Event e = event(type);
        e.button.windowID = SDL_GetWindowID(window);
        e.button.button = which;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    std::vector<InputEvent> drain() {
        std::vector<InputEvent> out;
        InputEvent ev;
        while (p->poll(ev)) out.push_back(ev);
        return out;
    }
    // The colour the window shows at a window pixel (software renderer: its framebuffer).
    Rgb shown_at(int x, int y) {
        SDL_Surface* s = SDL_GetWindowSurface(window);
        if (s == nullptr) return {1, 2, 3};
        uint32_t v = 0;
        std::memcpy(&v, static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4, 4);
        Rgb c{};
        SDL_GetRGB(v, s->format, &c.r, &c.g, &c.b);
        return c;
    }

  public:
    Rgb shown(int x, int y) { return shown_at(x, y); }
    std::unique_ptr<Platform> p;
    SDL_Window* window = nullptr;
};

TEST_F(SdlPlatformTest, EachPressIsReportedOnceInTheOrderTyped) {
    // As SDL delivers them: a key-down of the unshifted key, then the text.
    key_down(SDLK_SEMICOLON, KMOD_LSHIFT);
    text(":");
    key_down(SDLK_7, KMOD_LSHIFT);
    text("&");
    key_down(SDLK_F1);
    key_down(SDLK_2);
    text("\xC3\xA9");  // é on AZERTY
    key_down(SDLK_KP_ENTER);
    key_down(SDLK_ESCAPE);
    text("\xE2\x82\xAC<");  // € has no CP437 code
    key_down(SDLK_BACKSPACE);
    key_down(SDLK_LSHIFT, KMOD_LSHIFT);
    const int want[] = {':', '&', KEY_F1, 0x82, KEY_RETURN, KEY_ESC, '<', KEY_BACKSPACE};
    const std::vector<InputEvent> got = drain();
    ASSERT_EQ(got.size(), std::size(want));
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].flags, EV_KEYPRESS) << "press " << i;
        EXPECT_EQ(got[i].key, want[i]) << "press " << i;
    }
    EXPECT_EQ(got[0].kbstat & KBSTAT_LEFT_SHIFT, 0) << "text carries the live modifier state, none here";
}

// Auto-repeat: a held arrow steps on, a held screenshot key saves once.
TEST_F(SdlPlatformTest, HeldKeysRepeatButTheScreenshotKeys) {
    for (SDL_Keycode sym : {SDLK_F8, SDLK_PRINTSCREEN, SDLK_UP}) {
        key_down(sym);
        key_down(sym, KMOD_NONE, true);
        key_down(sym, KMOD_NONE, true);
    }
    const int want[] = {KEY_PRINT_SCREEN, KEY_PRINT_SCREEN, KEY_UP, KEY_UP, KEY_UP};
    const std::vector<InputEvent> got = drain();
    ASSERT_EQ(got.size(), std::size(want));
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].key, want[i]) << "press " << i;
}

TEST_F(SdlPlatformTest, PointerIsMappedClampedAndTracked) {
    InputEvent ev;
    EXPECT_FALSE(p->poll(ev));
    EXPECT_EQ(ev.flags, 0);
    EXPECT_EQ(ev.x, PIC_W / 2);
    EXPECT_EQ(ev.y, PIC_H / 2);

    motion(50, 60);
    motion(51, 61);  // plain motions merge: only the latest position waits
    key_down(SDLK_UP);
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 400, -5);
    std::vector<InputEvent> got = drain();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].flags, EV_MOTION);
    EXPECT_EQ(got[0].x, 51);
    EXPECT_EQ(got[0].y, 61);
    EXPECT_EQ(got[1].key, KEY_UP);
    EXPECT_EQ(got[1].x, 51);
    EXPECT_EQ(got[2].flags, EV_LEFT_DOWN);
    EXPECT_EQ(got[2].x, PIC_W - 1);
    EXPECT_EQ(got[2].y, 0);
    EXPECT_EQ(got[2].buttons, BUTTON_LEFT);

    p->set_mouse_limits(100, 50, 200, 150);
    EXPECT_FALSE(p->poll(ev));
    EXPECT_EQ(ev.x, 200);
    EXPECT_EQ(ev.y, 50);
    EXPECT_EQ(ev.buttons, BUTTON_LEFT);
    motion(10, 190);
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 190);
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 10, 190);  // not ours: ignored
    got = drain();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].x, 100);
    EXPECT_EQ(got[0].y, 150);
    EXPECT_EQ(got[1].flags, EV_LEFT_UP);
    EXPECT_EQ(got[1].buttons, 0);
}

TEST_F(SdlPlatformTest, PictureIsShownThroughThePaletteAndScaledByWholeFactors) {
    const MarkedPicture picture;
    const std::vector<uint8_t>& pixels = picture.pixels;
    const Rgb* palette = picture.palette;
    p->present(pixels.data(), PIC_W, PIC_H, PIC_W, palette);
    const Rgb navy = shown_at(5, 5);
    EXPECT_EQ(navy.b, 128);
    EXPECT_EQ(navy.r, 0);
    EXPECT_EQ(shown_at(0, 0).g, 160);
    EXPECT_EQ(shown_at(PIC_W - 1, PIC_H - 1).r, 200);

    // The user enlarges the window to three times and a bit: 3x, centred, black around.
    SDL_SetWindowSize(window, 3 * PIC_W + 10, 3 * PIC_H + 4);
    p->present(pixels.data(), PIC_W, PIC_H, PIC_W, palette);
    EXPECT_EQ(shown_at(0, 0).g, 0) << "border is black";
    EXPECT_EQ(shown_at(5 + 2, 2 + 2).g, 160) << "picture pixel (0,0) covers a 3x3 cell";
    EXPECT_EQ(shown_at(5 + 3, 2 + 3).b, 128);
    motion(5 + 3 * 10 + 2, 2 + 3 * 20);
    std::vector<InputEvent> got = drain();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.back().x, 10);
    EXPECT_EQ(got.back().y, 20);

    // A new picture size keeps the factor the user chose.
    ASSERT_TRUE(p->set_window(160, 100, "smaller")) << p->error();
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    EXPECT_EQ(w, 480);
    EXPECT_EQ(h, 300);
    EXPECT_STREQ(SDL_GetWindowTitle(window), "smaller");

    // Odd inputs show what they can and never crash.
    p->present(pixels.data(), PIC_W, PIC_H, PIC_W, palette);  // larger than the picture
    p->present(pixels.data(), 10, 10, PIC_W, palette);        // smaller
    p->present(nullptr, 160, 100, 160, palette);
    p->present(pixels.data(), 160, 100, 160, nullptr);
    p->show_cursor(false);
    p->set_cursor_colours({255, 255, 255}, {0, 0, 0});
    EXPECT_FALSE(p->set_window(0, 0, "none"));
}

// 1000 x 700 holds the 320 x 200 picture at 3.125: 1000 x 625 from y = 37,
// enlarged four times and reduced smoothly. A click hits the picture pixel
// whose cell holds it.
TEST_F(SdlPlatformTest, AtANonWholeSizeThePictureFillsTheWindowAndClicksHitTheirPixels) {
    const MarkedPicture picture;
    const std::vector<uint8_t>& pixels = picture.pixels;
    const Rgb* palette = picture.palette;
    SDL_SetWindowSize(window, 1000, 700);
    p->present(pixels.data(), PIC_W, PIC_H, PIC_W, palette);
    EXPECT_EQ(shown_at(500, 36).b, 0) << "bar above is black";
    EXPECT_EQ(shown_at(500, 662).b, 0) << "bar below is black";
    EXPECT_EQ(shown_at(1, 38).g, 160) << "inside the cell of pixel (0, 0) it is its colour";
    EXPECT_EQ(shown_at(998, 660).r, 200) << "the last pixel reaches the right edge";
    EXPECT_EQ(shown_at(500, 350).b, 128);

    struct Click {
        int wx, wy, px, py;
    };
    const Click clicks[] = {
        {0, 37, 0, 0},        {2, 39, 0, 0},     {3, 40, 1, 1},        {500, 350, 160, 100},
        {999, 661, 319, 199}, {500, 10, 160, 0}, {999, 699, 319, 199},
    };
    for (const Click& c : clicks) {
        button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, c.wx, c.wy);
        button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, c.wx, c.wy);
        const std::vector<InputEvent> got = drain();
        ASSERT_EQ(got.size(), 2u) << c.wx << "," << c.wy;
        EXPECT_EQ(got[0].flags, EV_LEFT_DOWN);
        EXPECT_EQ(got[0].x, c.px) << c.wx << "," << c.wy;
        EXPECT_EQ(got[0].y, c.py) << c.wx << "," << c.wy;
    }
}

// A new mode keeps the user's factor only while the window fits the display.
TEST_F(SdlPlatformTest, ANewModeNeverMakesTheWindowLargerThanTheDisplay) {
    SDL_Rect usable;
    ASSERT_EQ(SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &usable), 0) << SDL_GetError();
    SDL_SetWindowSize(window, 3 * PIC_W, 3 * PIC_H);
    p->present(nullptr, PIC_W, PIC_H, PIC_W, nullptr);
    ASSERT_LE(3 * PIC_W, usable.w);
    ASSERT_LE(3 * PIC_H, usable.h);

    struct Step {
        int pic_w, pic_h;
    };
    // Up to a picture larger than the display; then back down: factor 1, as the display allowed last.
    for (const Step& step :
         {Step{usable.w / 2, usable.h / 2}, Step{usable.w + 24, usable.h + 18}, Step{PIC_W, PIC_H}}) {
        ASSERT_TRUE(p->set_window(step.pic_w, step.pic_h, "mode")) << p->error();
        int w = 0, h = 0, min_w = 0, min_h = 0;
        SDL_GetWindowSize(window, &w, &h);
        SDL_GetWindowMinimumSize(window, &min_w, &min_h);
        EXPECT_LE(w, usable.w) << step.pic_w;
        EXPECT_LE(h, usable.h) << step.pic_w;
        EXPECT_LE(min_w, w) << step.pic_w;
        EXPECT_LE(min_h, h) << step.pic_w;
        if (step.pic_w == usable.w / 2) {  // factor 3 is too big, 2 still fits
            EXPECT_EQ(w, 2 * step.pic_w) << step.pic_w;
        }
    }
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    EXPECT_EQ(w, PIC_W);
    EXPECT_EQ(h, PIC_H);
}

bool full_screen(SDL_Window* w) {
    return (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

// Picture pixels (at scale 1) that the window does not show in their palette colour.
int pixels_not_shown(SdlPlatformTest& t, const std::vector<uint8_t>& pixels, int w, int h,
                     const Rgb* palette) {
    int wrong = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgb want = palette[pixels[y * w + x]];
            const Rgb got = t.shown(x, y);
            if (got.r != want.r || got.g != want.g || got.b != want.b) ++wrong;
        }
    return wrong;
}

// Paints a window pixel behind the platform's back, as a desktop that lost the
// window's contents would: only a redraw by the platform mends it.
void scribble(SDL_Window* window, int x, int y) {
    SDL_Surface* s = SDL_GetWindowSurface(window);
    ASSERT_NE(s, nullptr);
    const uint32_t v = SDL_MapRGB(s->format, 1, 2, 3);
    std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4, &v, 4);
}

// Each present converts only the rows that changed and sends SDL nothing for
// an unchanged picture, yet the window shows the whole last picture after a
// change of rows, of palette, of picture size, an expose and full screen.
TEST_F(SdlPlatformTest, PresentSendsOnlyChangesAndTheWindowShowsTheWholePicture) {
    std::vector<uint8_t> pixels(PIC_W * PIC_H);
    for (int i = 0; i < PIC_W * PIC_H; ++i) pixels[i] = static_cast<uint8_t>((i / 7) % 5);
    Rgb palette[256] = {};
    for (int i = 0; i < 5; ++i)
        palette[i] = {static_cast<uint8_t>(40 * i), 100, static_cast<uint8_t>(200 - i)};
    auto present = [&](int w = PIC_W, int h = PIC_H) { p->present(pixels.data(), w, h, w, palette); };
    present();
    ASSERT_EQ(pixels_not_shown(*this, pixels, PIC_W, PIC_H, palette), 0);

    // Unchanged (a frozen picture): nothing is drawn, so the scribble stays.
    scribble(window, 3, 3);
    present();
    present();
    EXPECT_EQ(shown(3, 3).b, 3) << "an unchanged picture was drawn again";

    // Rows that changed: their band is drawn again and shows the new picture;
    // the rows above it are not sent again (the scribble stays).
    std::fill_n(&pixels[120 * PIC_W + 10], 200, 4);
    pixels[199 * PIC_W + 319] = 0;
    present();
    EXPECT_EQ(pixels_not_shown(*this, pixels, PIC_W, PIC_H, palette), 1) << "rows 120 and 199";
    EXPECT_EQ(shown(3, 3).b, 3) << "a row outside the changed band was drawn again";

    palette[2] = {255, 0, 255};  // pixels unchanged, a colour changed
    present();
    EXPECT_EQ(pixels_not_shown(*this, pixels, PIC_W, PIC_H, palette), 0) << "palette";

    // Changes far apart in rows and columns: only the parts holding them are
    // drawn again, not the pixels between them (the scribble stays).
    scribble(window, 160, 100);
    pixels[20 * PIC_W + 5] = 4 - pixels[20 * PIC_W + 5];
    pixels[180 * PIC_W + 300] = 4 - pixels[180 * PIC_W + 300];
    present();
    EXPECT_EQ(shown(160, 100).b, 3) << "a pixel between the changes was drawn again";
    EXPECT_EQ(pixels_not_shown(*this, pixels, PIC_W, PIC_H, palette), 1) << "the two changes";

    // The desktop lost the window's contents: it is drawn again from what it had.
    scribble(window, 3, 3);
    SDL_Event e = event(SDL_WINDOWEVENT);
    e.window.windowID = SDL_GetWindowID(window);
    e.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&e);
    present();
    EXPECT_EQ(pixels_not_shown(*this, pixels, PIC_W, PIC_H, palette), 0) << "expose";

    // Full screen and back, and the window given its first size again as a
    // window manager restores it: each time a new window surface, nothing in
    // it, and the unchanged picture must still be shown.
    for (int press = 0; press < 2; ++press) {
        key_down(SDLK_F11);
        drain();
        present();
    }
    ASSERT_FALSE(full_screen(window));
    SDL_SetWindowSize(window, PIC_W, PIC_H);
    drain();
    present();
    EXPECT_EQ(pixels_not_shown(*this, pixels, PIC_W, PIC_H, palette), 0) << "full screen, back and resized";

    // At three times, a changed row is drawn again as its 3 x 3 cells.
    SDL_SetWindowSize(window, 3 * PIC_W, 3 * PIC_H);
    drain();
    present();
    pixels[50 * PIC_W + 7] = 4;
    present();
    const Rgb want = palette[4];
    for (int dy = 0; dy < 3; ++dy)
        for (int dx = 0; dx < 3; ++dx) {
            const Rgb got = shown(3 * 7 + dx, 3 * 50 + dy);
            EXPECT_TRUE(got.r == want.r && got.g == want.g && got.b == want.b)
                << "cell pixel " << dx << "," << dy;
        }
    const Rgb beside = shown(3 * 8, 3 * 50), want_beside = palette[pixels[50 * PIC_W + 8]];
    EXPECT_TRUE(beside.r == want_beside.r && beside.b == want_beside.b) << "the next picture pixel";
    SDL_SetWindowSize(window, PIC_W, PIC_H);
    drain();

    // A new picture size, then the old one back with the same pixels: both whole.
    ASSERT_TRUE(p->set_window(160, 100, "smaller")) << p->error();
    std::vector<uint8_t> small(160 * 100, 3);
    p->present(small.data(), 160, 100, 160, palette);
    EXPECT_EQ(pixels_not_shown(*this, small, 160, 100, palette), 0) << "smaller picture";
    ASSERT_TRUE(p->set_window(PIC_W, PIC_H, "again")) << p->error();
    present();
    EXPECT_EQ(pixels_not_shown(*this, pixels, PIC_W, PIC_H, palette), 0) << "the first size again";
}

// The window's framebuffer as it is now, one 32-bit value a pixel.
std::vector<uint32_t> framebuffer(SDL_Window* window) {
    SDL_Surface* s = SDL_GetWindowSurface(window);
    std::vector<uint32_t> out;
    if (s == nullptr) return out;
    out.resize(static_cast<std::size_t>(s->w) * s->h);
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&out[static_cast<std::size_t>(y) * s->w], static_cast<uint8_t*>(s->pixels) + y * s->pitch,
                    static_cast<std::size_t>(s->w) * 4);
    return out;
}

// At a non-whole size (1000 x 700: 3.125 from 4) a present of changed pixels
// draws and sends only the output rows and columns they touch, and those are
// what a whole redraw (an expose) gives.
TEST_F(SdlPlatformTest, AtANonWholeSizeOnlyTheChangedRowsAreDrawnAgainAsAWholeRedrawWould) {
    MarkedPicture picture;
    std::vector<uint8_t>& pixels = picture.pixels;
    SDL_SetWindowSize(window, 1000, 700);
    drain();
    p->present(pixels.data(), PIC_W, PIC_H, PIC_W, picture.palette);
    scribble(window, 3, 3);      // the bar above the picture
    scribble(window, 500, 600);  // picture row 180
    scribble(window, 950, 351);  // picture row 100, column 304
    std::fill_n(&pixels[100 * PIC_W + 10], 200, 3);
    p->present(pixels.data(), PIC_W, PIC_H, PIC_W, picture.palette);
    EXPECT_EQ(shown(3, 3).b, 3) << "the bar was drawn again";
    EXPECT_EQ(shown(500, 600).b, 3) << "a row far from the change was drawn again";
    EXPECT_EQ(shown(950, 351).b, 3) << "a column far from the change was drawn again";
    // Row 100's cell is output rows 37 + 312.5 .. 37 + 315.6: inside it, its colours.
    EXPECT_EQ(shown(500, 37 + 314).r, 200) << "the changed row";
    EXPECT_EQ(shown(5, 37 + 314).b, 128) << "the changed row, beside the change";
    const std::vector<uint32_t> after_band = framebuffer(window);

    SDL_Event e = event(SDL_WINDOWEVENT);
    e.window.windowID = SDL_GetWindowID(window);
    e.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&e);
    p->present(pixels.data(), PIC_W, PIC_H, PIC_W, picture.palette);
    EXPECT_EQ(shown(3, 3).g, 0) << "the bar after a whole redraw";
    std::vector<uint32_t> whole = framebuffer(window);
    ASSERT_EQ(whole.size(), after_band.size());
    int differ = 0;
    for (std::size_t i = 0; i < whole.size(); ++i)
        if (i != 3 * 1000 + 3 && i != 600 * 1000 + 500 && i != 351 * 1000 + 950)
            differ += whole[i] != after_band[i];
    EXPECT_EQ(differ, 0) << "pixels the band drew otherwise than a whole redraw";

    // Back at a whole factor SDL draws again, the changed row too.
    SDL_SetWindowSize(window, PIC_W, PIC_H);
    drain();
    p->present(pixels.data(), PIC_W, PIC_H, PIC_W, picture.palette);
    EXPECT_EQ(pixels_not_shown(*this, pixels, PIC_W, PIC_H, picture.palette), 0) << "back at factor 1";
}

// A hidden window is not seen; a wait takes what the desktop sends meanwhile,
// and showing the window again draws the picture it had, with no new present.
TEST_F(SdlPlatformTest, HiddenWindowIsNotSeenAndIsDrawnAgainWhenShown) {
    std::vector<uint8_t> pixels(PIC_W * PIC_H, 1);
    Rgb palette[256] = {};
    palette[1] = {10, 200, 30};
    p->present(pixels.data(), PIC_W, PIC_H, PIC_W, palette);
    EXPECT_TRUE(p->picture_visible());
    SDL_HideWindow(window);
    EXPECT_FALSE(p->picture_visible());
    key_down(SDLK_F1);
    p->wait_for_events(50);
    const std::vector<InputEvent> got = drain();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].key, KEY_F1);
    scribble(window, 3, 3);
    SDL_ShowWindow(window);
    p->wait_for_events(50);
    EXPECT_TRUE(p->picture_visible());
    EXPECT_EQ(pixels_not_shown(*this, pixels, PIC_W, PIC_H, palette), 0);
}

// The desktop is asked for news once a step, but whatever reaches SDL later in
// the step is still taken by that step's next call: a poll, a close check, the
// dropped files, a redraw of what the window lost.
TEST_F(SdlPlatformTest, WhatComesAfterTheStepsAskIsTakenInTheSameStep) {
    const MarkedPicture pic;
    auto push = [](SDL_Event e) { SDL_PushEvent(&e); };
    auto window_event = [this](uint8_t which) {
        SDL_Event e = event(SDL_WINDOWEVENT);
        e.window.windowID = SDL_GetWindowID(window);
        e.window.event = which;
        return e;
    };
    struct Case {
        const char* name;
        std::function<void()> arrive;
        std::function<bool()> taken;
    };
    const Case cases[] = {
        {"key", [&] { key_down(SDLK_F1); },
         [&] {
             const std::vector<InputEvent> got = drain();
             return got.size() == 1 && got[0].key == KEY_F1;
         }},
        {"click", [&] { button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 6); },
         [&] {
             const std::vector<InputEvent> got = drain();
             return got.size() == 1 && (got[0].flags & EV_LEFT_DOWN) != 0;
         }},
        {"dropped file",
         [&] {
             SDL_Event e = event(SDL_DROPFILE);
             e.drop.windowID = SDL_GetWindowID(window);
             e.drop.file = SDL_strdup("scene.txt");
             push(e);
         },
         [&] {
             drain();
             std::string path;
             return p->take_dropped_file(path) && path == "scene.txt";
         }},
        {"expose",
         [&] {
             scribble(window, 3, 3);
             push(window_event(SDL_WINDOWEVENT_EXPOSED));
         },
         [&] {
             drain();
             return pixels_not_shown(*this, pic.pixels, PIC_W, PIC_H, pic.palette) == 0;
         }},
        // Last: once seen, a close request stays.
        {"window close", [&] { push(window_event(SDL_WINDOWEVENT_CLOSE)); },
         [&] { return p->close_requested() == KEY_ESC; }},
    };
    ASSERT_EQ(p->close_requested(), 0);  // armed: a close is only recorded
    for (const Case& c : cases) {
        p->begin_step();
        p->present(pic.pixels.data(), PIC_W, PIC_H, PIC_W, pic.palette);  // asks the desktop
        drain();
        c.arrive();
        EXPECT_TRUE(c.taken()) << c.name;
    }
}

// The user's pointer goes where the user moves it; only what we report stays in
// the limits. The user's hand is SDL_WarpMouseInWindow, which moves SDL's own
// pointer (under the dummy driver it names no window), and the motion the
// desktop would send with it.
TEST_F(SdlPlatformTest, LimitsClampWhatWeReportAndLeaveTheUsersPointerAlone) {
    struct Edge {
        const char* name;
        double fx, fy;  // where the user puts the pointer, fractions of the window
        bool limits_x;  // the coordinate the limits stop
        int want;       // the limit it stops at
    };
    constexpr int X1 = 100, Y1 = 50, X2 = 200, Y2 = 150;  // hold the picture's centre
    const Edge edges[] = {
        {"left", 0.0, 0.5, true, X1},
        {"right", 1.0, 0.5, true, X2},
        {"top", 0.5, 0.0, false, Y1},
        {"bottom", 0.5, 1.0, false, Y2},
    };
    for (const bool in_full_screen : {false, true}) {
        if (in_full_screen) {
            key_down(SDLK_F11);
            drain();
            ASSERT_TRUE(full_screen(window));
        }
        p->set_mouse_limits(X1, Y1, X2, Y2);
        for (const Edge& e : edges) {
            const char* mode = in_full_screen ? " (full screen)" : " (window)";
            int w = 0, h = 0;
            SDL_GetWindowSize(window, &w, &h);
            const int wx = static_cast<int>(e.fx * (w - 1)), wy = static_cast<int>(e.fy * (h - 1));
            SDL_WarpMouseInWindow(window, wx, wy);
            motion(wx, wy);
            const std::vector<InputEvent> got = drain();
            ASSERT_FALSE(got.empty()) << e.name << mode;
            InputEvent now;
            EXPECT_FALSE(p->poll(now));
            for (const InputEvent& ev : {got.back(), now}) {
                EXPECT_EQ(e.limits_x ? ev.x : ev.y, e.want) << e.name << mode;
                const int other = e.limits_x ? ev.y : ev.x;
                EXPECT_GE(other, e.limits_x ? Y1 : X1) << e.name << mode;
                EXPECT_LE(other, e.limits_x ? Y2 : X2) << e.name << mode;
            }
            int real_x = -1, real_y = -1;
            SDL_GetMouseState(&real_x, &real_y);
            EXPECT_EQ(real_x, wx) << e.name << mode << ": the pointer was moved";
            EXPECT_EQ(real_y, wy) << e.name << mode << ": the pointer was moved";
            EXPECT_EQ(SDL_GetWindowMouseRect(window), nullptr) << e.name << mode << ": pointer confined";
            EXPECT_FALSE(SDL_GetWindowMouseGrab(window)) << e.name << mode;
            EXPECT_FALSE(SDL_GetWindowGrab(window)) << e.name << mode;
            EXPECT_FALSE(SDL_GetRelativeMouseMode()) << e.name << mode;
        }
    }
}

// F11 and Alt+Enter belong to the window: they switch full screen and never
// reach the program as keys; plain Enter (either one) still does.
TEST_F(SdlPlatformTest, F11AndAltEnterToggleFullScreenAndAreNotKeys) {
    struct Press {
        const char* name;
        SDL_Keycode sym;
        uint16_t mod;
        int key;          // reported key code, or 0 for none
        bool full_after;  // the window's state once it is handled
    };
    const Press presses[] = {
        {"F11", SDLK_F11, KMOD_NONE, 0, true},
        {"Enter", SDLK_RETURN, KMOD_NONE, KEY_RETURN, true},
        {"F11 again", SDLK_F11, KMOD_NONE, 0, false},
        {"left Alt+Enter", SDLK_RETURN, KMOD_LALT, 0, true},
        {"keypad Enter", SDLK_KP_ENTER, KMOD_NONE, KEY_RETURN, true},
        {"right Alt+keypad Enter", SDLK_KP_ENTER, KMOD_RALT, 0, false},
        {"Shift+F11", SDLK_F11, KMOD_LSHIFT, 0, true},
        {"Ctrl+Alt+Enter", SDLK_RETURN, KMOD_LCTRL | KMOD_LALT, 0, false},
    };
    for (const Press& press : presses) {
        key_down(press.sym, press.mod);
        const std::vector<InputEvent> got = drain();
        if (press.key == 0) {
            for (const InputEvent& ev : got) EXPECT_EQ(ev.flags & EV_KEYPRESS, 0) << press.name;
        } else {
            ASSERT_EQ(got.size(), 1u) << press.name;
            EXPECT_EQ(got[0].key, press.key) << press.name;
        }
        EXPECT_EQ(full_screen(window), press.full_after) << press.name;
    }
}

// A change of graphics mode re-opens the picture at a new size: full screen
// stays, and leaving it gives a window of the new size.
TEST_F(SdlPlatformTest, FullScreenSurvivesANewPictureSize) {
    key_down(SDLK_F11);
    drain();
    ASSERT_TRUE(full_screen(window));
    ASSERT_TRUE(p->set_window(160, 100, "new mode")) << p->error();
    drain();
    EXPECT_TRUE(full_screen(window));
    EXPECT_STREQ(SDL_GetWindowTitle(window), "new mode");
    // Still the whole picture to the pointer, at full-screen scale.
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    motion(w - 1, h - 1);
    std::vector<InputEvent> got = drain();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.back().x, 159);
    EXPECT_EQ(got.back().y, 99);

    key_down(SDLK_F11);
    drain();
    EXPECT_FALSE(full_screen(window));
    SDL_GetWindowSize(window, &w, &h);
    EXPECT_EQ(w, 160);
    EXPECT_EQ(h, 100);
}

// kelpra --fullscreen: the first window opens in full screen, and F11 leaves it.
TEST(SdlPlatformOpen, AskedForFullScreenTheFirstWindowOpensInIt) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto p = make_sdl_platform(true);
    ASSERT_TRUE(p->set_window(PIC_W, PIC_H, "KELPRA test")) << p->error();
    SDL_Window* window = our_window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(full_screen(window));
}

TEST(SdlPlatformOpen, NoDisplayIsAMessageNotACrash) {
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    auto p = make_sdl_platform();
    EXPECT_FALSE(p->set_window(800, 600, "KELPRA"));
    EXPECT_EQ(p->error().rfind("kelpra: no display: ", 0), 0u) << p->error();
    std::vector<uint8_t> pixels(800 * 600);
    Rgb palette[256] = {};
    p->present(pixels.data(), 800, 600, 800, palette);
    InputEvent ev;
    EXPECT_FALSE(p->poll(ev));
    p->set_mouse_limits(0, 0, 10, 10);
    p->show_cursor(true);
    EXPECT_EQ(p->close_requested(), 0);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    EXPECT_TRUE(p->set_window(800, 600, "KELPRA")) << p->error();
}

TEST(SdlPlatformClocks, MonotonicMillisecondsNotCpuTime) {
    auto p = make_sdl_platform();
    const uint64_t before = p->clock_ms();
    p->sleep_ms(30);  // sleeping burns no CPU: a CPU clock would barely move
    const uint64_t after = p->clock_ms();
    EXPECT_GE(after - before, 29u);
    EXPECT_GT(p->wall_seconds(), 1600000000);
}

struct CloseCase {
    const char* name;
    uint32_t type;  // SDL_QUIT, or SDL_WINDOWEVENT for the window's close
};
const CloseCase CLOSE_CASES[] = {{"quit", SDL_QUIT}, {"window close", SDL_WINDOWEVENT}};

void push_close(const CloseCase& c) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = c.type;
    if (c.type == SDL_WINDOWEVENT) {
        e.window.windowID = SDL_GetWindowID(our_window());
        e.window.event = SDL_WINDOWEVENT_CLOSE;
    }
    SDL_PushEvent(&e);
}

TEST(SdlPlatformClose, BeforeTheFirstQueryACloseEndsTheProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const CloseCase& c : CLOSE_CASES) {
        EXPECT_EXIT(
            {
                setenv("SDL_VIDEODRIVER", "dummy", 1);
                auto p = make_sdl_platform();
                if (!p->set_window(PIC_W, PIC_H, "close")) std::exit(3);
                push_close(c);
                InputEvent ev;
                p->poll(ev);
                std::exit(2);
            },
            ::testing::ExitedWithCode(0), "")
            << c.name;
    }
}

TEST(SdlPlatformClose, AfterTheFirstQueryACloseIsOnlyRecorded) {
    for (const CloseCase& c : CLOSE_CASES) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        auto p = make_sdl_platform();
        ASSERT_TRUE(p->set_window(PIC_W, PIC_H, "close")) << p->error();
        EXPECT_EQ(p->close_requested(), 0) << c.name;
        push_close(c);
        // Seen without any poll: close_requested pumps the events itself.
        EXPECT_EQ(p->close_requested(), KEY_ESC) << c.name;
        InputEvent ev;
        p->poll(ev);
        EXPECT_EQ(p->close_requested(), KEY_ESC) << c.name;
    }
}

}  // namespace
}  // namespace platform

namespace {

// With no desktop, SDL would fall back to a driver that shows nothing: the
// program must say so instead of running unseen. Asked for by name, it serves.
TEST(SdlPlatformOpen, InvisibleFallbackDriverCountsAsNoDisplay) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    {
        auto p = platform::make_sdl_platform();
        EXPECT_FALSE(p->set_window(800, 600, "KELPRA"));
        EXPECT_EQ(p->error().rfind("kelpra: no display: ", 0), 0u) << p->error();
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    {
        auto p = platform::make_sdl_platform();
        EXPECT_TRUE(p->set_window(800, 600, "KELPRA")) << p->error();
    }
    setenv("SDL_VIDEODRIVER", "dummy", 1);
}

}  // namespace
