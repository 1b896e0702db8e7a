/*
 * Gathers one system's factors, red point and string extent into a SystemView, taking the extent
 * from the frame only when the system moves.
 */
#include "render/system_view.h"

#include "state/moving_system.h"

namespace {

constexpr const char* SYSTEM_NAMES[] = {"So", "S1", "S2"};

}  // namespace

SystemView system_view(const SimulationState& s, const FrameValues& frame, int system) {
    const ConstMovingSystem k = moving_system(s, system);
    const bool moving = is_moving_system(system);
    const StringSpan span = moving ? moving_span(frame, system) : StringSpan{};
    // The name index falls back to SYSTEM_S0 for a system that does not move, which keeps an
    // out-of-range number out of the table.
    return {SYSTEM_NAMES[moving ? system : SYSTEM_S0],
            k.axis_y,
            k.speed,
            k.contraction,
            k.doppler_fwd,
            k.doppler_back,
            k.phase_fwd,
            k.phase_back,
            k.origin,
            moving ? span.red_point_px : frame.red_point_px_s0,
            span};
}
