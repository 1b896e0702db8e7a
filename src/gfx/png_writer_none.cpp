// gfx_write_png where no PNG library is built in (the browser build): it says
// so. The browser saves the picture itself (Platform::offer_picture), and the
// session runner can write the raw palette picture instead.
#include <cerrno>
#include <cstdio>

#include "gfx/gfx_state.h"
#include "gfx/grx.h"

bool gfx_write_png(const GrContext*, const char* path) {
    gfx_detail::set_error(std::string("kelpra: cannot write ") + (path ? path : "(null)") +
                          ": this build writes no PNG files (use raw)");
    return false;
}

bool gfx_write_indexed_png(const GrContext* ctx, const char* path) { return gfx_write_png(ctx, path); }

bool gfx_write_png_stream(const GrContext*, std::FILE*, const char* name) {
    gfx_detail::set_error(std::string("kelpra: cannot write ") + (name ? name : "(null)") +
                          ": this build writes no PNG files");
    errno = 0;
    return false;
}
