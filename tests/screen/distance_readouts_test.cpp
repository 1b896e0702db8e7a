// The red-point distance read-outs: written only while clocks exist, never in
// the 320 x 200 mode, each in its fixed length.
#include "screen/distance_readouts.h"

#include <gtest/gtest.h>

#include "screen_fixture.h"
#include "state/moving_system.h"

namespace {

using DistanceReadouts = ScreenTest;

// Paints the place of one read-out red and looks whether the draw call covered it. Mode 4 shows
// that the clock count decides, and mode 0 that even an existing clock brings no read-out.
TEST_F(DistanceReadouts, OnlyWithClocksAndNotInTheSmallMode) {
    for (int mode : {4, 0}) {
        SimulationState& s = panel(mode);
        auto drawn = [&] {
            GrSetContext(nullptr);
            // The patch is 64 by 8 pixels and is repainted on each call, so an earlier read-out
            // cannot pass for a new one.
            GrFilledBox(s.screen.dist_value[SYSTEM_S1].x, s.screen.dist_value[SYSTEM_S1].y,
                        s.screen.dist_value[SYSTEM_S1].x + 63, s.screen.dist_value[SYSTEM_S1].y + 7,
                        s.colours.red);
            draw_distance_readouts(s);
            return GrPixelC(GrScreenContext(), s.screen.dist_value[SYSTEM_S1].x + 1,
                            s.screen.dist_value[SYSTEM_S1].y + 1) != s.colours.red;
        };
        s.clocks.count = 0;
        EXPECT_FALSE(drawn()) << "mode " << mode;
        s.clocks.count = 1;
        EXPECT_EQ(drawn(), mode != 0) << "mode " << mode;
    }
}

}  // namespace
