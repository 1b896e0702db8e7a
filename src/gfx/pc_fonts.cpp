// The three PC fonts. The 8x16 and 8x8 glyphs are read at start-up from the
// Debian console fonts through their Unicode tables (CP437 code -> Unicode ->
// glyph), so they land at their CP437 places whatever order the file keeps;
// codes a file lacks take our own glyph data, else stay blank. The 6x8 font is
// our own data. Reading at run time keeps the build free of generated sources;
// a missing file is reported with the package that provides it.
#include "gfx/pc_fonts.h"

#include <string>
#include <utility>

#include "gfx/gfx_state.h"
#include "gfx/glyph_data.h"
#include "gfx/grx.h"
#include "gfx/psf_reader.h"
#include "platform/toolchain_compat.h"

// Sizes are known before the glyphs are loaded, so layout works either way.
KELPRA_CONSTINIT_STRING GrFont GrFont_PC8x16{8, 16, 1, {}};
KELPRA_CONSTINIT_STRING GrFont GrFont_PC8x8{8, 8, 1, {}};
KELPRA_CONSTINIT_STRING GrFont GrFont_PC6x8{6, 8, 1, {}};

namespace {

struct PcFontSource {
    GrFont* font;
    const char* path;
    const char* package;
};

void put_rows(GrFont& f, int code, const uint8_t* rows) {
    std::copy(rows, rows + f.height, f.bits.begin() + ptrdiff_t(code) * f.height);
}

bool fill_from_psf(GrFont& f, const PsfFont& psf) {
    if (psf.width != f.width || psf.height != f.height || psf.pitch != f.pitch) return false;
    f.bits.assign(size_t(256) * size_t(f.height), 0);
    for (int code = 1; code < 256; ++code) {
        int glyph = psf.unicode.empty() ? code : psf.glyph_for(cp437_to_unicode(uint8_t(code)));
        if (glyph >= psf.glyph_count) glyph = -1;
        if (glyph >= 0) put_rows(f, code, psf.glyph(glyph));
    }
    if (f.height == 8) {
        for (int i = 0; i < gfx_detail::EXTRA_8X8_GLYPH_COUNT; ++i) {
            const auto& g = gfx_detail::EXTRA_8X8_GLYPHS[i];
            if (psf.unicode.empty() || psf.glyph_for(cp437_to_unicode(g.code)) < 0)
                put_rows(f, g.code, g.rows);
        }
    }
    return true;
}

void fill_6x8(GrFont& f) {
    f.bits.assign(size_t(256) * size_t(f.height), 0);
    for (int i = 0; i < gfx_detail::FONT_6X8_GLYPH_COUNT; ++i) {
        const auto& g = gfx_detail::FONT_6X8_GLYPHS[i];
        for (int y = 0; y < 8; ++y) f.bits[size_t(g.code) * 8 + size_t(y)] = uint8_t(g.rows[y] << 3);
    }
}

}  // namespace

namespace gfx_detail {

bool load_console_font(GrFont& font, const char* path, const char* package, std::string& error) {
    PsfFont psf;
    std::string why;
    PsfFileFailure failure = PsfFileFailure::NONE;
    if (!psf_read_file(path, psf, why, &failure)) {
        // why names the file and what is wrong with it.
        const char* remedy = failure == PsfFileFailure::MISSING ? "install" : "reinstall";
        error = "kelpra: font file " + why + ": " + remedy + " the Debian package " + package;
        return false;
    }
    GrFont loaded{font.width, font.height, font.pitch, {}};
    if (!fill_from_psf(loaded, psf)) {
        error = std::string("kelpra: font file ") + path + " is not a " + std::to_string(font.width) + "x" +
                std::to_string(font.height) + " font: reinstall the Debian package " + package;
        return false;
    }
    font = std::move(loaded);
    return true;
}

}  // namespace gfx_detail

bool gfx_load_fonts() {
    static bool tried = false;
    static bool ok = false;
    static std::string error;
    if (!tried) {
        tried = true;
        fill_6x8(GrFont_PC6x8);
        const PcFontSource sources[] = {
            {&GrFont_PC8x16, GFX_FONT_8X16_PATH, GFX_FONT_8X16_PACKAGE},
            {&GrFont_PC8x8, GFX_FONT_8X8_PATH, GFX_FONT_8X8_PACKAGE},
        };
        ok = true;
        for (const auto& src : sources) {
            std::string why;
            if (!gfx_detail::load_console_font(*src.font, src.path, src.package, why)) {
                if (ok) error = why;  // report the first missing file
                ok = false;
            }
        }
    }
    if (!ok) gfx_detail::set_error(error);
    return ok;
}
