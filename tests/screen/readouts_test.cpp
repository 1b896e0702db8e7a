// Read-out texts (format, fixed length, trailing blanks) and where they land.
#include "screen/readouts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen_fixture.h"

namespace {

// The text is compared together with its trailing blanks, so a row such as "2   " asks for three
// blanks after the digit and fails if the formatter leaves them out.
struct FormatCase {
    Readout readout;
    double value;
    const char* text;  // exactly the characters drawn
};

// Texts are cut to the field, not rounded: 0.99998399979519 gives "0.9999", where rounding to four
// places would give "1.0000", and 123456 in a four-character field gives "1234". A minus sign
// takes one of the places, so -0.02 keeps three decimals in six characters. The time step drops
// the zero before the point while it is below one (".0250") and keeps the digit from one upwards
// ("1.500").
constexpr FormatCase FORMAT_CASES[] = {
    {Readout::READOUT_SPEED_S1, 0.0, "0.0000"},
    {Readout::READOUT_SPEED_S1, -0.02, "-0.020"},
    {Readout::READOUT_CONTRACTION_S1, 0.99998399979519, "0.9999"},
    {Readout::READOUT_WAVE_SPEED, 5.0, "5.000 "},
    {Readout::READOUT_ORIGIN, 0.0, "0.000"},
    {Readout::READOUT_ORIGIN, -1.25, "-1.25"},
    {Readout::READOUT_ORIGIN, 12.5, "12.50"},
    {Readout::READOUT_TIME_STEP, 0.01, ".0100"},
    {Readout::READOUT_TIME_STEP, 0.025, ".0250"},
    {Readout::READOUT_TIME_STEP, 0.0, ".0000"},
    {Readout::READOUT_TIME_STEP, 1.5, "1.500"},
    {Readout::READOUT_HALF_PERIODS, 2, "2   "},
    {Readout::READOUT_HALF_PERIODS, 31, "31  "},
    {Readout::READOUT_HALF_PERIODS, 123456, "1234"},
    {Readout::READOUT_DELAY, 0, "0   "},
    {Readout::READOUT_DELAY, 250, "250 "},
    {Readout::READOUT_SPEED_S2, 0.5, "0.5000"},
    {Readout::READOUT_CONTRACTION_S2_MODE4, 1.0, "1.0000"},
    {Readout::READOUT_S2_WAVE_SPEED_MODE3, 5.0, "5.0"},
    {Readout::READOUT_S2_WAVE_SPEED_MODE4, 5.0, "5"},
    {Readout::READOUT_SPEED_S1, 1e300, "100000"},  // absurd values are cut, never overflow
};

TEST(ReadoutFormat, TextAndLengthOfEveryField) {
    for (const FormatCase& c : FORMAT_CASES) {
        const ReadoutText t = format_readout(c.readout, c.value);
        // All rows run in one test, so the trace names the read-out and value of the row that
        // failed.
        SCOPED_TRACE("readout " + std::to_string(static_cast<int>(c.readout)) + " value " +
                     std::to_string(c.value));
        // The string is built from the pointer and the length, so blanks at the end, or a
        // terminator that comes too early, count as differences.
        EXPECT_EQ(std::string(t.text, t.length), c.text);
        // The length is the field's fixed width whatever the value is. A short text drawn over a
        // longer one then covers it: "2   " leaves nothing of an earlier "31  ".
        EXPECT_EQ(t.length, readout_field(c.readout).chars);
        // The terminator sits just past the counted characters, so the buffer needs one place more
        // than the field is wide.
        EXPECT_EQ(t.text[t.length], '\0');
    }
}

TEST(ReadoutFormat, ValuesComeFromTheirFields) {
    auto s = std::make_unique<SimulationState>();
    s->selection.half_periods = 5;
    s->compression.node = 2;
    s->selection.show_type = 3;  // show 4/7 without plane wave: the node
    EXPECT_EQ(readout_value(*s, Readout::READOUT_HALF_PERIODS), 2);
    // The plane wave takes precedence over the show type: with show 3 still selected, the field
    // goes back from the node, 2, to the half periods, 5.
    s->plane.on = true;
    EXPECT_EQ(readout_value(*s, Readout::READOUT_HALF_PERIODS), 5);
    s->plane.on = false;
    // Show 4 reads the half periods even without the plane wave, so the node belongs to show type
    // 3 here and not to its neighbour.
    s->selection.show_type = 4;
    EXPECT_EQ(readout_value(*s, Readout::READOUT_HALF_PERIODS), 5);

    // 7 ms at 2 ms a step is 3.5 steps; the fraction is dropped and the field shows 3.
    s->timing.delay_ms = 7;
    s->timing.delay_step = 2;
    EXPECT_EQ(readout_value(*s, Readout::READOUT_DELAY), 3);  // whole steps
    s->timing.delay_step = 0;  // a broken step shows the raw delay rather than dividing by 0
    EXPECT_EQ(readout_value(*s, Readout::READOUT_DELAY), 7);
    // The time step field reads the saved step, so a test or command that wants another text there
    // has to change step_saved.
    s->timing.step_saved = 0.04;
    EXPECT_EQ(readout_value(*s, Readout::READOUT_TIME_STEP), 0.04);
}

using ReadoutDrawTest = ScreenTest;

// Positions are worked out from the box captions, so moving a box or changing its caption moves
// the value. For the time step, x is 364 + 25 + 3 * 8 = 413 and y is 492 + 13 = 505.
TEST_F(ReadoutDrawTest, ReadoutLandsRightAfterItsCaption) {
    SimulationState& s = panel(4);
    struct PlaceCase {
        Readout readout;
        int x, y;
    };
    // Box 14 "dt=" at (364 + 25, 492 + 13); the value follows the three characters.
    constexpr PlaceCase PLACES[] = {
        {Readout::READOUT_TIME_STEP, 413, 505},
        {Readout::READOUT_SPEED_S1, 405, 405},
        {Readout::READOUT_WAVE_SPEED, 405, 421},
        {Readout::READOUT_SPEED_S2_MODE4, 678, 409},
    };
    for (const PlaceCase& c : PLACES) {
        const ScreenPoint p = readout_position(s, c.readout);
        EXPECT_EQ(p.x, c.x) << "readout " << static_cast<int>(c.readout);
        EXPECT_EQ(p.y, c.y) << "readout " << static_cast<int>(c.readout);
    }
    // The value is changed after the set-up has drawn the old one, so the pixels match only if the
    // call below really draws again.
    s.timing.step_saved = 0.025;
    draw_time_step_readout(s);
    const GrTextOption opt{&GrFont_PC8x16, s.colours.grey, s.colours.navy};
    EXPECT_TRUE(screen_rect(413, 505, 5 * 8, 16) == rendered_text(".0250", 5, opt));
    // Fields differ in font, but they share the panel's text option; after this draw it must hold
    // the 8x16 font for whatever is drawn next.
    EXPECT_EQ(s.screen.panel_text.font, &GrFont_PC8x16);
}

// The expected text comes from the same formatting functions the program uses, so this test guards
// place, font and colours; the characters themselves are checked by the format tests above.
TEST_F(ReadoutDrawTest, ScreenSetUpWritesEveryFieldBesideItsCaption) {
    constexpr Readout FIELDS[] = {
        Readout::READOUT_SPEED_S1, Readout::READOUT_CONTRACTION_S1, Readout::READOUT_WAVE_SPEED,
        Readout::READOUT_ORIGIN,   Readout::READOUT_TIME_STEP,      Readout::READOUT_HALF_PERIODS,
        Readout::READOUT_DELAY,
    };
    for (int mode : {1, 2, 3, 4}) {
        // Each call to panel() replaces the state, so a reference kept from the previous mode
        // would dangle.
        SimulationState& s = panel(mode);
        for (Readout r : FIELDS) {
            const ReadoutText t = format_readout(r, readout_value(s, r));
            const ScreenPoint p = readout_position(s, r);
            // The font decides the height of the compared rectangle as well as the glyphs: 8 rows
            // for a small field, 16 for the others.
            const GrFont* font = readout_field(r).small_font ? &GrFont_PC8x8 : &GrFont_PC8x16;
            const GrTextOption opt{font, s.colours.grey, s.colours.navy};
            EXPECT_TRUE(screen_rect(p.x, p.y, 8 * t.length, font->height) ==
                        rendered_text(t.text, t.length, opt))
                << "mode " << mode << " readout " << static_cast<int>(r) << " \"" << t.text << "\"";
        }
    }
}

TEST_F(ReadoutDrawTest, NoReadoutsInMode0) {
    SimulationState& s = panel(0);
    // Taken after the set-up, so the comparison covers just what the call below adds.
    const std::vector<GrColor> before = screen_pixels();
    draw_all_readouts(s);
    EXPECT_TRUE(screen_pixels() == before);
}

TEST_F(ReadoutDrawTest, S2ReadoutsOnlyInTheirModes) {
    SimulationState& s = panel(4);
    const std::vector<GrColor> before = screen_pixels();
    // The mode passed in decides, not the one in the state: the state stays in mode 4 while 0 and
    // 2 are passed, and nothing may appear.
    draw_s2_speed_readouts(s, 0);
    draw_s2_wave_speed_readout(s, 0);
    draw_s2_wave_speed_readout(s, 2);
    EXPECT_TRUE(screen_pixels() == before);
    draw_s2_wave_speed_readout(s, 4);
    const ScreenPoint p = readout_position(s, Readout::READOUT_S2_WAVE_SPEED_MODE4);
    const GrTextOption opt{&GrFont_PC8x8, s.colours.grey, s.colours.navy};
    // In mode 4 this field is one character wide, so a single 8x8 cell is compared.
    EXPECT_TRUE(screen_rect(p.x, p.y, 8, 8) == rendered_text("5", 1, opt));
}

}  // namespace

