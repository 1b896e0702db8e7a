// Which systems are drawn, the third system with its panel group, and the plane
// wave with its direction and central-wave exceptions, on the real program.
#include <cmath>
#include <numbers>
#include <string>

#include "command_fixture.h"
#include "state/moving_system.h"

namespace {

class SystemCommands : public CommandTest {
  protected:
    // The rules that hold after every command of this group, and the panel lights.
    void expect_rules(const std::string& where) {
        EXPECT_TRUE(s.s0.visible || s.s1.visible || s.s2.visible) << where << ": nothing drawn";
        EXPECT_TRUE(!s.s2.visible || s.motion.third_system_on) << where << ": S2 without the third system";
        if (s.plane.on) {
            const bool plane_kept = (s.s0.visible && !s.s0.central) || (s.s1.visible && !s.s1.central) ||
                                    (s.s2.visible && !s.s2.central);
            EXPECT_TRUE(plane_kept) << where << ": no visible system keeps the plane wave";
        }
        if (s.selection.graphics_mode != 0) {
            EXPECT_EQ(s.panel.box_state[57], s.s0.visible ? 1 : 0) << where;
            EXPECT_EQ(s.panel.box_state[58], s.s1.visible ? 1 : 0) << where;
        }
    }
    void keys_checked(const std::string& text) {
        std::string done;
        for (char c : text) {
            done += c;
            dispatch(c);
            expect_rules(done);
        }
    }
    void to_space_show_with_plane_wave() {
        dispatch('L', 2);  // show 3/7
        dispatch('n');
        ASSERT_EQ(s.plane.on, 1);
    }
};

TEST_F(SystemCommands, SomeSystemIsAlwaysDrawn) {
    struct Case {
        const char* keys;
        int s0, s1, s2;
    };
    const Case cases[] = {
        {"s", 0, 1, 0},    {"S", 1, 0, 0},   {"Ss", 0, 1, 0},
        {"sS", 1, 0, 0},   {"sss", 0, 1, 0}, {"TSs", 0, 0, 1},  // S2 alone
        {"TSsH", 1, 0, 0},                                      // hiding S2 too brings S0 back
        {"TSsT", 1, 0, 0},                                      // so does removing the third system
        {"TsSH", 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        restart();
        keys_checked(c.keys);
        EXPECT_EQ(s.s0.visible, c.s0);
        EXPECT_EQ(s.s1.visible, c.s1);
        EXPECT_EQ(s.s2.visible, c.s2);
    }
}

TEST_F(SystemCommands, ThirdSystemKeepsTheAxesOfEachArrangement) {
    const double start_s0 = s.s0.axis_y;
    dispatch('M', 3);
    const double two[2] = {s.s0.axis_y, s.s1.axis_y};
    ASSERT_NE(two[0], start_s0) << "M did not move the axes";

    dispatch('T');
    EXPECT_EQ(s.s0.axis_y, s.area.anim_height / 2);
    dispatch('m', 2);
    const double three[3] = {s.s0.axis_y, s.s1.axis_y, s.s2.axis_y};

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        dispatch('T');
        EXPECT_EQ(s.motion.third_system_on, 0);
        EXPECT_EQ(s.s0.axis_y, two[0]);
        EXPECT_EQ(s.s1.axis_y, two[1]);
        dispatch('T');
        EXPECT_EQ(s.motion.third_system_on, 1);
        EXPECT_EQ(s.s0.axis_y, three[0]);
        EXPECT_EQ(s.s1.axis_y, three[1]);
        EXPECT_EQ(s.s2.axis_y, three[2]);
    }
}

TEST_F(SystemCommands, ThirdSystemStartsAsACopyOfS1OnlyTheFirstTime) {
    dispatch(KEY_UP, 5);
    dispatch('T');
    EXPECT_EQ(s.s2.speed, s.s1.speed);
    EXPECT_EQ(s.s2.doppler_fwd, s.s1.doppler_fwd);
    EXPECT_EQ(s.motion.s2_copy_pending, 0);
    EXPECT_EQ(s.panel.active_box_count, 75);
    EXPECT_EQ(s.panel.box_state[40], 1);
    EXPECT_EQ(s.panel.box_state[75], 1);
    dispatch('T');
    EXPECT_EQ(s.panel.active_box_count, 70);
    EXPECT_EQ(s.panel.box_state[40], 0);
    dispatch(KEY_UP, 5);
    const double kept = s.s2.speed;
    dispatch('T');
    EXPECT_EQ(s.s2.speed, kept);
    EXPECT_NE(s.s2.speed, s.s1.speed);
    // B hands over to T, which removes the third system in the same dispatch.
    dispatch('B');
    EXPECT_EQ(s.motion.third_system_on, 0);
    EXPECT_EQ(s.s2.visible, 0);
    EXPECT_EQ(s.panel.active_box_count, 70);
    EXPECT_EQ(s.s0.axis_y, s.area.axis_y_s0_default);
}

TEST_F(SystemCommands, GroupPictureComesAndGoesInTheLargeModes) {
    for (int mode : {4, 3}) {
        SCOPED_TRACE(mode);
        if (s.selection.graphics_mode != mode) dispatch(KEY_F1 + mode);
        const std::vector<int> screen_before = whole_screen();
        const std::vector<int> under_before = box_pixels(S2_GROUP_BOX, 1);

        dispatch('T');
        const std::vector<int> under_shown = box_pixels(S2_GROUP_BOX, 1);
        EXPECT_NE(under_shown, under_before);
        // The group's outline is the picture's own.
        const Box& g = s.panel.box_table[S2_GROUP_BOX];
        for (int x = 0; x <= g.w; ++x)
            EXPECT_EQ(under_shown[x], static_cast<int>(GrPixelC(s.screen.s2_group_image, x, 0))) << "x " << x;

        dispatch('T');
        EXPECT_EQ(box_pixels(S2_GROUP_BOX, 1), under_before);
        // The T box was lit and is dark again: the screen is as it was, but for
        // the strip of the S0 S2 distance caption, which is blanked.
        std::vector<int> screen_after = whole_screen();
        const int w = GrContextWidth(GrScreenContext());
        const ScreenPoint c = s.screen.dist_caption[SYSTEM_S2];
        for (size_t i = 0; i < screen_after.size(); ++i) {
            const int x = static_cast<int>(i) % w, y = static_cast<int>(i) / w;
            if (x >= c.x && y >= c.y && y < c.y + 8) screen_after[i] = screen_before[i];
        }
        EXPECT_EQ(screen_after, screen_before);
    }
}

// In the modes without room for the group its boxes take clicks where the
// layout puts them, and nothing of the group is drawn.
TEST_F(SystemCommands, SmallModesTakeClicksWithoutAGroupPicture) {
    for (int mode : {2, 1, 0}) {
        SCOPED_TRACE(mode);
        dispatch(KEY_F1 + mode);
        const std::vector<int> under_before = box_pixels(S2_GROUP_BOX, 1);
        dispatch('T');
        EXPECT_EQ(s.motion.third_system_on, 1);
        EXPECT_EQ(s.panel.active_box_count, 75);
        EXPECT_EQ(box_pixels(S2_GROUP_BOX, 1), under_before);
        dispatch('T');
        EXPECT_EQ(box_pixels(S2_GROUP_BOX, 1), under_before);
    }
    // Mode 0 has the group's V box inside the screen: a click on it speeds S2 up.
    dispatch('T');
    const ScreenPoint v = box_screen_position(s, 72);
    const double before = s.s2.speed;
    platform.mouse_press(platform::BUTTON_LEFT, v.x + 1, v.y + 1);
    platform.mouse_release(platform::BUTTON_LEFT, v.x + 1, v.y + 1);
    passes(4);
    EXPECT_GT(s.s2.speed, before);
    EXPECT_EQ(s.s1.speed, 0.0);
}

TEST_F(SystemCommands, ThirdSystemKeysDoNothingWithoutIt) {
    for (int k : {'H', 'V', 'v', '=', 'B'}) {
        SCOPED_TRACE(static_cast<char>(k));
        const std::vector<int> screen = whole_screen();
        const SimulationState before = s;
        dispatch(k);
        EXPECT_EQ(s.motion.third_system_on, 0);
        EXPECT_EQ(s.s2.visible, 0);
        EXPECT_EQ(s.s2.speed, before.s2.speed);
        EXPECT_EQ(s.s2.contraction, before.s2.contraction);
        EXPECT_EQ(s.motion.s2_copy_pending, before.motion.s2_copy_pending);
        EXPECT_EQ(s.s0.axis_y, before.s0.axis_y);
        EXPECT_EQ(s.panel.active_box_count, 70);
        for (int b = 0; b < BOX_COUNT; ++b) EXPECT_EQ(s.panel.box_state[b], before.panel.box_state[b]) << b;
        EXPECT_EQ(whole_screen(), screen);
    }
}

TEST_F(SystemCommands, PlaneWaveOnlyInTheSpaceShows) {
    struct Case {
        int show;
        int plane_after_n;
    };
    const Case cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {6, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.show);
        while (s.selection.show_type != c.show) dispatch('L');
        dispatch('n');
        EXPECT_EQ(s.plane.on, c.plane_after_n);
        EXPECT_EQ(s.panel.box_state[65], c.plane_after_n);
        if (s.plane.on) dispatch('n');
    }
    // Arriving in a line show leaves the plane wave.
    while (s.selection.show_type != 6) dispatch('L');
    dispatch('n');
    dispatch('L');
    EXPECT_EQ(s.plane.on, 0);
    EXPECT_EQ(s.panel.box_state[65], 0);
}

