// PNG output of a context: 8-bit RGB through the current palette, or the palette
// indices themselves with the palette's used part (the smaller file).
#include <png.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "files/whole_file.h"
#include "gfx/context.h"
#include "gfx/gfx_state.h"
#include "gfx/grx.h"

namespace {

// What the write and error callbacks keep for the caller: libpng's own error
// handler would print to standard error and lose the errno of the failed write.
struct PngSink {
    std::FILE* file = nullptr;
    // Stays 0 when libpng itself raised the error, and why() then falls back to a fixed text.
    int error_number = 0;
    bool started = false;  // libpng's structures were made
};

// A short write saves errno first, because png_error does not return: it goes through on_png_error
// and jumps back into encode().
void write_bytes(png_structp png, png_bytep data, png_size_t length) {
    auto* sink = static_cast<PngSink*>(png_get_io_ptr(png));
    if (std::fwrite(data, 1, length, sink->file) != length) {
        sink->error_number = errno;
        png_error(png, "write failed");
    }
}

void flush_bytes(png_structp png) {
    auto* sink = static_cast<PngSink*>(png_get_io_ptr(png));
    if (std::fflush(sink->file) != 0) {
        sink->error_number = errno;
        png_error(png, "write failed");
    }
}

// libpng requires that an error handler never return. The jump lands at the setjmp in encode(),
// and the message text is dropped.
[[noreturn]] void on_png_error(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void on_png_warning(png_structp, png_const_charp) {}

// Frees libpng's structures on each way out of encode(), the error jump included, since that path
// also ends in a normal return.
struct PngWriteGuard {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngWriteGuard() {
        if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
    }
};

// libpng's part alone, with nothing but plain values in this frame: its error
// jump lands here and must find no C++ object half way through a change.
// palette: nullptr for RGB rows, else the PLTE of palette_size colours for rows of indices.
bool encode(PngSink& sink, int width, int height, png_bytep* rows, const png_color* palette,
            int palette_size) {
    PngWriteGuard g;
    g.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, on_png_error, on_png_warning);
    if (g.png) g.info = png_create_info_struct(g.png);
    if (!g.png || !g.info) {
        sink.error_number = ENOMEM;
        return false;
    }
    sink.started = true;
    if (setjmp(png_jmpbuf(g.png))) return false;
    png_set_write_fn(g.png, &sink, write_bytes, flush_bytes);
    png_set_IHDR(g.png, g.info, png_uint_32(width), png_uint_32(height), 8,
                 palette ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (palette) {
        png_set_PLTE(g.png, g.info, palette, palette_size);
        // Flat colours: no row filter and the best compression give the smallest file.
        png_set_filter(g.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        png_set_compression_level(g.png, 9);
    }
    png_write_info(g.png, g.info);
    png_write_image(g.png, rows);
    png_write_end(g.png, nullptr);
    return true;
}

std::string why(int error_number) { return error_number ? std::strerror(error_number) : "write failed"; }

}  // namespace

namespace {

bool write_png_stream(const GrContext* ctx, std::FILE* file, const char* name, bool indexed) {
    errno = 0;
    if (!ctx || ctx->pixels.empty() || !file) {
        gfx_detail::set_error("kelpra: no picture to write as PNG");
        return false;
    }
    const std::string shown = name ? name : "PNG";
    // Converted before libpng starts, so its error jump skips no destructor.
    const platform::Rgb* palette = gfx_palette();
    const int channels = indexed ? 1 : 3;
    std::vector<uint8_t> data;
    std::vector<png_color> plte;
    if (indexed) {
        data = ctx->pixels;
        const uint8_t highest = data.empty() ? 0 : *std::max_element(data.begin(), data.end());
        for (int i = 0; i <= highest; ++i) plte.push_back({palette[i].r, palette[i].g, palette[i].b});
    } else {
        data.resize(size_t(ctx->width) * size_t(ctx->height) * 3);
        for (size_t i = 0; i < ctx->pixels.size(); ++i) {
            const platform::Rgb& c = palette[ctx->pixels[i]];
            data[3 * i] = c.r;
            data[3 * i + 1] = c.g;
            data[3 * i + 2] = c.b;
        }
    }
    std::vector<png_bytep> rows(size_t(ctx->height));
    for (int y = 0; y < ctx->height; ++y)
        rows[size_t(y)] = data.data() + size_t(y) * size_t(ctx->width) * size_t(channels);

    PngSink sink{file, 0};
    if (!encode(sink, ctx->width, ctx->height, rows.data(), indexed ? plte.data() : nullptr,
                static_cast<int>(plte.size()))) {
        gfx_detail::set_error(sink.error_number == ENOMEM && !sink.started
                                  ? std::string("kelpra: out of memory writing PNG")
                                  : "kelpra: cannot write " + shown + ": " + why(sink.error_number));
        errno = sink.error_number;
        return false;
    }
    if (std::fflush(file) != 0 || std::ferror(file)) {
        const int e = errno;
        gfx_detail::set_error("kelpra: cannot write " + shown + ": " + why(e));
        errno = e;
        return false;
    }
    return true;
}

bool write_png_file(const GrContext* ctx, const char* path, bool indexed) {
    if (!ctx || ctx->pixels.empty() || !path) {
        gfx_detail::set_error("kelpra: no picture to write as PNG");
        return false;
    }
    std::string error;
    int error_number = 0;
    const bool ok = files::write_whole_file(
        path,
        [&](std::FILE* file, int& e) {
            const bool written = write_png_stream(ctx, file, path, indexed);
            e = errno;
            return written;
        },
        error, error_number);
    if (!ok) gfx_detail::set_error("kelpra: cannot write " + error);
    errno = error_number;
    return ok;
}

}  // namespace

bool gfx_write_png_stream(const GrContext* ctx, std::FILE* file, const char* name) {
    return write_png_stream(ctx, file, name, false);
}

bool gfx_write_png(const GrContext* ctx, const char* path) { return write_png_file(ctx, path, false); }

bool gfx_write_indexed_png(const GrContext* ctx, const char* path) { return write_png_file(ctx, path, true); }
