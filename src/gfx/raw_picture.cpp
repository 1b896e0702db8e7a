// The raw picture: palette indices and palette, as a PGM file with the palette
// in its header comment (see grx.h).
#include <cstdio>
#include <string>

#include "gfx/context.h"
#include "gfx/gfx_state.h"
#include "gfx/grx.h"

// The header is text and the pixels follow as one palette index per byte, in the order the context
// stores them.
bool gfx_write_raw_picture(const GrContext* ctx, const char* path) {
    if (!ctx || ctx->pixels.empty() || !path) {
        gfx_detail::set_error("kelpra: no picture to write");
        return false;
    }
    std::string header = "P5\n# palette ";
    const platform::Rgb* palette = gfx_palette();
    // Six digits and the terminating zero need seven bytes.
    char hex[8];
    // Entries are joined without separators, so entry i starts at digit 6i; pure red is ff0000.
    for (int i = 0; i < 256; ++i) {
        std::snprintf(hex, sizeof hex, "%02x%02x%02x", palette[i].r, palette[i].g, palette[i].b);
        header += hex;
    }
    header += "\n" + std::to_string(ctx->width) + " " + std::to_string(ctx->height) + "\n255\n";
    std::FILE* f = std::fopen(path, "wb");
    if (!f) {
        gfx_detail::set_error(std::string("kelpra: cannot create ") + path);
        return false;
    }
    bool ok = std::fwrite(header.data(), 1, header.size(), f) == header.size() &&
              std::fwrite(ctx->pixels.data(), 1, ctx->pixels.size(), f) == ctx->pixels.size();
    // fclose stands first so that it runs even after a failed write. It also flushes, so a full
    // disk may show only here.
    ok = std::fclose(f) == 0 && ok;
    if (!ok) gfx_detail::set_error(std::string("kelpra: error writing ") + path);
    return ok;
}