// A command marks what it changed; nothing is drawn until the pass's draw
// step, which draws the marked read-outs (and only those) once.
TEST_F(ReadoutDrawTest, MarkedReadoutsWaitForTheDrawStep) {
    SimulationState& s = panel(4);
    s.timing.step_saved = 0.025;
    // Changed but left unmarked on purpose: a draw step that redrew every field would show 1.5 and
    // fail the comparison below.
    s.s1.speed = 1.5;
    const std::vector<GrColor> before = screen_pixels();
    mark_readout(s, Readout::READOUT_TIME_STEP);
    // A second mark for the same field must change nothing: one draw step still leaves no marks
    // behind.
    mark_readout(s, Readout::READOUT_TIME_STEP);
    EXPECT_TRUE(screen_pixels() == before) << "marked, not drawn";
    draw_marked_readouts(s);
    EXPECT_EQ(s.loop.readouts_to_draw, 0u);
    const GrTextOption opt{&GrFont_PC8x16, s.colours.grey, s.colours.navy};
    EXPECT_TRUE(screen_rect(413, 505, 5 * 8, 16) == rendered_text(".0250", 5, opt));
    // The speed was not marked: its read-out still shows the old value.
    const std::vector<GrColor> after = screen_pixels();
    // The compared strip is 64 pixels wide and 16 high from the speed's position, at (405, 405) in
    // this mode. The time step is drawn from row 505 down, so its new pixels lie outside the
    // strip. Pixels are stored row by row, 800 to a row.
    const ScreenPoint speed = readout_position(s, Readout::READOUT_SPEED_S1);
    for (int y = speed.y; y < speed.y + 16; ++y)
        for (int x = speed.x; x < speed.x + 8 * 8; ++x)
            ASSERT_EQ(after[static_cast<size_t>(y) * 800 + x], before[static_cast<size_t>(y) * 800 + x]);
    draw_marked_readouts(s);
    EXPECT_TRUE(screen_pixels() == after) << "nothing left to draw";
}
