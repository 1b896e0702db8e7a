#include "wave/compression_sphere.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

// k = pi/4 at 25 pixels a unit: the spheres of nodes 1, 2 and 3 are about 286,
// 492 and 694 pixels wide; a sphere fits while its width is at most width - 1.
TEST(CompressionSphere, TheNodeIsLoweredUntilItsSphereFits) {
    struct Case {
        int anim_width;
        int node;
        int fitted;
    };
    const Case cases[] = {
        {800, 3, 3}, {600, 3, 2}, {493, 2, 2}, {492, 2, 1}, {300, 3, 1}, {100, 3, 0}, {1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "width " << c.anim_width << ", node " << c.node);
        SimulationState s;
        s.compression.k = std::numbers::pi / 4.0;
        s.area.pixels_per_unit = 25;
        s.area.anim_width = c.anim_width;
        s.compression.node = c.node;
        EXPECT_EQ(fit_compression_node(s), c.fitted != c.node);
        EXPECT_EQ(s.compression.node, c.fitted);
        EXPECT_EQ(s.compression.radius, tan_root(c.fitted) / s.compression.k);
        EXPECT_EQ(s.compression.radius_px, 25 * s.compression.radius);
        // The largest node at most the first whose sphere fits.
        EXPECT_FALSE(node_sphere_too_wide(s, c.fitted));
        if (c.fitted < c.node) {
            EXPECT_TRUE(node_sphere_too_wide(s, c.fitted + 1));
        }
    }
}

}  // namespace
