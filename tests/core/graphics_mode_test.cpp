// The mode-dependent fields of every graphics mode, as the screen set-up derives them.
#include "screen/graphics_mode.h"

#include <gtest/gtest.h>

#include <vector>

#include "gfx/grx.h"
#include "harness/session_runner.h"
#include "screen/readouts.h"
#include "state/mode_table.h"
#include "wave/derived_constants.h"

namespace {

// Puts the screen set-up through all graphics modes and compares what it derives, lights and draws
// with fixed expectations. A test that needs a screen starts its own SessionRunner, asserts ok()
// before it touches the state, writes the fields under test and then calls set_graphics_mode,
// which takes its input from that state. Drawing is judged by comparing two pixel captures, not by
// known pictures. The last test goes through real mouse and key events instead, with drain()
// letting the main loop take them in.
struct ModeCase {
    int mode;
    int anim_width, anim_height;
    double axis_s0, axis_s1, axis_upper, axis_lower;
    double tick_half_height;
    const char* title;
};

// The axes lie around the middle row, a third and a half of the half height away, with
// whole-number division at each step: height 165 gives the middle 82, so S0 and S1 sit 27 rows and
// the outer axes 41 rows from it.
constexpr ModeCase MODE_CASES[] = {
    {0, 300, 165, 82 - 27, 82 + 27, 82 - 41, 82 + 41, 2.0, "KELP. 7.2.4b ZT 320x200"},
    {1, 625, 335, 167 - 55, 167 + 55, 167 - 83, 167 + 83, 3.0, "KELPRA 7.2.4b ZT 640x480-0"},
    {2, 625, 288, 144 - 48, 144 + 48, 144 - 72, 144 + 72, 3.0, "KELPRA 7.2.4b ZT 640x480-1"},
    {3, 1000, 392, 196 - 65, 196 + 65, 196 - 98, 196 + 98, 3.0, "KELPRA 7.2.4b ZT 1024x768"},
    {4, 800, 392, 196 - 65, 196 + 65, 196 - 98, 196 + 98, 3.0, "KELPRA 7.2.4b ZT 800x600"},
};

TEST(GraphicsModes, EveryModeDerivesItsFields) {
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    SimulationState& s = run.state();
    // All modes run in one session, so a field left over from the previous mode fails wherever two
    // neighbouring rows differ.
    for (const ModeCase& c : MODE_CASES) {
        // Set before every change so that the zero expected below can only come from the set-up
        // clearing it.
        s.motion.observer_follows_s1 = true;
        s.selection.graphics_mode = c.mode;
        ASSERT_TRUE(set_graphics_mode(s, c.mode)) << c.mode;
        SCOPED_TRACE(c.title);
        EXPECT_EQ(s.area.anim_width, c.anim_width);
        EXPECT_EQ(s.area.anim_height, c.anim_height);
        EXPECT_EQ(s.s0.axis_y, c.axis_s0);
        EXPECT_EQ(s.s1.axis_y, c.axis_s1);
        EXPECT_EQ(s.area.axis_y_mid, c.anim_height / 2);
        EXPECT_EQ(s.area.axis_y_upper, c.axis_upper);
        EXPECT_EQ(s.area.axis_y_lower, c.axis_lower);
        EXPECT_EQ(s.area.tick_half_height, c.tick_half_height);
        // The half is a whole number, 312 for width 625, and the centre lies just below it. The
        // offset of 1e-13 survives in a double here, since the spacing of doubles below 512 is at
        // most about 5.7e-14.
        EXPECT_EQ(s.area.view_centre_x, (c.anim_width / 2) - 1e-13);
        // Whole-number division again: width 625 scrolls by 156 in show 0 and by 312 in show 6.
        EXPECT_EQ(s.area.scroll_x_per_show[0], c.anim_width / 4);
        EXPECT_EQ(s.area.scroll_x_per_show[6], c.anim_width / 2);
        EXPECT_EQ(s.area.scroll_x, s.area.scroll_x_per_show[s.selection.show_type]);
        EXPECT_EQ(s.motion.observer_follows_s1, 0);
        EXPECT_EQ(s.amplitudes.y_mode_factor, MODE_TABLE[c.mode].amp_y_mode_factor);
        EXPECT_EQ(run.headless().title(), c.title);
        EXPECT_EQ(run.headless().width(), MODE_TABLE[c.mode].width);
        EXPECT_EQ(GrContextWidth(s.screen.anim_buffer), c.anim_width);
        EXPECT_EQ(GrContextHeight(s.screen.anim_buffer), c.anim_height);
        EXPECT_EQ(s.screen.title_panel_image != nullptr, c.mode >= 3);
        // The mode boxes follow each other from 35, so mode 4 lights box 39.
        EXPECT_EQ(s.panel.box_state[35 + c.mode], 1);
    }
}

TEST(GraphicsModes, SmallModeShowsItsOwnCreditLine) {
    EXPECT_STREQ(credit_line_for_mode(0), "Use keys in this mode. F4 standard mode.");
    // A reverse search from position 0 can match only at the start, so this is a prefix test; the
    // rest of the line is left open.
    EXPECT_EQ(std::string(credit_line_for_mode(4)).rfind("Waves and relativity:", 0), 0u);
}

TEST(GraphicsModes, GreyPaletteIsValidWhenTheColourTableIsFull) {
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    const SimulationState& s = run.state();
    // The named colours and the grey ramp use the whole table.
    EXPECT_EQ(GrNumFreeColors(), 0);
    // Each entry is an index into the colour table, so a value outside 0 to 255 could not be
    // looked up there.
    for (int i = 0; i < 256; ++i) {
        EXPECT_GE(s.colours.grey_palette[i], 0) << i;
        EXPECT_LE(s.colours.grey_palette[i], 255) << i;
    }
    const platform::Rgb* pal = gfx_palette();
    // Two look-ups: grey level to colour index, then index to its colour. The level must come back
    // unchanged, so 200 gives a red part of exactly 200.
    EXPECT_EQ(pal[s.colours.grey_palette[0]].r, 0);
    EXPECT_EQ(pal[s.colours.grey_palette[255]].r, 255);
    EXPECT_EQ(pal[s.colours.grey_palette[200]].r, 200);
    EXPECT_EQ(pal[s.colours.grey_palette[60]].g, 60);
}

TEST(GraphicsModes, WideCompressionSphereIsReducedToFit) {
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    SimulationState& s = run.state();
    s.compression.node = 40;  // radius 40th root / (pi/4) units: far wider than the area
    s.selection.graphics_mode = 0;
    ASSERT_TRUE(set_graphics_mode(s, 0));
    // The diameter must stay below the area's width, at most 299 pixels for the 300 of mode 0.
    EXPECT_LE(2 * s.compression.radius_px, s.area.anim_width - 1);
    // The next larger root must not fit. Together with the check above this pins the node to the
    // largest one that fits, so a set-up that always fell back to a tiny sphere would fail.
    EXPECT_GT(2 * s.area.pixels_per_unit * tan_root(s.compression.node + 1) / s.compression.k,
              s.area.anim_width - 1);
}

// Reads a rectangle of the screen row by row. Two captures of the same rectangle have the same
// order and length, so comparing the vectors compares pixel by pixel.
std::vector<GrColor> screen_pixels(int x0, int y0, int w, int h) {
    std::vector<GrColor> px;
    px.reserve(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) px.push_back(GrPixelC(GrScreenContext(), x, y));
    return px;
}

// The set-up writes the read-outs of v, b and "or" in every mode but the smallest.
TEST(GraphicsModes, ReadoutsAreDrawnInEveryModeButTheSmallest) {
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    SimulationState& s = run.state();
    for (int mode = 0; mode < GRAPHICS_MODE_COUNT; ++mode) {
        const ModeTableRow& row = MODE_TABLE[mode];
        s.selection.graphics_mode = mode;
        // Both captures come from a full set-up of the same mode, and only these three values
        // change between them, so a difference in the picture comes from them.
        s.s1.speed = 0.0, s.s1.contraction = 1.0, s.motion.relative_origin = 0.0;
        ASSERT_TRUE(set_graphics_mode(s, mode)) << mode;
        const std::vector<GrColor> at_rest = screen_pixels(0, 0, row.width, row.height);
        s.s1.speed = 1.5, s.s1.contraction = 0.95, s.motion.relative_origin = 2.25;
        ASSERT_TRUE(set_graphics_mode(s, mode)) << mode;
        // In mode 0 the two pictures must be identical; in the other modes they must differ.
        EXPECT_EQ(screen_pixels(0, 0, row.width, row.height) != at_rest, mode != 0) << "mode " << mode;
    }
}

// A mode change that shrinks the compression sphere shows the new node at once,
// although the field is written only after the screen has been cleared.
TEST(GraphicsModes, NodeFieldShowsTheReducedNodeAfterTheModeChange) {
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    SimulationState& s = run.state();
    s.selection.show_type = 3;  // show 4/7: the half-period field shows the node
    s.plane.on = false;
    s.compression.node = 40;
    s.selection.graphics_mode = 4;
    ASSERT_TRUE(set_graphics_mode(s, 4));
    ASSERT_EQ(s.compression.node, 3);  // 2 * 25 * 10.90 / (pi/4) fits in 800 pixels, 14.07 does not
    const ScreenPoint at = readout_position(s, Readout::READOUT_HALF_PERIODS);
    const int w = 4 * 8, h = 16;
    const std::vector<GrColor> shown = screen_pixels(at.x, at.y, w, h);
    // Draws the field again from the current state. If the mode change had left the old 40 on the
    // screen, this would alter the pixels and the comparison would fail.
    draw_half_periods_readout(s);
    EXPECT_EQ(screen_pixels(at.x, at.y, w, h), shown);
    // The counter-check: a different node must change the rectangle, or the equality above would
    // also hold for a spot where nothing is written.
    s.compression.node = 40;
    draw_half_periods_readout(s);
    EXPECT_NE(screen_pixels(at.x, at.y, w, h), shown);
}

}  // namespace

