// The page's bare present loop, the web twin of kelpra_bare_present_loop: on
// the same web platform and page as the program, every pass draws a whole new
// 800 x 600 palette picture (every pixel changes, so all of it is converted
// and put), presents it and polls once, with nothing else. Prints passes per
// second every 5 s as the program does with KELPRA_PASS_RATE.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/web_platform.h"

namespace {

constexpr int W = 800, H = 600;
constexpr uint64_t REPORT_EVERY_MS = 5000;

struct BareLoop {
    platform::Platform* platform = nullptr;
    std::vector<platform::Rgb> palette = std::vector<platform::Rgb>(256);
    std::vector<uint8_t> picture = std::vector<uint8_t>(static_cast<std::size_t>(W) * H);
    uint32_t pass = 0;
    uint64_t passes = 0, since = 0;
};

// One pass, a step of the page's loop, as the program's passes are.
int64_t bare_pass(void* user) {
    BareLoop& b = *static_cast<BareLoop*>(user);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) b.picture[static_cast<std::size_t>(y) * W + x] = uint8_t(x + y + b.pass);
    ++b.pass;
    b.platform->present(b.picture.data(), W, H, W, b.palette.data());
    platform::InputEvent ev;
    b.platform->poll(ev);
    ++b.passes;
    const uint64_t now = b.platform->clock_ms();
    if (now - b.since >= REPORT_EVERY_MS) {
        std::fprintf(stderr, "kelpra: %.0f passes/s\n", b.passes * 1000.0 / double(now - b.since));
        b.passes = 0;
        b.since = now;
    }
    return 0;  // the next pass at once
}

}  // namespace

int main() {
    static auto platform = platform::make_web_platform();
    if (!platform->set_window(W, H, "bare present loop")) {
        std::fprintf(stderr, "%s\n", platform->error().c_str());
        return 1;
    }
    static BareLoop loop;
    loop.platform = platform.get();
    for (int i = 0; i < 256; ++i) loop.palette[i] = {uint8_t(i), uint8_t(i), uint8_t(255 - i)};
    loop.since = platform->clock_ms();
    platform::run_web_loop(*platform, bare_pass, &loop);
    return 0;
}
