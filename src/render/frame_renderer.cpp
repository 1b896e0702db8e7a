#include "render/frame_renderer.h"

#include "gfx/grx.h"
#include "render/compression_grid.h"
#include "render/height_views.h"
#include "render/space_grid.h"
#include "render/string_renderer.h"

namespace {

using ShowRenderer = void (*)(const SimulationState&, const FrameValues&);

// Renderer of each show type after the strings; the line shows have none.
constexpr ShowRenderer SPACE_SHOW_RENDERERS[SHOW_COUNT] = {
    nullptr,                // 0: strings only
    nullptr,                // 1: strings only
    draw_space_grid,        // 2: grid view of space waves
    draw_compression_grid,  // 3: compression-wave grid
    draw_height_views,      // 4: oblique view of z = x + y
    draw_height_views,      // 5: small view from above
    draw_height_views,      // 6: the small view in grey shades
};

struct SystemOrder {
    int system;
    int SimulationState::*visible;
};

// Overlays go S0, S2, S1 and strings S2, S1, S0, so S1 lies over S2 and S0 over both.
constexpr SystemOrder OVERLAY_ORDER[] = {
    {SYSTEM_S0, &SimulationState::s0_visible},
    {SYSTEM_S2, &SimulationState::s2_visible},
    {SYSTEM_S1, &SimulationState::s1_visible},
};
constexpr SystemOrder STRING_ORDER[] = {
    {SYSTEM_S2, &SimulationState::s2_visible},
    {SYSTEM_S1, &SimulationState::s1_visible},
    {SYSTEM_S0, &SimulationState::s0_visible},
};

}  // namespace

void render_frame(SimulationState& s, FrameValues& frame) {
    if (s.anim_buffer == nullptr) return;
    GrSetContext(s.anim_buffer);
    GrClearContext(s.colour_background);
    prepare_frame(s, frame);
    for (const SystemOrder& o : OVERLAY_ORDER) {
        if (s.*o.visible) draw_system_overlay(s, frame, o.system);
    }
    if (s.show_type <= 1) {
        for (const SystemOrder& o : STRING_ORDER) {
            if (s.*o.visible) draw_string(s, frame, o.system);
        }
    }
    if (s.show_type >= 0 && s.show_type < SHOW_COUNT && SPACE_SHOW_RENDERERS[s.show_type] != nullptr) {
        SPACE_SHOW_RENDERERS[s.show_type](s, frame);
    }
    GrSetContext(nullptr);
    GrBitBlt(GrScreenContext(), 0, 0, s.anim_buffer, 0, 0, s.anim_width - 1, s.anim_height - 1, GrWRITE);
}
