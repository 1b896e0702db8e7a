#include "platform/picture_fit.h"

#include <algorithm>

namespace platform {

namespace {

// Rounds toward minus infinity, so pixels left of or above the picture map to
// negative coordinates rather than to 0.
int floor_div(int a, int b) {
    int q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

}  // namespace

PictureFit fit_picture(int out_w, int out_h, int pic_w, int pic_h) {
    PictureFit fit;
    if (pic_w <= 0 || pic_h <= 0) return fit;
    fit.scale = std::max(1, std::min(out_w / pic_w, out_h / pic_h));
    fit.x0 = (out_w - pic_w * fit.scale) / 2;
    fit.y0 = (out_h - pic_h * fit.scale) / 2;
    return fit;
}

void output_to_picture(const PictureFit& fit, int ox, int oy, int& px, int& py) {
    px = floor_div(ox - fit.x0, fit.scale);
    py = floor_div(oy - fit.y0, fit.scale);
}

void picture_to_output(const PictureFit& fit, int px, int py, int& ox, int& oy) {
    ox = fit.x0 + px * fit.scale + fit.scale / 2;
    oy = fit.y0 + py * fit.scale + fit.scale / 2;
}

}  // namespace platform
