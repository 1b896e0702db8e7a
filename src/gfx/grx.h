// The drawing library the program calls: contexts, colours, clipping, user
// coordinates, primitives, block transfers, fonts, text, mouse and PNG output.
//
// Invariants kept by every operation here:
// - A context is an owning 8-bit palette-indexed buffer; every write is clipped
//   to the clip box of the context written to, so no coordinate (negative, huge,
//   reversed ends) can touch memory outside it or wrap round to the other side.
// - Ends of lines, spans and boxes are inclusive and may come in either order.
// - A GrColor is a palette index (bits 0..7) plus a write mode (GrWRITE or
//   GrXOR in the high bits); a negative colour draws nothing.
// - Colour indices handed out by GrAllocColor are always valid (0..255).
// - The screen is a context too; GrSetContext(nullptr) selects it, and
//   destroying the current context selects it again.
// - Single-threaded: call everything from the program's one thread.
#pragma once

#include <cstdint>
#include <cstdio>

#include "gfx/cp437.h"
#include "gfx/gr_font.h"
#include "gfx/gr_types.h"
#include "platform/platform.h"

// ---- write modes (OR'ed into a colour: `colour | GrXOR`) -------------------
constexpr GrColor GrWRITE = 0x00000000;
constexpr GrColor GrXOR = 0x01000000;
constexpr GrColor GR_COLOR_INDEX_MASK = 0xFF;
constexpr GrColor GR_WRITE_MODE_MASK = 0x0F000000;

// ---- platform binding, screen, errors ---------------------------------------
// Registers the window/input services (nullptr = none: the library still draws
// headlessly, GrMouseDetect() is false and polls report nothing).
void gfx_set_platform(platform::Platform* p);
platform::Platform* gfx_platform();
// Message of the last failure (GrSetMode, gfx_load_fonts, gfx_write_png); "" if none.
const char* gfx_last_error();

// Makes the screen context w x h (8 bits per pixel only) and asks the platform
// for a window of that size. Loads the PC fonts on first use. On failure returns
// false, keeps the previous screen and leaves the reason in gfx_last_error().
bool GrSetMode(int w, int h, int bpp);
// Stored and used for the window; forwarded at once when a window is open.
void GrSetWindowTitle(const char* title);
// A few words the window title carries after the program's own title,
// "<title> — <notice>" (UTF-8), for duration_ms on the platform clock, never in
// the picture. A new title keeps the notice on; a new notice replaces it; a
// null or empty notice or duration_ms <= 0 ends it. It ends at the first event
// poll or close check once its time is up, so in every loop of the program.
void gfx_show_title_notice(const char* notice, int duration_ms);
// Hands the screen context and the palette to the platform's present().
void gfx_present();
// A step of the program's loop begins (platform begin_step()): the desktop is
// asked for news once in it, however often it polls, presents or checks.
void gfx_begin_step();
// Keys that belong to the program rather than to a command (the recording
// key): every poll takes them out of its event and counts them, and the
// program's loop asks for the count after each step. Up to four keys.
void gfx_hold_back_key(int key);
// The presses of a held-back key since the last call.
int gfx_take_held_back_presses(int key);
// Forwards platform close_requested(): 0, or 27 once the close box was clicked.
int gfx_close_requested();
// The platform's monotonic process clock in milliseconds (never CPU time);
// without a platform, the system's steady clock.
uint64_t gfx_clock_ms();
// The same clock in microseconds.
int64_t gfx_clock_us();

// ---- contexts ---------------------------------------------------------------
// nullptr for w or h outside 1..16384; the new context is cleared to index 0,
// its clip box is the whole context. It does not become current.
GrContext* GrCreateContext(int w, int h);
void GrDestroyContext(GrContext* ctx);  // the screen context is never destroyed
void GrSetContext(GrContext* ctx);      // nullptr selects the screen
GrContext* GrCurrentContext();
GrContext* GrScreenContext();
void GrClearContext(GrColor c);  // whole current context, ignoring the clip box
void GrClearScreen(GrColor c);   // whole screen context
int GrSizeX();                   // of the current context
int GrSizeY();
int GrMaxX();
int GrMaxY();
int GrContextWidth(const GrContext* ctx);
int GrContextHeight(const GrContext* ctx);
// Palette index at (x, y), or -1 outside the context.
GrColor GrPixel(int x, int y);
GrColor GrPixelC(const GrContext* ctx, int x, int y);
// Row-major indices, width bytes per row (for tools comparing pictures).
const uint8_t* gfx_context_pixels(const GrContext* ctx);

// ---- colours ----------------------------------------------------------------
// Empties the 256-cell table (all cells free, shown black).
void GrResetColors();
// Next free cell with this colour. A colour already in the table shares its
// cell (so two names for white are the same index). With no free cell left the
// nearest allocated colour (RGB distance) is returned; never an invalid index.
// Components are clamped to 0..255.
GrColor GrAllocColor(int r, int g, int b);
int GrNumFreeColors();
const platform::Rgb* gfx_palette();  // 256 entries

