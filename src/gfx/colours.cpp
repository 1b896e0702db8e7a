// The 256-cell colour table. Cells are handed out in order; an exact colour
// already in the table shares its cell, and a full table answers with the
// nearest allocated colour, so callers always get a valid index.
#include <algorithm>
#include <array>

#include "gfx/grx.h"

namespace {

struct ColourTable {
    std::array<platform::Rgb, 256> rgb{};
    int used = 0;  // cells 0..used-1 are allocated
};

ColourTable& table() {
    static ColourTable t;
    return t;
}

uint8_t clamp_component(int v) { return uint8_t(std::clamp(v, 0, 255)); }

int distance2(const platform::Rgb& a, const platform::Rgb& b) {
    const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return dr * dr + dg * dg + db * db;
}

}  // namespace

void GrResetColors() {
    auto& t = table();
    t.rgb.fill(platform::Rgb{0, 0, 0});
    t.used = 0;
}

GrColor GrAllocColor(int r, int g, int b) {
    auto& t = table();
    const platform::Rgb want{clamp_component(r), clamp_component(g), clamp_component(b)};
    int best = 0;
    int best_d = -1;
    for (int i = 0; i < t.used; ++i) {
        const int d = distance2(t.rgb[size_t(i)], want);
        if (best_d < 0 || d < best_d) {
            best = i;
            best_d = d;
        }
    }
    if (best_d == 0) return best;
    if (t.used < 256) {
        t.rgb[size_t(t.used)] = want;
        return t.used++;
    }
    return best;
}

int GrNumFreeColors() { return 256 - table().used; }

const platform::Rgb* gfx_palette() { return table().rgb.data(); }
