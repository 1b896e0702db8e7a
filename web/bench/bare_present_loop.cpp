// The page's bare present loop, the web twin of kelpra_bare_present_loop: on
// the same web platform and page as the program, every pass draws a whole new
// 800 x 600 palette picture (every pixel changes, so all of it is converted
// and put), presents it and polls once, with nothing else. Prints passes per
// second every 5 s as the program does with KELPRA_PASS_RATE.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/web_platform.h"

int main() {
    constexpr int W = 800, H = 600;
    constexpr uint64_t REPORT_EVERY_MS = 5000;
    auto platform = platform::make_web_platform();
    if (!platform->set_window(W, H, "bare present loop")) {
        std::fprintf(stderr, "%s\n", platform->error().c_str());
        return 1;
    }
    std::vector<platform::Rgb> palette(256);
    for (int i = 0; i < 256; ++i) palette[i] = {uint8_t(i), uint8_t(i), uint8_t(255 - i)};
    std::vector<uint8_t> picture(static_cast<std::size_t>(W) * H);
    uint64_t passes = 0, since = platform->clock_ms();
    for (uint32_t pass = 0;; ++pass) {
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) picture[static_cast<std::size_t>(y) * W + x] = uint8_t(x + y + pass);
        platform->present(picture.data(), W, H, W, palette.data());
        platform::InputEvent ev;
        platform->poll(ev);
        ++passes;
        const uint64_t now = platform->clock_ms();
        if (now - since >= REPORT_EVERY_MS) {
            std::fprintf(stderr, "kelpra: %.0f passes/s\n", passes * 1000.0 / double(now - since));
            passes = 0;
            since = now;
        }
    }
}
