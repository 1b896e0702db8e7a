// Fixed-pitch bitmap fonts indexed by CP437 code, and the three PC fonts.
//
// A GrFont holds 256 glyphs of width x height pixels; row r of glyph g is
// `pitch` bytes at bits[(g * height + r) * pitch], most significant bit leftmost.
// bits is either empty (a PC font not loaded yet: cells draw as background) or
// exactly 256 * height * pitch bytes. Glyph 0 (NUL) always draws as a blank cell.
//
// The 8x16 and 8x8 fonts are read at run time from the Debian console fonts
// (see gfx_load_fonts); the 6x8 font is our own glyph data and always present.
#pragma once

#include <cstdint>
#include <vector>

struct GrFont {
    int width = 0;
    int height = 0;
    int pitch = 0;  // bytes per glyph row: (width + 7) / 8
    std::vector<uint8_t> bits;

    bool has_glyphs() const { return !bits.empty(); }
    // Pixel (x, y) of glyph code; false outside the cell, for NUL and when unloaded.
    bool pixel(int code, int x, int y) const;
};

extern GrFont GrFont_PC8x16;
extern GrFont GrFont_PC8x8;
extern GrFont GrFont_PC6x8;

// Where the PC fonts come from (data locations, with the package to install).
constexpr const char* GFX_FONT_8X16_PATH = "/usr/share/consolefonts/default8x16.psf.gz";
constexpr const char* GFX_FONT_8X16_PACKAGE = "console-data";
constexpr const char* GFX_FONT_8X8_PATH = "/usr/share/consolefonts/Uni2-VGA8.psf.gz";
constexpr const char* GFX_FONT_8X8_PACKAGE = "console-setup-linux";

// Reads the 8x16 and 8x8 fonts (once; later calls return the first result) and
// fills the 6x8 font. False, with a message naming the missing file and its
// package in gfx_last_error(), when a file cannot be read; the fonts that did
// load stay usable. Drawing with an unloaded PC font tries once by itself.
bool gfx_load_fonts();

// Conversion flags of GrBuildConvertedFont.
constexpr int GR_FONTCVT_NONE = 0;
constexpr int GR_FONTCVT_RESIZE = 0x01;  // nearest-neighbour resize to w x h

// A new font of w x h cells (with GR_FONTCVT_RESIZE; else the source size) whose
// glyphs minch..maxch (clamped to 0..255) are the source's, resized; the other
// codes are blank. nullptr for a null or unloaded source or w, h outside 1..256.
// Free it with GrUnloadFont.
GrFont* GrBuildConvertedFont(const GrFont* src, int cvt, int w, int h, int minch, int maxch);
// Frees a font made by GrBuildConvertedFont; the PC fonts and nullptr are ignored.
void GrUnloadFont(GrFont* font);

int GrFontCharWidth(const GrFont* font, int chr);
int GrFontCharHeight(const GrFont* font, int chr);
int GrFontStringWidth(const GrFont* font, const char* text, int len);  // len cells
int GrFontStringHeight(const GrFont* font, const char* text, int len);