TEST_F(SystemCommands, PlaneWaveTurnsByDegreesAndSnapsToZero) {
    dispatch('J');
    EXPECT_EQ(s.plane.angle, -std::numbers::pi / 6.0) << "J needs the plane wave";
    to_space_show_with_plane_wave();
    dispatch('J', 30);
    EXPECT_EQ(s.plane.angle, 0.0);
    EXPECT_EQ(s.plane.angle_cos, 1.0);
    EXPECT_EQ(s.plane.angle_sin, 0.0);
    dispatch('j', 100);
    EXPECT_EQ(s.plane.angle, -std::numbers::pi / 2.0);
    dispatch('j');
    EXPECT_EQ(s.plane.angle, -std::numbers::pi / 2.0);
    dispatch('J', 200);
    EXPECT_EQ(s.plane.angle, std::numbers::pi / 2.0);
}

TEST_F(SystemCommands, CentralWaveOnlyWhileAnotherSystemKeepsThePlaneWave) {
    to_space_show_with_plane_wave();
    struct Step {
        int key;
        int s0_central, s1_central;
    };
    const Step steps[] = {
        {',', 1, 0},               // S1 keeps the plane wave
        {';', 1, 0},               // refused: S1 is the last plane wave
        {',', 0, 0},               // back to the plane wave
        {';', 0, 1}, {',', 0, 1},  // refused
        {';', 0, 0}, {':', 0, 0},  // S2 is not shown
    };
    std::string done;
    for (const Step& st : steps) {
        done += static_cast<char>(st.key);
        dispatch(st.key);
        EXPECT_EQ(s.s0.central, st.s0_central) << done;
        EXPECT_EQ(s.s1.central, st.s1_central) << done;
        expect_rules(done);
    }
    // Only S0 shown: it cannot give up the plane wave.
    keys_checked("S,");
    EXPECT_EQ(s.s0.central, 0);

    // Hiding the plane-wave carrier gives the plane wave back to one that is left.
    keys_checked("S,S");
    EXPECT_EQ(s.s0.central, 0);
}

// The last plane-wave carrier hidden by H, by T or by s: a system that is left
// takes the plane wave back (S0 first), the others keep their central waves.
TEST_F(SystemCommands, HidingTheLastPlaneWaveCarrierGivesItBack) {
    struct Case {
        const char* keys;  // from show 3/7 with the plane wave on
        int s0_central, s1_central, s2_central;
    };
    const Case cases[] = {
        {"TS,H", 0, 0, 0},   // S2 carried it for S0 alone
        {"TS,T", 0, 0, 0},   // the same through removing the third system
        {"T,;H", 0, 1, 0},   // S0 and S1 central: S0 takes it back
        {"T,;HH", 0, 1, 0},  // S2 shown again carries the plane wave
        {"T;:s", 0, 0, 1},   // S0 hidden: S1 is the first of those left
        {"TsS:", 0, 0, 0},   // S2 alone keeps it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        restart();
        to_space_show_with_plane_wave();
        keys_checked(c.keys);
        EXPECT_EQ(s.s0.central, c.s0_central);
        EXPECT_EQ(s.s1.central, c.s1_central);
        EXPECT_EQ(s.s2.central, c.s2_central);
    }
}

}  // namespace
