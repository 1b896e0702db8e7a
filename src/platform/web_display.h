// The page's display (web_display.cpp and its JavaScript side,
// web/page_display.js, a --js-library of the browser build). CSS places the
// canvas at the picture's rectangle. At whole factors the canvas holds the
// picture and the browser's compositor enlarges it pixel for pixel; between
// them it holds the picture already scaled sharply to the rectangle's device
// pixels (sharp_scaler.h, as on the desktop), which the compositor only
// copies. Presents only mark the parts that changed; at the page's next
// display frame those parts alone are scaled and put into the canvas, so the
// page paints at most once a display frame whatever the program's pace.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/changed_rows.h"

extern "C" {

// Takes the page's canvas (Module.canvas) for the picture.
void kelpra_display_init();

// The canvas's area: its size in device and CSS pixels and its top left corner
// in the page's CSS pixels. Non-zero when its size or the pixel ratio changed.
int kelpra_display_area(int* out_w, int* out_h, int* css_w, int* css_h, int* css_x, int* css_y);
}

namespace platform {

// The pic_w x pic_h picture shown at x0, y0, w x h device pixels of the area:
// pixel for pixel (not sharp: w, h are whole multiples of it), or enlarged by
// the whole factor nearest and reduced smoothly to w x h (sharp). All of it is
// put again at the next display frame.
void display_place(int x0, int y0, int w, int h, int pic_w, int pic_h, int nearest, bool sharp);

// The picture changed in these parts (all of it when parts is empty); own is
// the whole picture, own_w x own_h RGBA words, valid until the next call.
void display_changed(const uint32_t* own, int own_w, int own_h, const std::vector<PictureRect>& parts);

}  // namespace platform
