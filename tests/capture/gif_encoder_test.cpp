// The GIF encoder on small pictures, read back with giflib's reader: what each
// frame stores (the changed rectangle, transparency, colour tables), the
// delays with their rounding carried, the loop, and a write that fails.
#include "capture/gif_encoder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "recording_support.h"

using recording_test::read_gif;
using recording_test::same_palette;

namespace {

constexpr int W = 16, H = 8;

using Picture = std::vector<uint8_t>;
using Palette = std::array<platform::Rgb, 256>;

Palette grey_palette(int shift) {
    Palette p{};
    for (int i = 0; i < 256; ++i) {
        const auto v = static_cast<uint8_t>((i + shift) & 0xFF);
        p[i] = {v, static_cast<uint8_t>(255 - v), static_cast<uint8_t>(i & 7)};
    }
    return p;
}

// A background of several indices, so that the rectangle's encodings differ.
Picture pattern() {
    Picture p(W * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) p[y * W + x] = static_cast<uint8_t>((x * 7 + y * 3) % 5);
    return p;
}

struct Input {
    const char* what;
    Picture picture;
    Palette palette;
    int64_t time_us;
};

struct Expected {
    int left, top, w, h;
    bool local_table;
    int delay_cs;
};

TEST(GifEncoder, FramesAreTheChangedRectanglesWithCarriedDelays) {
    const Palette first = grey_palette(0), other = grey_palette(40);
    Picture box = pattern();
    for (int y = 2; y <= 4; ++y)
        for (int x = 5; x <= 9; ++x) box[y * W + x] = 200;
    Picture corner = box;
    corner[7 * W + 15] = 201;
    Picture dot = corner;
    dot[0] = 9;
    const Input inputs[] = {
        {"first picture", pattern(), first, 1000000},
        {"a box drawn", box, first, 1025000},
        {"nothing changed: the box lasts longer", box, first, 1040000},
        {"one corner pixel", corner, first, 1050000},
        {"the palette changes, not a pixel", corner, other, 1075000},
        {"one pixel under the new palette", dot, other, 1100000},
        {"back to the first palette", dot, first, 1125000},
    };
    // Ends at 1.125 s + 37 ms: delays are the centiseconds from the first frame, rounded.
    const int64_t end_us = 1162000;
    const Expected expected[] = {
        {0, 0, W, H, false, 3},   // 0 -> 2.5 cs: 3
        {5, 2, 5, 3, false, 2},   // 3 -> 5 (the unchanged frame is merged)
        {15, 7, 1, 1, false, 3},  // 5 -> 7.5: 8
        {0, 0, W, H, true, 2},    // 8 -> 10: the whole picture with its own table
        {0, 0, 1, 1, true, 3},    // 10 -> 12.5: 13
        {0, 0, W, H, false, 3},   // 13 -> 16.2: 16
    };

    TempFolder tmp;
    ASSERT_FALSE(tmp.path().empty());
    const std::string path = tmp.path() + "/e.gif";
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    GifEncoder enc;
    ASSERT_TRUE(enc.begin(fd, W, H, first.data())) << enc.error();
    for (const Input& in : inputs)
        ASSERT_TRUE(enc.add_frame(in.picture.data(), in.palette.data(), in.time_us)) << in.what;
    ASSERT_TRUE(enc.finish(end_us)) << enc.error();
    ::close(fd);
    EXPECT_EQ(enc.frames(), 6);
    EXPECT_EQ(enc.recorded_us(), end_us - 1000000);

    const recording_test::ReadGif gif = read_gif(path);
    ASSERT_EQ(gif.error, "");
    EXPECT_EQ(gif.w, W);
    EXPECT_EQ(gif.h, H);
    EXPECT_TRUE(gif.loops_forever);
    ASSERT_EQ(gif.frames.size(), std::size(expected));
    const int shown[] = {0, 1, 3, 4, 5, 6};  // the inputs each frame shows
    int total_cs = 0;
    for (size_t i = 0; i < gif.frames.size(); ++i) {
        const recording_test::ShownFrame& f = gif.frames[i];
        const Expected& e = expected[i];
        const Input& in = inputs[shown[i]];
        SCOPED_TRACE(in.what);
        EXPECT_EQ(f.picture, in.picture);
        EXPECT_TRUE(same_palette(f.palette, in.palette.data()));
        EXPECT_EQ(f.left, e.left);
        EXPECT_EQ(f.top, e.top);
        EXPECT_EQ(f.w, e.w);
        EXPECT_EQ(f.h, e.h);
        EXPECT_EQ(f.local_table, e.local_table);
        EXPECT_EQ(f.delay_cs, e.delay_cs);
        EXPECT_EQ(f.disposal, DISPOSE_DO_NOT);
        total_cs += f.delay_cs;
    }
    EXPECT_EQ(total_cs, 16);  // 162 ms
}

// Few pixels changed far apart: their rectangle is nearly the whole picture, and
// its unchanged pixels as transparent encode smaller. Every pixel changed: no
// transparency (nothing to leave out). Either way the picture read back is the input.
TEST(GifEncoder, UnchangedPixelsTransparentWhenThatIsSmaller) {
    struct Case {
        const char* what;
        bool sparse;
        bool transparent;
    };
    const Case cases[] = {{"two far corners", true, true}, {"every pixel", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Palette palette = grey_palette(0);
        Picture next = pattern();
        if (c.sparse) {
            next[0] = 250;
            next[W * H - 1] = 251;
        } else {
            for (uint8_t& v : next) v = static_cast<uint8_t>(v + 10);
        }
        TempFolder tmp;
        const std::string path = tmp.path() + "/t.gif";
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        GifEncoder enc;
        ASSERT_TRUE(enc.begin(fd, W, H, palette.data()));
        ASSERT_TRUE(enc.add_frame(pattern().data(), palette.data(), 0));
        ASSERT_TRUE(enc.add_frame(next.data(), palette.data(), 40000));
        ASSERT_TRUE(enc.finish(80000));
        ::close(fd);
        const recording_test::ReadGif gif = read_gif(path);
        ASSERT_EQ(gif.error, "");
        ASSERT_EQ(gif.frames.size(), 2u);
        EXPECT_EQ(gif.frames[1].picture, next);
        EXPECT_EQ(gif.frames[1].transparent >= 0, c.transparent);
        if (c.transparent) {
            EXPECT_NE(gif.frames[1].transparent, 250);
            EXPECT_NE(gif.frames[1].transparent, 251);
        }
    }
}

TEST(GifEncoder, AFailedWriteEndsTheFileWithItsReason) {
    const int fd = ::open("/dev/full", O_WRONLY);
    if (fd < 0) GTEST_SKIP() << "no /dev/full";
    const Palette palette = grey_palette(0);
    GifEncoder enc;
    EXPECT_FALSE(enc.begin(fd, W, H, palette.data()) && enc.add_frame(pattern().data(), palette.data(), 0) &&
                 enc.finish(20000));
    ::close(fd);
    EXPECT_FALSE(enc.ok());
    EXPECT_EQ(enc.error_number(), ENOSPC);
    EXPECT_EQ(enc.error(), std::strerror(ENOSPC));
}

}  // namespace
