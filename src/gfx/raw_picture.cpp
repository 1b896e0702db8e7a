// The raw picture: palette indices and palette, as a PGM file with the palette
// in its header comment (see grx.h), written whole or not at all.
#include <cerrno>
#include <cstdio>
#include <string>

#include "files/whole_file.h"
#include "gfx/context.h"
#include "gfx/gfx_state.h"
#include "gfx/grx.h"

bool gfx_write_raw_picture(const GrContext* ctx, const char* path) {
    if (!ctx || ctx->pixels.empty() || !path) {
        gfx_detail::set_error("kelpra: no picture to write");
        return false;
    }
    std::string header = "P5\n# palette ";
    const platform::Rgb* palette = gfx_palette();
    char hex[8];
    for (int i = 0; i < 256; ++i) {
        std::snprintf(hex, sizeof hex, "%02x%02x%02x", palette[i].r, palette[i].g, palette[i].b);
        header += hex;
    }
    header += "\n" + std::to_string(ctx->width) + " " + std::to_string(ctx->height) + "\n255\n";
    std::string error;
    int error_number = 0;
    const bool ok = files::write_whole_file(
        path,
        [&](std::FILE* f, int& e) {
            const bool written =
                std::fwrite(header.data(), 1, header.size(), f) == header.size() &&
                std::fwrite(ctx->pixels.data(), 1, ctx->pixels.size(), f) == ctx->pixels.size();
            e = written ? 0 : errno;
            return written;
        },
        error, error_number);
    if (!ok) gfx_detail::set_error("kelpra: cannot write " + error);
    errno = error_number;
    return ok;
}