// ---- clipping and user coordinates (current context) ------------------------
// Clamped to the context; ends in either order. A box wholly outside leaves
// nothing drawable until the next GrSetClipBox / GrResetClipBox.
void GrSetClipBox(int x1, int y1, int x2, int y2);
void GrGetClipBox(int* x1, int* y1, int* x2, int* y2);
void GrResetClipBox();
void GrClearClipBox(GrColor c);
// User coordinates x1..x2, y1..y2 mapped linearly onto the whole context
// (x1 -> column 0, x2 -> last column, y1 -> row 0, y2 -> last row; y1 > y2
// makes y grow upwards), rounding down. Ignored when x1 == x2 or y1 == y2.
void GrSetUserWindow(int x1, int y1, int x2, int y2);
void GrGetUserWindow(int* x1, int* y1, int* x2, int* y2);
void GrUsrPlot(int x, int y, GrColor c);

// ---- primitives (current context, clipped, inclusive ends) -----------------
void GrPlot(int x, int y, GrColor c);
// n points (xs[i], ys[i]), each exactly as GrPlot would draw it: in colours[i],
// or in c for all of them when colours is null. For renderers that plot many
// scattered dots: one call instead of one per dot.
void GrPlotPoints(const int* xs, const int* ys, const GrColor* colours, GrColor c, int n);
void GrHLine(int x1, int x2, int y, GrColor c);
void GrVLine(int x, int y1, int y2, GrColor c);
// Bresenham; the same pixels whichever end comes first.
void GrLine(int x1, int y1, int x2, int y2, GrColor c);
// Outline; every pixel written once (so XOR outlines toggle cleanly).
void GrBox(int x1, int y1, int x2, int y2, GrColor c);
void GrFilledBox(int x1, int y1, int x2, int y2, GrColor c);
// Midpoint circle outline, each pixel once; r < 0 draws nothing, r = 0 one pixel.
void GrCircle(int xc, int yc, int r, GrColor c);

// Copies src rectangle (sx1,sy1)..(sx2,sy2) (either order, clipped to src) to dst
// at (dx, dy) (clipped to dst's clip box) with op GrWRITE or GrXOR (the index
// bits of op are ignored). nullptr for dst or src means the current context.
// Overlapping copies within one context are correct.
void GrBitBlt(GrContext* dst, int dx, int dy, const GrContext* src, int sx1, int sy1, int sx2, int sy2,
              GrColor op);

// ---- text ---------------------------------------------------------------------
// Draws exactly len cells of CP437 bytes (NUL draws a blank cell). Background
// cells are filled with opt->bg unless it is GR_NO_BACKGROUND. GR_TEXT_UP turns
// the glyphs 90 degrees counter-clockwise, reading bottom to top. Alignment is
// that of the text's box after turning: (x, y) is its left/top, centre or
// right/bottom pixel. A null font means the default font (8x16).
void GrDrawString(const char* text, int len, int x, int y, const GrTextOption* opt);
// strlen(text) cells in the default font, left/top at (x, y).
void GrTextXY(int x, int y, const char* text, GrColor fg, GrColor bg);

// ---- mouse and keyboard (over the registered platform) ----------------------
constexpr int GR_M_CUR_NORMAL = 0;

bool GrMouseDetect();  // true when a platform is registered
void GrMouseInitN(int queue_size);
void GrMouseUnInit();
bool GrMouseIsInitialised();
// Inclusive screen coordinates, ends in either order, clamped to the screen.
void GrMouseSetLimits(int x1, int y1, int x2, int y2);
void GrMouseGetLimits(int* x1, int* y1, int* x2, int* y2);
void GrMouseSetCursorMode(int mode);            // only GR_M_CUR_NORMAL (an arrow)
void GrMouseSetColors(GrColor fg, GrColor bg);  // palette colours at the time of the call
void GrMouseDisplayCursor();
void GrMouseEraseCursor();
bool GrMouseCursorIsDisplayed();
// Takes one platform event (the screen is shown by gfx_present). Flags outside mask are
// dropped (an event left with no flag reports flags 0 with the position and
// buttons). Coordinates are clamped to the mouse limits. timeout_ms > 0 waits
// (by GrSleep steps) up to that long for an event; 0 or less never waits.
// Returns true when ev->flags is non-zero.
bool GrMouseGetEventT(int mask, GrMouseEvent* ev, long timeout_ms);
void GrSleep(int ms);  // platform sleep; no effect without a platform

// ---- PNG ----------------------------------------------------------------------
// Writes ctx as an 8-bit RGB PNG through the current palette; false (and a
// message with the reason in gfx_last_error()) when the file cannot be written.
// path then holds the whole picture or what it held before, never part of one.
bool gfx_write_png(const GrContext* ctx, const char* path);
// The same PNG onto an open stream (flushed, not closed); name is for the
// messages. On failure errno is the reason (0 when none is known).
bool gfx_write_png_stream(const GrContext* ctx, std::FILE* file, const char* name);
// The same picture as a palette PNG: the indices as they are held and the
// palette's colours up to the highest index used; smaller than the RGB file, and
// read back index for index (the guide's pictures are kept this way).
bool gfx_write_indexed_png(const GrContext* ctx, const char* path);
// Writes ctx exactly as it is held: a binary PGM (P5) of its palette indices,
// whose header carries the current palette as a comment line
// "# palette RRGGBB..." (256 colours, 1536 hex digits). Needs no PNG library,
// so every build can write it; pictures are compared as these bytes.
bool gfx_write_raw_picture(const GrContext* ctx, const char* path);
