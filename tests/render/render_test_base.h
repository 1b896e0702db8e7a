// The fixture of the render tests: a state of graphics mode 4 (800 x 392 area)
// rendered into its own buffer, and helpers that read the buffer back.
#pragma once
#include <gtest/gtest.h>

#include "render/frame.h"
#include "render_fixture.h"

class RenderTest : public ::testing::Test {
  protected:
    void SetUp() override { setup_render_state(state, 4); }
    void TearDown() override { release_render_state(state); }

    // Cleared buffer, current, with the frame prepared.
    void begin_frame() {
        GrSetContext(state.screen.anim_buffer);
        GrClearContext(state.colours.background);
        prepare_frame(state, frame);
    }
    GrColor pixel(int x, int y) const { return GrPixelC(state.screen.anim_buffer, x, y); }
    int width() const { return state.area.anim_width; }
    int height() const { return state.area.anim_height; }
    // Pixels of colour c in column x between rows y1 and y2 inclusive.
    int count_in_column(int x, int y1, int y2, GrColor c) const {
        int n = 0;
        for (int y = y1; y <= y2; ++y) n += pixel(x, y) == c;
        return n;
    }

    SimulationState state;
    FrameValues frame;
};
