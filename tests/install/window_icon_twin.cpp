// The window icon (made in code) and the desktop icon (the installed SVG) are
// twins. This tool compares the two: it reads a PNG of the SVG rendered at some
// size and the icon made at that size, and fails when they differ by more than
// edge anti-aliasing would. It can also write the made icon, to look at it.
// Usage: window_icon_twin compare RENDERED.png
//        window_icon_twin write SIZE OUT.png
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/window_icon.h"

namespace {

// Mean difference a channel may have (two renderers' anti-aliasing: about 0.6
// at 64 px), and the share of pixels that may differ clearly. A loop drawn a
// tenth too low, a stroke a third thinner or another colour each go beyond.
constexpr double TWIN_MAX_MEAN_DIFF = 1.5;
constexpr double TWIN_MAX_CLEAR_SHARE = 0.005;
constexpr int TWIN_CLEAR_DIFF = 96;

bool read_png(const char* path, int& w, int& h, std::vector<uint8_t>& rgba) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path)) return false;
    image.format = PNG_FORMAT_RGBA;
    w = static_cast<int>(image.width);
    h = static_cast<int>(image.height);
    rgba.resize(PNG_IMAGE_SIZE(image));
    return png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr) != 0;
}

bool write_png(const char* path, const platform::IconImage& icon) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(icon.width_px);
    image.height = static_cast<png_uint_32>(icon.height_px);
    image.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&image, path, 0, icon.rgba.data(), 0, nullptr) != 0;
}

int compare(const char* path) {
    int w = 0, h = 0;
    std::vector<uint8_t> rendered;
    if (!read_png(path, w, h, rendered)) {
        std::fprintf(stderr, "window_icon_twin: cannot read %s\n", path);
        return 1;
    }
    if (w != h) {
        std::fprintf(stderr, "window_icon_twin: %s is %dx%d, not square\n", path, w, h);
        return 1;
    }
    const platform::IconImage made = platform::make_window_icon(w);
    double sum = 0.0;
    long clear = 0;
    for (size_t i = 0; i < rendered.size(); i += 4) {
        int worst = 0;
        for (int c = 0; c < 4; ++c) {
            const int diff = std::abs(rendered[i + c] - made.rgba[i + c]);
            sum += diff;
            worst = std::max(worst, diff);
        }
        if (worst >= TWIN_CLEAR_DIFF) ++clear;
    }
    const double pixels = static_cast<double>(w) * h;
    const double mean = sum / (pixels * 4);
    const double clear_share = clear / pixels;
    std::printf("icon twins at %d px: mean channel difference %.2f, clearly different pixels %.2f %%\n", w,
                mean, 100.0 * clear_share);
    return mean <= TWIN_MAX_MEAN_DIFF && clear_share <= TWIN_MAX_CLEAR_SHARE ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "compare") return compare(argv[2]);
    if (argc == 4 && std::string(argv[1]) == "write") {
        const int size = std::atoi(argv[2]);
        if (size < 8 || size > 1024 || !write_png(argv[3], platform::make_window_icon(size))) {
            std::fprintf(stderr, "window_icon_twin: cannot write a %s px icon to %s\n", argv[2], argv[3]);
            return 1;
        }
        return 0;
    }
    std::fprintf(stderr, "usage: window_icon_twin compare RENDERED.png | write SIZE OUT.png\n");
    return 2;
}
