// The context record behind GrContext (private to the drawing library).
//
// pixels holds width * height palette indices, row-major. The clip box is
// inclusive and always inside the context, or empty (clip_x1 > clip_x2) when
// the context has no pixels or the box was set wholly outside it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gfx/gr_types.h"

struct GrContext {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
    int clip_x1 = 0, clip_y1 = 0, clip_x2 = -1, clip_y2 = -1;
    // User window (GrSetUserWindow): user x1..x2, y1..y2 over the whole context.
    int user_x1 = 0, user_y1 = 0, user_x2 = 0, user_y2 = 0;

    uint8_t* row(int y) { return pixels.data() + size_t(y) * size_t(width); }
    const uint8_t* row(int y) const { return pixels.data() + size_t(y) * size_t(width); }
    bool clip_empty() const { return clip_x1 > clip_x2 || clip_y1 > clip_y2; }
};

namespace gfx_detail {

constexpr int MAX_CONTEXT_SIDE = 16384;

// Gives ctx a w x h cleared buffer, whole-context clip box and identity user window.
void context_resize(GrContext& ctx, int w, int h);

}  // namespace gfx_detail
