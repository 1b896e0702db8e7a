// Where the logical picture sits in the window's output: the largest rectangle
// of the picture's own aspect that fits, centred, black around; and the maps
// between output (or window) pixels and picture pixels.
//
// Invariants (pic_w, pic_h, out_w, out_h > 0): the rectangle x0, y0, w, h lies
// inside the output, w, h >= 1. Not sharp: w = pic_w * nearest and
// h = pic_h * nearest, shown by plain nearest neighbour (crisp, pixel for
// pixel). Sharp: the picture is enlarged by nearest neighbour to
// pic * nearest, which covers w x h (nearest is the next whole factor above the
// rectangle, 1 when the picture is reduced), then reduced smoothly to w x h.
// Picture pixel (px, py) covers the output cell
// [x0 + px*w/pic_w, x0 + (px+1)*w/pic_w) x [y0 + py*h/pic_h, y0 + (py+1)*h/pic_h);
// an output pixel belongs to the cell that holds its centre.
#pragma once

namespace platform {

// A whole factor within this share of the largest rectangle is taken as it
// is: a few pixels more of picture are not worth the smooth reduction's blur.
constexpr int FIT_WHOLE_SNAP_PERCENT = 99;

struct PictureFit {
    int pic_w = 0, pic_h = 0;
    int out_w = 0, out_h = 0;
    int x0 = 0, y0 = 0, w = 0, h = 0;  // the picture's rectangle, output pixels
    int nearest = 1;                   // factor of the nearest-neighbour pass, >= 1
    bool sharp = false;                // a smooth reduction from pic * nearest to w x h follows
    int scale = 1;                     // whole factor nearest the shown size, >= 1 (the pointer's)

    friend bool operator==(const PictureFit&, const PictureFit&) = default;
};

// The largest w x h of the aspect pic_w : pic_h (rounded to whole pixels) that
// fits room_w x room_h; at least 1 x 1.
void fit_aspect(int room_w, int room_h, int pic_w, int pic_h, int& w, int& h);

// The largest whole factor k with pic * k inside room (0 when even 1 is too big).
int largest_whole_factor(int room_w, int room_h, int pic_w, int pic_h);

PictureFit fit_picture(int out_w, int out_h, int pic_w, int pic_h);

// Output pixel -> the picture pixel whose cell holds it (outside the picture
// beyond its edges: negative, or >= pic_w / pic_h).
void output_to_picture(const PictureFit& fit, int ox, int oy, int& px, int& py);

// Window pixel -> picture pixel, where the window is win_w x win_h in the
// pointer's units and the output fit.out_w x fit.out_h (HiDPI: more output
// pixels than window pixels). The window pixel's centre decides.
void window_to_picture(const PictureFit& fit, int win_w, int win_h, int wx, int wy, int& px, int& py);

// Picture pixel -> the output pixel that holds the centre of its cell.
void picture_to_output(const PictureFit& fit, int px, int py, int& ox, int& oy);

}  // namespace platform
