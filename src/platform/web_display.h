// The page's display calls, implemented in JavaScript (web/page_display.js, a
// --js-library of the browser build): the canvas is placed by CSS and enlarged
// by the browser's compositor; the program only hands over changed rows, which
// the page puts into the canvas once a display frame.
#pragma once

#include <cstdint>

extern "C" {

// Takes the page's canvas (Module.canvas) for the picture.
void kelpra_display_init();

// The canvas's area: its size in device and CSS pixels and its top left corner
// in the page's CSS pixels. Non-zero when its size or the pixel ratio changed.
int kelpra_display_area(int* out_w, int* out_h, int* css_w, int* css_h, int* css_x, int* css_y);

// The pic_w x pic_h picture shown at x0, y0, w x h device pixels of the area:
// pixel for pixel (sharp 0), or enlarged by the whole factor nearest and
// reduced smoothly (sharp 1). All of it is put again at the next display frame.
void kelpra_display_place(int x0, int y0, int w, int h, int pic_w, int pic_h, int nearest, int sharp);

// Rows first .. first + count - 1 of the picture changed; own is the whole
// picture (own_w x own_h RGBA words), valid until the next call.
void kelpra_display_rows(const uint32_t* own, int own_w, int own_h, int first, int count);
}
