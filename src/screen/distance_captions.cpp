#include "screen/distance_captions.h"

#include <cstring>

#include "gfx/grx.h"
#include "screen/cp437_table.h"
#include "state/moving_system.h"

namespace {

constexpr const char* CAPTIONS[] = {N_("S0 S1 red pts dist.="), N_("S0 S2 red pts dist.=")};
// As wide as a caption and the value written after it.
constexpr const char* BLANK_35 = "                                   ";

ScreenPoint caption_position(const SimulationState& s, DistanceCaption which) {
    return which == DistanceCaption::S0_S1 ? s.screen.dist_caption[SYSTEM_S1]
                                           : s.screen.dist_caption[SYSTEM_S2];
}

void draw_at(const SimulationState& s, DistanceCaption which, const char* text) {
    const ScreenPoint at = caption_position(s, which);
    GrSetContext(nullptr);
    GrDrawString(text, static_cast<int>(std::strlen(text)), at.x, at.y, &s.screen.distance_caption_text);
}

}  // namespace

const char* distance_caption(DistanceCaption which) {
    static const Cp437Table<2> table(CAPTIONS);
    return table[which == DistanceCaption::S0_S1 ? 0 : 1].data();
}

std::span<const char* const> distance_caption_texts() { return CAPTIONS; }

void draw_distance_caption(const SimulationState& s, DistanceCaption which) {
    draw_at(s, which, distance_caption(which));
}

void erase_distance_caption(const SimulationState& s, DistanceCaption which) { draw_at(s, which, BLANK_35); }
