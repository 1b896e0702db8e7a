/*
 * Settles the system number once, so that the name, the state record and the span share one index.
 */
#include "render/system_view.h"

#include "state/moving_system.h"

namespace {

constexpr const char* SYSTEM_NAMES[] = {"So", "S1", "S2"};

}  // namespace

SystemView system_view(const SimulationState& s, const FrameValues& frame, int system) {
    const int n = is_moving_system(system) ? system : SYSTEM_S0;
    return {SYSTEM_NAMES[n], system_state(s, n), frame.spans[n]};
}
