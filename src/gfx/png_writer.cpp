// PNG output of a context, 8-bit RGB through the current palette.
#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

#include "gfx/context.h"
#include "gfx/gfx_state.h"
#include "gfx/grx.h"

namespace {

struct PngWriteGuard {
    FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngWriteGuard() {
        if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
        if (file) std::fclose(file);
    }
};

}  // namespace

bool gfx_write_png(const GrContext* ctx, const char* path) {
    if (!ctx || ctx->pixels.empty() || !path) {
        gfx_detail::set_error("kelpra: no picture to write as PNG");
        return false;
    }
    // Converted before libpng starts, so its error jump skips no destructor.
    const platform::Rgb* palette = gfx_palette();
    std::vector<uint8_t> rgb(size_t(ctx->width) * size_t(ctx->height) * 3);
    for (size_t i = 0; i < ctx->pixels.size(); ++i) {
        const platform::Rgb& c = palette[ctx->pixels[i]];
        rgb[3 * i] = c.r;
        rgb[3 * i + 1] = c.g;
        rgb[3 * i + 2] = c.b;
    }
    std::vector<png_bytep> rows(size_t(ctx->height));
    for (int y = 0; y < ctx->height; ++y) rows[size_t(y)] = rgb.data() + size_t(y) * size_t(ctx->width) * 3;

    PngWriteGuard g;
    g.file = std::fopen(path, "wb");
    if (!g.file) {
        gfx_detail::set_error(std::string("kelpra: cannot create ") + path);
        return false;
    }
    g.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (g.png) g.info = png_create_info_struct(g.png);
    if (!g.png || !g.info) {
        gfx_detail::set_error("kelpra: out of memory writing PNG");
        return false;
    }
    if (setjmp(png_jmpbuf(g.png))) {
        gfx_detail::set_error(std::string("kelpra: error writing ") + path);
        return false;
    }
    png_init_io(g.png, g.file);
    png_set_IHDR(g.png, g.info, png_uint_32(ctx->width), png_uint_32(ctx->height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(g.png, g.info);
    png_write_image(g.png, rows.data());
    png_write_end(g.png, nullptr);
    if (std::fflush(g.file) != 0) {
        gfx_detail::set_error(std::string("kelpra: error writing ") + path);
        return false;
    }
    return true;
}
