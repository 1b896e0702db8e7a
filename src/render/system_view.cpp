#include "render/system_view.h"

namespace {

// What the renderers need of a moving system beyond its kinematic fields.
struct MovingSystemPlace {
    const char* name;
    double SimulationState::*axis_y;
    double SimulationState::*origin;  // x_k(t), written by prepare_frame
};

constexpr MovingSystemPlace MOVING_SYSTEM_PLACES[] = {
    {"S1", &SimulationState::axis_y_s1, &SimulationState::origin_s1},
    {"S2", &SimulationState::axis_y_s2, &SimulationState::origin_s2},
};

}  // namespace

SystemView system_view(const SimulationState& s, const FrameValues& frame, int system) {
    if (!is_moving_system(system)) {
        return {"So", s.axis_y_s0, 0.0, 1.0, 1.0, 1.0, 0.0, 0.0, 0.0, frame.red_point_px_s0, StringSpan{}};
    }
    const MovingSystemPlace& place = MOVING_SYSTEM_PLACES[system - SYSTEM_S1];
    const ConstMovingSystem k = moving_system(s, system);
    const StringSpan span = moving_span(frame, system);
    return {place.name,  s.*place.axis_y, k.speed,         k.contraction,     k.doppler_fwd, k.doppler_back,
            k.phase_fwd, k.phase_back,    s.*place.origin, span.red_point_px, span};
}
