// Redraws after a wave selection.
#include "screen/select_wave_redraw.h"

#include "screen/panel_copies.h"
#include "screen/readouts.h"
#include "screen/title_panel.h"

// Marks what a wave selection changed for the draw step: the relit thumbnails after a swap, the
// half-period field in its turn, and the title panel. The second overload unpacks a
// SelectWaveResult and forwards to the first.
void mark_after_select_wave(SimulationState& state, bool swapped, bool show_readout) {
    if (swapped) mark_panel_copy(state, PanelCopy::WAVE_THUMBNAILS_RELIT);
    if (show_readout) mark_readout(state, Readout::READOUT_HALF_PERIODS, ReadoutTurn::IN_TURN);
    mark_title_panel(state);
}

void mark_after_select_wave(SimulationState& state, const SelectWaveResult& result) {
    if (!result.applied) return;
    mark_after_select_wave(state, result.swapped, result.readout_due);
}
