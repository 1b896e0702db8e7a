#include "platform/web_display.h"

#include <emscripten.h>

#include "platform/dirty_parts.h"
#include "platform/picture_fit.h"
#include "platform/sharp_scaler.h"

// The JavaScript side (web/page_display.js).
extern "C" {
// The canvas at x0, y0, w x h device pixels, holding canvas_w x canvas_h
// pixels: the picture's own (at whole factors) or its scaled copy, scaled.
void kelpra_display_place_canvas(int x0, int y0, int w, int h, int canvas_w, int canvas_h,
                                 const uint32_t* scaled);
// The picture (own, own_w x own_h) has parts to put: a display frame is asked for.
void kelpra_display_wanted(const uint32_t* own, int own_w, int own_h);
}

namespace {

struct Display {
    platform::DirtyParts dirty;
    platform::SharpScaler scaler;
    std::vector<uint32_t> scaled;  // the canvas's pixels between whole factors; empty at whole factors
    int canvas_w = 0;
    const uint32_t* own = nullptr;
    int own_w = 0, own_h = 0;
    std::vector<int> put;  // for the page: a count, then x, y, w, h of each canvas rectangle to put
};

Display& display() {
    static Display d;
    return d;
}

}  // namespace

namespace platform {

void display_place(int x0, int y0, int w, int h, int pic_w, int pic_h, int nearest, bool sharp) {
    Display& d = display();
    d.dirty.reset(pic_w, pic_h);
    if (!sharp) {
        d.scaled = {};
        d.canvas_w = pic_w;
        kelpra_display_place_canvas(x0, y0, w, h, pic_w, pic_h, nullptr);
        return;
    }
    // The canvas is the picture's rectangle alone, a canvas pixel a device pixel.
    PictureFit fit;
    fit.pic_w = pic_w;
    fit.pic_h = pic_h;
    fit.out_w = fit.w = w;
    fit.out_h = fit.h = h;
    fit.nearest = nearest;
    fit.sharp = true;
    d.scaler.set_fit(fit);
    d.scaled.assign(static_cast<std::size_t>(w) * h, 0xFF000000u);
    d.canvas_w = w;
    kelpra_display_place_canvas(x0, y0, w, h, w, h, d.scaled.data());
}

void display_changed(const uint32_t* own, int own_w, int own_h, const std::vector<PictureRect>& parts) {
    Display& d = display();
    if (own_w != d.own_w || own_h != d.own_h) d.dirty.reset(own_w, own_h);
    d.own = own;
    d.own_w = own_w;
    d.own_h = own_h;
    if (parts.empty()) d.dirty.add_all();
    for (const PictureRect& part : parts) d.dirty.add(part);
    kelpra_display_wanted(own, own_w, own_h);
}

}  // namespace platform

// Called by the page at its display frame: the parts changed since the last
// call, scaled into the canvas's pixels between whole factors; returns where
// their canvas rectangles are listed (a count first).
extern "C" EMSCRIPTEN_KEEPALIVE const int* kelpra_display_take_parts() {
    Display& d = display();
    d.put.assign(1, 0);
    if (d.own == nullptr) return d.put.data();
    for (const platform::PictureRect& part : d.dirty.take()) {
        int x = part.x, y = part.y, w = part.w, h = part.h;
        if (!d.scaled.empty()) {
            const platform::OutputPart out = d.scaler.draw_part(
                d.own, d.own_w, {part.x, part.w}, {part.y, part.h}, d.scaled.data(), d.canvas_w);
            x = out.columns.first;
            y = out.rows.first;
            w = out.columns.count;
            h = out.rows.count;
        }
        if (w <= 0 || h <= 0) continue;
        d.put.insert(d.put.end(), {x, y, w, h});
        ++d.put[0];
    }
    return d.put.data();
}
