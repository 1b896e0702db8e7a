// Test canvas: a small context filled with a sentinel index and a clip box
// inset from its edges, so any write outside the clip box shows up.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gfx/grx.h"

constexpr GrColor SENTINEL = 0xEE;

struct Canvas {
    GrContext* ctx = nullptr;
    int w, h;
    int cx1, cy1, cx2, cy2;  // clip box

    explicit Canvas(int w_ = 16, int h_ = 12, int margin = 3)
        : w(w_), h(h_), cx1(margin), cy1(margin), cx2(w_ - 1 - margin), cy2(h_ - 1 - margin) {
        ctx = GrCreateContext(w, h);
        GrSetContext(ctx);
        GrClearContext(SENTINEL);
        GrSetClipBox(cx1, cy1, cx2, cy2);
    }
    ~Canvas() {
        GrSetContext(nullptr);
        GrDestroyContext(ctx);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    bool in_clip(int x, int y) const { return x >= cx1 && x <= cx2 && y >= cy1 && y <= cy2; }
    GrColor at(int x, int y) const { return GrPixelC(ctx, x, y); }
    std::vector<uint8_t> snapshot() const {
        const uint8_t* p = gfx_context_pixels(ctx);
        return std::vector<uint8_t>(p, p + size_t(w) * size_t(h));
    }
};

// Every pixel: colour c where expected(x, y) holds inside the clip box, the
// sentinel everywhere else. Reports the first few wrong pixels under `name`.
template <class Pred>
void expect_drawn(const Canvas& cv, Pred expected, GrColor c, const std::string& name) {
    int wrong = 0;
    for (int y = 0; y < cv.h; ++y)
        for (int x = 0; x < cv.w; ++x) {
            const GrColor want = cv.in_clip(x, y) && expected(int64_t(x), int64_t(y)) ? c : SENTINEL;
            if (cv.at(x, y) != want && ++wrong <= 4)
                ADD_FAILURE() << name << ": pixel (" << x << "," << y << ") is " << cv.at(x, y) << ", want "
                              << want;
        }
}
