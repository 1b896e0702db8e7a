#include "render/frame_renderer.h"

#include "gfx/grx.h"
#include "render/compression_grid.h"
#include "render/height_views.h"
#include "render/space_grid.h"
#include "render/string_renderer.h"
#include "state/moving_system.h"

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

// Overlays go S0, S2, S1 and strings S2, S1, S0, so S1 lies over S2 and S0 over both.
constexpr int OVERLAY_ORDER[] = {SYSTEM_S0, SYSTEM_S2, SYSTEM_S1};
constexpr int STRING_ORDER[] = {SYSTEM_S2, SYSTEM_S1, SYSTEM_S0};

}  // namespace

void render_frame(SimulationState& s, FrameValues& frame) {
    if (s.screen.anim_buffer == nullptr) return;
    GrSetContext(s.screen.anim_buffer);
    GrClearContext(s.colours.background);
    prepare_frame(s, frame);
    for (const int system : OVERLAY_ORDER) {
        if (system_state(s, system).visible) draw_system_overlay(s, frame, system);
    }
    if (s.selection.show_type <= 1) {
        for (const int system : STRING_ORDER) {
            if (system_state(s, system).visible) draw_string(s, frame, system);
        }
    }
    if (s.selection.show_type >= 0 && s.selection.show_type < SHOW_COUNT &&
        SPACE_SHOW_RENDERERS[s.selection.show_type] != nullptr) {
        SPACE_SHOW_RENDERERS[s.selection.show_type](s, frame);
    }
    GrSetContext(nullptr);
    GrBitBlt(GrScreenContext(), 0, 0, s.screen.anim_buffer, 0, 0, s.area.anim_width - 1,
             s.area.anim_height - 1, GrWRITE);
}
