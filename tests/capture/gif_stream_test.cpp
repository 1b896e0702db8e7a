// The GIF bytes and their LZW coding on pictures that stress the coding, read
// back with giflib's reader: one colour, all 256, noise that fills the code
// table many times over (codes growing to 12 bits, clear codes), odd sizes; and
// the same bytes however the work is sliced.
#include "capture/gif_stream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "recording_support.h"

using recording_test::read_gif;
using recording_test::same_palette;

namespace {

using Picture = std::vector<uint8_t>;
using Palette = std::array<platform::Rgb, 256>;

Palette rainbow() {
    Palette p{};
    for (int i = 0; i < 256; ++i)
        p[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i * 7), static_cast<uint8_t>(255 - i)};
    return p;
}

// Noise of `colours` indices from a fixed seed.
Picture noise(int w, int h, int colours, uint32_t seed) {
    Picture p(static_cast<size_t>(w) * h);
    for (uint8_t& v : p) {
        seed = seed * 1664525u + 1013904223u;
        v = static_cast<uint8_t>((seed >> 24) % static_cast<uint32_t>(colours));
    }
    return p;
}

struct Case {
    const char* what;
    int w, h;
    std::function<uint8_t(int x, int y)> pixel;
};

std::string write_bytes(const TempFolder& tmp, const std::vector<uint8_t>& bytes) {
    const std::string path = tmp.path() + "/s.gif";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

// Two frames of each picture: the whole of it, then it with a few pixels
// changed (a rectangle, transparent where unchanged if that is smaller).
std::vector<uint8_t> encode(const Picture& a, const Picture& b, int w, int h, int64_t slice) {
    const Palette palette = rainbow();
    GifStream s;
    s.begin(w, h, palette.data());
    s.add_frame(a.data(), palette.data(), 0);
    s.add_frame(b.data(), palette.data(), 40000);
    if (slice > 0)
        while (!s.work(slice)) {
        }
    s.finish(90000);
    return s.output();
}

TEST(GifStream, TrickyPicturesReadBackExactly) {
    const Picture big_noise = noise(301, 217, 256, 1), few_noise = noise(640, 40, 3, 2);
    const Case cases[] = {
        {"one pixel", 1, 1, [](int, int) { return uint8_t{7}; }},
        {"one colour, 640 x 480: the longest strings", 640, 480, [](int, int) { return uint8_t{0}; }},
        {"every index in turn, 256 x 3", 256, 3, [](int x, int y) { return static_cast<uint8_t>(x ^ y); }},
        {"noise of 256 colours, 301 x 217: the table is cleared again and again", 301, 217,
         [&](int x, int y) { return big_noise[static_cast<size_t>(y) * 301 + x]; }},
        {"noise of 3 colours: long strings at 12 bits", 640, 40,
         [&](int x, int y) { return few_noise[static_cast<size_t>(y) * 640 + x]; }},
        {"an odd 7 x 5 ramp", 7, 5, [](int x, int y) { return static_cast<uint8_t>(x * 5 + y + 250); }},
        {"a single tall column", 1, 1000, [](int, int y) { return static_cast<uint8_t>(y % 200); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Picture a(static_cast<size_t>(c.w) * c.h);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) a[static_cast<size_t>(y) * c.w + x] = c.pixel(x, y);
        Picture b = a;
        b[0] = static_cast<uint8_t>(b[0] + 1);
        b[b.size() - 1] = static_cast<uint8_t>(b[b.size() - 1] + 3);
        TempFolder tmp;
        const recording_test::ReadGif gif = read_gif(write_bytes(tmp, encode(a, b, c.w, c.h, 0)));
        ASSERT_EQ(gif.error, "");
        EXPECT_EQ(gif.w, c.w);
        EXPECT_EQ(gif.h, c.h);
        ASSERT_EQ(gif.frames.size(), 2u);
        EXPECT_EQ(gif.frames[0].picture, a);
        EXPECT_EQ(gif.frames[1].picture, b);
        EXPECT_TRUE(same_palette(gif.frames[1].palette, rainbow().data()));
        EXPECT_EQ(gif.frames[0].delay_cs, 4);
        EXPECT_EQ(gif.frames[1].delay_cs, 5);
    }
}

TEST(GifStream, TheBytesDoNotDependOnHowTheWorkIsSliced) {
    const int w = 301, h = 217;
    const Picture a = noise(w, h, 256, 3);
    Picture b = a;
    for (int y = 50; y < 120; ++y)
        for (int x = 20; x < 200; ++x) b[static_cast<size_t>(y) * w + x] = static_cast<uint8_t>(x + y);
    const std::vector<uint8_t> at_once = encode(a, b, w, h, 0);
    for (const int64_t slice : {1, 7, 300, 4096}) {
        SCOPED_TRACE(slice);
        EXPECT_EQ(encode(a, b, w, h, slice), at_once);
    }
}

}  // namespace