namespace {

TEST(GraphicsModes, HiddenTextBoxesStayLitAcrossAModeChangeWithoutClocks) {
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    SimulationState& s = run.state();
    // Boxes 48 and 51 are dark right after start-up, so finding them lit shows that the set-up
    // derives them from these flags.
    s.clocks.count = 0;
    s.clocks.units_visible = false;
    s.clocks.times_visible = false;
    s.selection.graphics_mode = 3;
    ASSERT_TRUE(set_graphics_mode(s, 3));
    EXPECT_EQ(s.panel.box_state[48], 1);  // u
    EXPECT_EQ(s.panel.box_state[51], 1);  // h
}

TEST(GraphicsModes, BoxHeldAcrossAModeChangeGetsItsLookBack) {
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    SimulationState& s = run.state();
    // The show is switched off because its scripted keys could change the mode or the boxes while
    // the events are drained.
    s.demo.enabled = false;
    s.demo.step_due = false;
    const Box& up = s.panel.box_table[21];  // the Up key, a repeat box of group 12
    const Box& group = s.panel.box_table[up.parent];
    // A box's position is relative to its group, so both offsets are added; half the size more
    // hits its middle.
    const int x = group.x + up.x + up.w / 2, y = group.y + up.y + up.h / 2;
    run.headless().mouse_move(x, y);
    run.headless().mouse_press(platform::BUTTON_LEFT, x, y);
    run.drain();
    ASSERT_EQ(s.panel.box_state[21], 1);
    run.headless().push_key(platform::KEY_F3);
    run.drain();
    ASSERT_EQ(s.selection.graphics_mode, 2);
    // The pointer position above was worked out for the old layout, so it is computed afresh from
    // the table before the release.
    const Box& up2 = s.panel.box_table[21];
    const Box& group2 = s.panel.box_table[up2.parent];
    run.headless().mouse_release(platform::BUTTON_LEFT, group2.x + up2.x + up2.w / 2,
                                 group2.y + up2.y + up2.h / 2);
    run.drain();
    EXPECT_EQ(s.panel.box_state[21], 0);
    // No box may count as held any more; -1 stands for none.
    EXPECT_EQ(s.input.pressed_box, -1);
}

}  // namespace
