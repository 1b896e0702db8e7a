/*
 * Writes or blanks two captions straight on the screen. Commands leave a mark per caption in
 * s.loop, and draw_marked_distance_captions later carries the marks out and resets them, so of
 * several marks on one caption between two passes the last one counts.
 */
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
    // The pointer outlives the call because the table is static and converts each language once;
    // the text is a whole std::string, so it ends in a null that strlen can find.
    return table[which == DistanceCaption::S0_S1 ? 0 : 1].data();
}

std::span<const char* const> distance_caption_texts() { return CAPTIONS; }

void draw_distance_caption(const SimulationState& s, DistanceCaption which) {
    draw_at(s, which, distance_caption(which));
}

// In an 8-pixel font the blanks cover 280 pixels: a 20-character caption (160), the 2-pixel gap
// and an 8-character value (64) need 226.
void erase_distance_caption(const SimulationState& s, DistanceCaption which) { draw_at(s, which, BLANK_35); }

void mark_distance_caption(SimulationState& s, DistanceCaption which, bool shown) {
    const bool s1 = which == DistanceCaption::S0_S1;
    s.loop.distance_captions_to_draw[s1 ? 0 : 1] = shown ? CaptionMark::SHOWN : CaptionMark::ERASED;
    // Kept so that the caption marked last is also drawn last and wins wherever the two strips
    // overlap.
    s.loop.distance_caption_s1_last = s1;
}

void draw_marked_distance_captions(SimulationState& s) {
    const DistanceCaption s1_last[] = {DistanceCaption::S0_S2, DistanceCaption::S0_S1};
    const DistanceCaption s2_last[] = {DistanceCaption::S0_S1, DistanceCaption::S0_S2};
    for (const DistanceCaption which : s.loop.distance_caption_s1_last ? s1_last : s2_last) {
        CaptionMark& mark = s.loop.distance_captions_to_draw[which == DistanceCaption::S0_S1 ? 0 : 1];
        if (mark == CaptionMark::SHOWN) draw_distance_caption(s, which);
        if (mark == CaptionMark::ERASED) erase_distance_caption(s, which);
        mark = CaptionMark::NONE;
    }
}
