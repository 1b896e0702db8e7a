// PNG output read back through libpng: RGB through the palette.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "gfx/grx.h"

namespace {

TEST(PngWriter, WritesRgbThroughThePalette) {
    GrResetColors();
    const GrColor black = GrAllocColor(0, 0, 0), orange = GrAllocColor(255, 200, 0);
    GrContext* ctx = GrCreateContext(3, 2);
    GrSetContext(ctx);
    GrClearContext(black);
    // Only the last pixel differs from the background, so swapped axes or a wrong row length would
    // put the colour elsewhere.
    GrPlot(2, 1, orange);
    const std::string path = ::testing::TempDir() + "/gfx_png_" + std::to_string(getpid()) + ".png";
    ASSERT_TRUE(gfx_write_png(ctx, path.c_str())) << gfx_last_error();

    png_image img{};
    // libpng's simplified reader checks the version first. The format is chosen after the header
    // is read and before PNG_IMAGE_SIZE, which depends on it.
    img.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&img, path.c_str()));
    img.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(img));
    ASSERT_TRUE(png_image_finish_read(&img, nullptr, rgb.data(), 0, nullptr));
    EXPECT_EQ(img.width, 3u);
    EXPECT_EQ(img.height, 2u);
    // Row 1, column 2 at three bytes a pixel: (1 * 3 + 2) * 3 = 15, the last pixel of the 18
    // bytes.
    const size_t at = (1 * 3 + 2) * 3;
    EXPECT_EQ(rgb[at], 255);
    EXPECT_EQ(rgb[at + 1], 200);
    EXPECT_EQ(rgb[0] + rgb[1] + rgb[2], 0);
    std::remove(path.c_str());

    EXPECT_FALSE(gfx_write_png(ctx, "/nonexistent-dir/x.png"));
    EXPECT_STREQ(gfx_last_error(), "kelpra: cannot write /nonexistent-dir/x.png: No such file or directory");
    // Deselects the context before it is destroyed.
    GrSetContext(nullptr);
    GrDestroyContext(ctx);
}

// A full device: the failure and its reason come back, never a silent success
// or libpng's own message on standard error.
TEST(PngWriter, FullDeviceFailsWithTheReason) {
    // The device opens normally and refuses writes, so the failure appears only once data is
    // written or flushed.
    std::FILE* full = std::fopen("/dev/full", "wb");
    if (full == nullptr) GTEST_SKIP() << "no /dev/full";
    GrContext* ctx = GrCreateContext(320, 200);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(gfx_write_png_stream(ctx, full, "/dev/full"));
    // Checked straight after the call, before other library calls can change errno.
    EXPECT_EQ(errno, ENOSPC);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_STREQ(gfx_last_error(), "kelpra: cannot write /dev/full: No space left on device");
    // The stream still belongs to the caller after a failed write, so it is closed here.
    std::fclose(full);
    GrDestroyContext(ctx);
}

}  // namespace
