// kelpra_bare_present_loop [SECONDS]: what a pass of the real window costs at
// the least. Opens an 800 x 600 window under the program's own SDL hints and
// renderer choice (KELPRA_RENDERER as for kelpra), and every pass converts a
// whole 8-bit picture through a palette into the texture, copies it to the
// window and presents it, as fast as it can, with nothing else. Prints passes
// per second every 2 s and over the whole run (default 10 s) on standard output.
// Needs a display (Xvfb will do); exit status 2 without one or for a bad argument.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/sdl_renderer.h"

namespace {

constexpr int PICTURE_W = 800, PICTURE_H = 600;
constexpr int REPORT_EVERY_MS = 2000;
constexpr int DEFAULT_SECONDS = 10;

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

}  // namespace

int main(int argc, char** argv) {
    int seconds = DEFAULT_SECONDS;
    if (argc > 2 || (argc == 2 && [&] {
            const std::string_view arg = argv[1];
            const auto [end, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), seconds);
            return ec != std::errc() || end != arg.data() + arg.size() || seconds < 1 || seconds > 3600;
        }())) {
        std::fprintf(stderr, "usage: kelpra_bare_present_loop [SECONDS 1..3600]\n");
        return 2;
    }
    platform::apply_sdl_hint_defaults();
    // As the program does: the driver is asked in a child, before video starts here.
    const platform::RendererProbe probe = platform::probe_renderer(SDL_getenv("KELPRA_RENDERER"));
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "kelpra_bare_present_loop: no display: %s\n", SDL_GetError());
        return 2;
    }
    SDL_Window* window = SDL_CreateWindow("bare present loop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          PICTURE_W, PICTURE_H, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    if (window == nullptr) {
        std::fprintf(stderr, "kelpra_bare_present_loop: no window: %s\n", SDL_GetError());
        SDL_Quit();
        return 2;
    }
    const platform::OpenedRenderer opened =
        platform::open_chosen_renderer(window, SDL_getenv("KELPRA_RENDERER"), probe);
    if (!opened.warning.empty()) std::fprintf(stderr, "%s\n", opened.warning.c_str());
    SDL_Renderer* renderer = opened.renderer;
    uint32_t format = SDL_GetWindowPixelFormat(window);
    if (SDL_BYTESPERPIXEL(format) != 4 || SDL_ISPIXELFORMAT_INDEXED(format) ||
        SDL_ISPIXELFORMAT_ALPHA(format))
        format = SDL_PIXELFORMAT_RGB888;
    SDL_Texture* texture =
        renderer ? SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, PICTURE_W, PICTURE_H)
                 : nullptr;
    SDL_PixelFormat* pixel_format = SDL_AllocFormat(format);
    if (texture == nullptr || pixel_format == nullptr) {
        std::fprintf(stderr, "kelpra_bare_present_loop: no renderer or texture: %s\n", SDL_GetError());
        SDL_Quit();
        return 2;
    }
    SDL_ShowWindow(window);
    std::printf("renderer %s, %d x %d, %d s\n", opened.description.c_str(), PICTURE_W, PICTURE_H, seconds);
    std::fflush(stdout);

    // A grey ramp over the palette, and a picture of stripes with one bright bar
    // moving down a row a pass, so a watcher sees the frames change.
    std::array<uint32_t, 256> lut{};
    for (int i = 0; i < 256; ++i) lut[i] = SDL_MapRGB(pixel_format, i, i, 255 - i);
    std::vector<uint8_t> picture(static_cast<std::size_t>(PICTURE_W) * PICTURE_H);
    for (int y = 0; y < PICTURE_H; ++y)
        for (int x = 0; x < PICTURE_W; ++x)
            picture[y * PICTURE_W + x] = static_cast<uint8_t>((x / 8 + y) & 127);

    const Clock::time_point start = Clock::now();
    Clock::time_point report_start = start;
    int64_t passes = 0, report_passes = 0;
    bool quit = false;
    while (!quit && seconds_since(start) < seconds) {
        const int bar = static_cast<int>(passes % PICTURE_H);
        std::memset(&picture[bar * PICTURE_W], 255, PICTURE_W);
        void* locked = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture, nullptr, &locked, &pitch) == 0) {
            for (int y = 0; y < PICTURE_H; ++y) {
                auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(locked) + y * pitch);
                const uint8_t* src = &picture[y * PICTURE_W];
                for (int x = 0; x < PICTURE_W; ++x) row[x] = lut[src[x]];
            }
            SDL_UnlockTexture(texture);
        }
        std::memset(&picture[bar * PICTURE_W], static_cast<uint8_t>(bar & 127), PICTURE_W);
        const SDL_Rect dst{0, 0, PICTURE_W, PICTURE_H};
        SDL_RenderCopy(renderer, texture, nullptr, &dst);
        SDL_RenderPresent(renderer);
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) quit = true;
        ++passes;
        ++report_passes;
        const double report_s = seconds_since(report_start);
        if (report_s * 1000.0 >= REPORT_EVERY_MS) {
            std::printf("%.0f passes/s\n", static_cast<double>(report_passes) / report_s);
            std::fflush(stdout);
            report_start = Clock::now();
            report_passes = 0;
        }
    }
    std::printf("whole run: %.0f passes/s (%lld passes)\n",
                static_cast<double>(passes) / seconds_since(start), static_cast<long long>(passes));
    SDL_FreeFormat(pixel_format);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
