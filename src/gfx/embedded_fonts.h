// The console fonts built into the browser build: each file's bytes, gunzipped
// at build time, under the path the desktop reads it from. The table is
// generated (cmake/embed_fonts.cmake); only psf_file_embedded.cpp reads it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace gfx_detail {

struct EmbeddedFile {
    const char* path;
    const uint8_t* data;
    std::size_t size;
};

extern const EmbeddedFile EMBEDDED_FONTS[];
extern const std::size_t EMBEDDED_FONT_COUNT;

}  // namespace gfx_detail
