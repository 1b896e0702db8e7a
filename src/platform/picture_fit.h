// Where the logical picture sits in a window that may be larger: scaled by a
// whole factor (crisp pixels), centred, black around. Maps pointer positions
// between window output pixels and picture pixels.
// Invariants: scale >= 1; picture pixel (px, py) covers output pixels
// [x0 + px*scale, x0 + (px+1)*scale) x [y0 + py*scale, y0 + (py+1)*scale).
// A window smaller than the picture keeps scale 1 and crops it (x0, y0 < 0).
#pragma once

namespace platform {

struct PictureFit {
    int scale = 1;
    int x0 = 0, y0 = 0;
};

PictureFit fit_picture(int out_w, int out_h, int pic_w, int pic_h);

// Output pixel -> the picture pixel under it (may lie outside the picture).
void output_to_picture(const PictureFit& fit, int ox, int oy, int& px, int& py);

// Picture pixel -> the output pixel at the centre of its cell.
void picture_to_output(const PictureFit& fit, int px, int py, int& ox, int& oy);

}  // namespace platform
