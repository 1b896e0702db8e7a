// Loading one PC font from a console font file (private to the library; the
// public entry point is gfx_load_fonts in gr_font.h).
#pragma once

#include <string>

#include "gfx/gr_font.h"

namespace gfx_detail {

// Fills font (whose width and height are already set) from the PSF file at
// path; on failure leaves font unchanged and puts a message naming the file
// and the Debian package to install into error.
bool load_console_font(GrFont& font, const char* path, const char* package, std::string& error);

}  // namespace gfx_detail
