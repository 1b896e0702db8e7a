#include "platform/picture_fit.h"

#include <algorithm>
#include <cstdint>

namespace platform {

namespace {

// Rounds toward minus infinity, so pixels left of or above the picture map to
// negative coordinates rather than to 0.
int64_t floor_div(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

int ceil_div(int a, int b) { return (a + b - 1) / b; }

// a * b / c to the nearest whole number (halves up); a, b >= 0, c > 0.
int mul_div_round(int a, int b, int c) {
    return static_cast<int>((2 * int64_t{a} * b + c) / (2 * int64_t{c}));
}

// One axis: the cell of output coordinate o (rectangle from o0, size len, for
// pic picture pixels), where o is measured in 'den' parts of an output pixel
// and names the point o / den: picture pixel floor((o/den - o0) * pic / len).
int axis_to_picture(int64_t o, int64_t den, int o0, int len, int pic) {
    if (len <= 0) return 0;
    return static_cast<int>(floor_div((o - int64_t{o0} * den) * pic, den * len));
}

}  // namespace

void fit_aspect(int room_w, int room_h, int pic_w, int pic_h, int& w, int& h) {
    if (pic_w <= 0 || pic_h <= 0 || room_w <= 0 || room_h <= 0) {
        w = std::max(1, room_w);
        h = std::max(1, room_h);
        return;
    }
    if (int64_t{room_w} * pic_h <= int64_t{room_h} * pic_w) {  // the width decides
        w = room_w;
        h = std::clamp(mul_div_round(room_w, pic_h, pic_w), 1, room_h);
    } else {
        h = room_h;
        w = std::clamp(mul_div_round(room_h, pic_w, pic_h), 1, room_w);
    }
}

int largest_whole_factor(int room_w, int room_h, int pic_w, int pic_h) {
    if (pic_w <= 0 || pic_h <= 0 || room_w <= 0 || room_h <= 0) return 0;
    return std::min(room_w / pic_w, room_h / pic_h);
}

PictureFit fit_picture(int out_w, int out_h, int pic_w, int pic_h) {
    PictureFit fit;
    fit.pic_w = pic_w;
    fit.pic_h = pic_h;
    fit.out_w = out_w;
    fit.out_h = out_h;
    if (pic_w <= 0 || pic_h <= 0) return fit;
    if (out_w <= 0 || out_h <= 0) {  // nothing shows (a minimised window): the picture as it is
        fit.w = pic_w;
        fit.h = pic_h;
        return fit;
    }
    fit_aspect(out_w, out_h, pic_w, pic_h, fit.w, fit.h);
    const int whole = largest_whole_factor(out_w, out_h, pic_w, pic_h);
    if (whole >= 1 && int64_t{pic_w} * whole * 100 >= int64_t{fit.w} * FIT_WHOLE_SNAP_PERCENT &&
        int64_t{pic_h} * whole * 100 >= int64_t{fit.h} * FIT_WHOLE_SNAP_PERCENT) {
        fit.w = pic_w * whole;
        fit.h = pic_h * whole;
        fit.nearest = whole;
    } else {
        fit.sharp = true;
        fit.nearest = std::max({1, ceil_div(fit.w, pic_w), ceil_div(fit.h, pic_h)});
    }
    fit.scale = std::max(1, mul_div_round(fit.w, 1, pic_w));
    fit.x0 = (out_w - fit.w) / 2;
    fit.y0 = (out_h - fit.h) / 2;
    return fit;
}

void output_to_picture(const PictureFit& fit, int ox, int oy, int& px, int& py) {
    // The output pixel's centre, in halves of a pixel.
    px = axis_to_picture(2 * int64_t{ox} + 1, 2, fit.x0, fit.w, fit.pic_w);
    py = axis_to_picture(2 * int64_t{oy} + 1, 2, fit.y0, fit.h, fit.pic_h);
}

void window_to_picture(const PictureFit& fit, int win_w, int win_h, int wx, int wy, int& px, int& py) {
    if (win_w <= 0 || win_h <= 0 || fit.out_w <= 0 || fit.out_h <= 0) {
        output_to_picture(fit, wx, wy, px, py);
        return;
    }
    // The window pixel's centre (w + 1/2) * out / win, in parts of 2 * win.
    px = axis_to_picture((2 * int64_t{wx} + 1) * fit.out_w, 2 * int64_t{win_w}, fit.x0, fit.w, fit.pic_w);
    py = axis_to_picture((2 * int64_t{wy} + 1) * fit.out_h, 2 * int64_t{win_h}, fit.y0, fit.h, fit.pic_h);
}

void picture_to_output(const PictureFit& fit, int px, int py, int& ox, int& oy) {
    const auto centre = [](int p, int o0, int len, int pic) {
        if (pic <= 0) return o0;
        return o0 + static_cast<int>(floor_div((2 * int64_t{p} + 1) * len, 2 * int64_t{pic}));
    };
    ox = centre(px, fit.x0, fit.w, fit.pic_w);
    oy = centre(py, fit.y0, fit.h, fit.pic_h);
}

}  // namespace platform
