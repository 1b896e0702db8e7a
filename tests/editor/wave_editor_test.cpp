// Whole editor runs: key f, clicks on the editor's boxes and drawings in the
// grid, fed by scripts through the real main loop on the headless platform,
// whose clock is virtual (a poll costs 1 ms), so the pen's timing is exact.
#include "editor/wave_editor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../files/temp_folder.h"
#include "editor/editor_grid.h"
#include "gfx/grx.h"
#include "harness/session_runner.h"
#include "screen/box_layout.h"
#include "state/key_codes.h"
#include "wave/profiles.h"

namespace {

// Editor boxes and their keys.
constexpr int BOX_X = 81, BOX_D = 82, BOX_E = 83, BOX_Y = 84, BOX_P = 85, BOX_PP = 86, BOX_S = 87, BOX_C = 88,
              BOX_RIGHT = 89, BOX_LEFT = 90, BOX_O = 93;

// What a script printed: its name=value lines in order, and each run of bare
// numbers (a samples command) as one table.
struct Printed {
    std::vector<std::pair<std::string, std::string>> fields;
    std::vector<std::vector<double>> tables;

    explicit Printed(const std::string& out) {
        std::istringstream lines(out);
        bool in_table = false;
        for (std::string line; std::getline(lines, line);) {
            const size_t eq = line.find('=');
            if (eq != std::string::npos) {
                fields.emplace_back(line.substr(0, eq), line.substr(eq + 1));
                in_table = false;
            } else {
                if (!in_table) tables.emplace_back();
                in_table = true;
                tables.back().push_back(std::strtod(line.c_str(), nullptr));
            }
        }
    }
    // The nth value printed for name.
    double number(const std::string& name, int nth = 0) const {
        for (const auto& [n, v] : fields)
            if (n == name && nth-- == 0) return std::strtod(v.c_str(), nullptr);
        ADD_FAILURE() << "no value " << nth << " of " << name;
        return -1.0;
    }
    std::vector<double> table(size_t nth) const {
        if (nth < tables.size()) return tables[nth];
        ADD_FAILURE() << "no table " << nth;
        return {};
    }
};

class WaveEditor : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(run.ok()) << run.start_error();
        // The automatic show stopped and the introduction over.
        script("key SPACE\nframes 400\n");
        k = run.state().selection.wave;
        grid = editor_grid(run.state());
    }

    std::string run_lines(const std::string& text) {
        std::istringstream in(text);
        std::ostringstream out, err;
        EXPECT_TRUE(run.run_script(in, out, err)) << err.str();
        return out.str();
    }
    std::string script(const std::string& text) { return run_lines(text); }

    static std::string at(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }
    std::string centre(int box) {
        const ScreenPoint p = box_screen_position(run.state(), box);
        const Box& b = run.state().panel.box_table[box];
        return at(p.x + b.w / 2, p.y + b.h / 2);
    }
    std::string click(int box) { return "click " + centre(box) + "\n"; }

    // The samples of table t, as the script prints them.
    std::vector<double> samples(int t) {
        return Printed(script("samples " + std::to_string(t) + "\n")).table(0);
    }
    // A script line printing table t, then a line that ends its run of numbers.
    static std::string print_samples(int t) {
        return "samples " + std::to_string(t) + "\ndump editor_open\n";
    }
    std::string slot_field(const char* name) const {
        return std::string(name) + "[" + std::to_string(k) + "]";
    }

    // Opens the editor and draws a short transverse wave: a point at the left
    // edge, a straight segment to column xl + 30, ended with a right click.
    std::string short_drawing() {
        return "key f\n" + click(BOX_Y) + "click " + at(grid.xl, 180) + "\nwait 500\nclick " +
               at(grid.xl + 30, 230) + "\nwait 500\nrclick 0 0\n";
    }

    SessionRunner run;
    int k = 0;
    EditorGrid grid;
};

TEST_F(WaveEditor, HoldingTheButtonFromTheLeftEdgeDrawsTheWholeGridIn499Steps) {
    script("key f\n" + click(BOX_Y) + "down " + at(grid.xl, 150) + "\nwait 25000\nup " + at(grid.xl, 150) +
           "\n" + click(BOX_O) + click(BOX_E));
    const SimulationState& s = run.state();
    EXPECT_EQ(s.editor.open, 0);
    EXPECT_EQ(s.editor.drawn_length, 499);
    EXPECT_EQ(s.profiles.profile_period[k], 499 / 25.0);
    EXPECT_EQ(s.profiles.partner_index[k], ZERO_PROFILE_SLOT);
    EXPECT_EQ(s.profiles.profile_table[k], tabulated_profile);
    EXPECT_EQ(s.selection.profile_y_forward, k);  // the current wave again
    // A horizontal line 46 px above the zero line: 46 / (25 * amplitude factor).
    const std::vector<double> t = samples(k);
    ASSERT_EQ(t.size(), 500u);
    for (double v : t) ASSERT_EQ(v, 46.0 / (25 * s.amplitudes.y_mode_factor));
    // Finished with the star on the new wave.
    EXPECT_EQ(s.panel.marked_wave, k);
    EXPECT_TRUE(s.panel.marked_wave_built);
    EXPECT_EQ(s.editor.last_built_wave, k);
}

TEST_F(WaveEditor, ClicksTakeAPointAtTheLeftEdgeThenAStraightSegmentToTheLastColumn) {
    const Printed p(script("key f\n" + click(BOX_Y) + "click " + at(grid.xl + 40, 200) +
                           "\nwait 500\nclick " + at(700, 250) + "\nwait 500\ndump editor_first_box\n" +
                           print_samples(k) + click(BOX_O) + click(BOX_E)));
    const SimulationState& s = run.state();
    // The segment reached column 649, the last one: 500 steps, a period of 20.
    EXPECT_EQ(s.editor.drawn_length, 500);
    EXPECT_EQ(s.profiles.profile_period[k], 20.0);
    EXPECT_EQ(p.number("editor_first_box"), BOX_S);  // the tools were offered
    EXPECT_EQ(s.editor.open, 0);
    const std::vector<double> t = p.table(0);
    ASSERT_EQ(t.size(), 501u);
    const double f = 25 * s.amplitudes.y_mode_factor;
    EXPECT_EQ(t[0], (196 - 200) / f);  // the first point, whatever the mouse's x
    EXPECT_EQ(t[500], t[0]);
    EXPECT_EQ(t[1], (196 - 250) / f);  // the segment ends exactly at the mouse
    // Point j of the segment lies on the straight line from 200 to 250.
    for (int j : {1, 100, 250, 498}) EXPECT_NEAR(t[500 - j], (196 - (200 + j * 50.0 / 499)) / f, 1e-9) << j;
}

TEST_F(WaveEditor, AKeyOrARightClickEndsTheTransverseDrawingEarly) {
    double lengths[2] = {};
    const char* endings[2] = {"key q\n", "rclick 10 10\n"};
    for (int i = 0; i < 2; ++i) {
        SetUp();
        const Printed p(script("key f\n" + click(BOX_Y) + "down " + at(grid.xl, 180) + "\nwait 1000\n" +
                               endings[i] + "dump drawn_length\ndump editor_first_box\nup 0 0\n" +
                               click(BOX_O) + click(BOX_E)));
        const SimulationState& s = run.state();
        lengths[i] = p.number("drawn_length");
        EXPECT_GT(s.editor.drawn_length, 5) << endings[i];
        EXPECT_LT(s.editor.drawn_length, 30) << endings[i];
        EXPECT_EQ(s.editor.drawn_length, lengths[i]) << endings[i];
        EXPECT_EQ(s.profiles.profile_period[k], s.editor.drawn_length / 25.0) << endings[i];
        EXPECT_EQ(p.number("editor_first_box"), BOX_S) << endings[i];
        EXPECT_EQ(s.editor.open, 0) << endings[i];
    }
    EXPECT_EQ(lengths[0], lengths[1]);
}

TEST_F(WaveEditor, TheLongitudinalDrawingRunsToTheSameLengthAndCannotEndEarly) {
    const Printed p(script(short_drawing() + click(BOX_O) + click(BOX_X) + "key q\nrclick 0 0\nclick " +
                           at(grid.xl, 210) + "\nwait 500\ndump editor_drawing\nclick " + at(700, 160) +
                           "\nwait 500\ndump editor_drawing\n" + print_samples(k + 24) + click(BOX_O)));
    const SimulationState& s = run.state();
    const int n = s.editor.drawn_length;
    ASSERT_EQ(n, 31);
    EXPECT_EQ(p.number("editor_drawing", 0), 2);  // neither the key nor the right click ended it
    EXPECT_EQ(p.number("editor_drawing", 1), 0);
    const std::vector<double> x = p.table(0);
    ASSERT_EQ(x.size(), static_cast<size_t>(n) + 1);
    EXPECT_EQ(x[n], x[0]);
    EXPECT_EQ(x[1], (196 - 160) / (25 * s.amplitudes.x_mode_factor));
    EXPECT_EQ(s.profiles.partner_index[k], TABULATED_PARTNER_SLOT);
    // o with both waves ended the run.
    EXPECT_EQ(s.editor.open, 0);
    EXPECT_EQ(s.panel.marked_wave, k);
    EXPECT_EQ(s.selection.profile_x_forward, TABULATED_PARTNER_SLOT);
}

TEST_F(WaveEditor, SmoothingKeepsTheEndsAndCancelBringsTheDrawingBack) {
    std::string rotations;
    for (int i = 0; i < 31; ++i) rotations += click(BOX_RIGHT);
    const Printed p(script(short_drawing() + print_samples(k) + click(BOX_S) + click(BOX_S) + click(BOX_S) +
                           "dump y_smoothing_count\n" + print_samples(k) + click(BOX_C) +
                           "dump y_smoothing_count\n" + print_samples(k) + click(BOX_RIGHT) +
                           print_samples(k) + click(BOX_LEFT) + print_samples(k) + rotations +
                           print_samples(k) + click(BOX_O) + click(BOX_E)));
    ASSERT_EQ(run.state().editor.drawn_length, 31);
    const std::vector<double> drawn = p.table(0), smooth = p.table(1);
    ASSERT_EQ(smooth.size(), drawn.size());
    EXPECT_EQ(p.number("y_smoothing_count", 0), 3);
    EXPECT_EQ(smooth.front(), drawn.front());
    EXPECT_EQ(smooth.back(), drawn.back());
    EXPECT_NE(smooth, drawn);
    // Cancel: the samples as drawn, and the count 0.
    EXPECT_EQ(p.table(2), drawn);
    EXPECT_EQ(p.number("y_smoothing_count", 1), 0);
    // One rotation each way, then n to the right, give the drawing back.
    EXPECT_NE(p.table(3), drawn);
    EXPECT_EQ(p.table(4), drawn);
    EXPECT_EQ(p.table(5), drawn);
    EXPECT_EQ(run.state().editor.open, 0);
}

TEST_F(WaveEditor, HoldingTheSmoothingBoxRepeatsItAsOnTheMainPanel) {
    const Printed p(script(short_drawing() + "down " + centre(BOX_S) + "\nwait 1000\nup " + centre(BOX_S) +
                           "\ndump y_smoothing_count\n" + click(BOX_O) + click(BOX_E)));
    // One at the press, then after 500 ms one every 25 ms.
    EXPECT_GE(p.number("y_smoothing_count"), 15);
    EXPECT_LE(p.number("y_smoothing_count"), 22);
}

TEST_F(WaveEditor, ExitFirstAndTypedKeysChangeNothing) {
    const std::string before = script("dump\n");
    script("key f\nkey Up\nkey Up\nkey 5\nkey i\n" + click(BOX_E));
    const SimulationState& s = run.state();
    EXPECT_EQ(s.editor.open, 0);
    const std::string after = script("dump\n");
    // Every per-slot field, the wave, the speeds and the editor's own fields as they were.
    std::istringstream a(before), b(after);
    for (std::string la, lb; std::getline(a, la) && std::getline(b, lb);) {
        const std::string name = la.substr(0, la.find('='));
        if (la.find('[') != std::string::npos || name == "speed_s1" || name == "selected_wave" ||
            name == "drawn_length" || name == "marked_wave" || name == "last_built_wave") {
            EXPECT_EQ(la, lb);
        }
    }
}

TEST_F(WaveEditor, EndingBeforeTheFirstPointGoesBackToTheStartWithNothingLost) {
    const Printed p(script("key f\n" + click(BOX_Y) +
                           "key q\ndump editor_open\ndump editor_first_box\ndump " +
                           slot_field("built_slot_flags") + "\n" + click(BOX_E)));
    const SimulationState& s = run.state();
    EXPECT_EQ(p.number("editor_open"), 1);
    EXPECT_EQ(p.number("editor_first_box"), BOX_E);  // the start commands again
    EXPECT_EQ(p.number(slot_field("built_slot_flags")), 0);
    EXPECT_EQ(s.editor.open, 0);
    EXPECT_TRUE(is_builtin_profile(s, k));
    EXPECT_GT(s.profiles.profile_period[k], 0.0);
}

TEST_F(WaveEditor, TheCloseBoxEndsTheProgramFromADrawingWithTheSlotAsItWas) {
    script("key f\n" + click(BOX_Y) + "down " + at(grid.xl, 150) + "\nwait 2000\nclose\n");
    EXPECT_TRUE(run.ended());
    EXPECT_EQ(run.exit_status(), 0);
    EXPECT_EQ(run.state().profiles.built_slot_flags[k], 0);
    EXPECT_TRUE(is_builtin_profile(run.state(), k));
}

TEST_F(WaveEditor, PickUpOfABuiltInWaveAndOfTheLastBuiltOne) {
    // The star on wave a (slot 10, with a longitudinal companion), then slot 5 takes both parts.
    script("key a\nrclick " + centre(10) + "\nkey 5\nkey f\n" + click(BOX_PP) + click(BOX_O));
    const SimulationState& s = run.state();
    const int n = static_cast<int>(std::trunc(25 * s.profiles.builtin_profile_period[10]));
    EXPECT_EQ(s.editor.open, 0);
    EXPECT_EQ(s.editor.drawn_length, n);
    EXPECT_EQ(s.profiles.profile_period[5], n / 25.0);
    EXPECT_EQ(s.profiles.partner_index[5], TABULATED_PARTNER_SLOT);
    const std::vector<double> y = samples(5);
    ASSERT_EQ(y.size(), static_cast<size_t>(n) + 2);
    EXPECT_EQ(y[7], s.profiles.builtin_profile_table[10](s, 7 / 25.0));
    EXPECT_EQ(s.panel.marked_wave, 5);
    EXPECT_TRUE(s.panel.marked_wave_built);
    // Slot 8 takes the transverse part of the wave slot 5 just got.
    script("key 8\nkey f\n" + click(BOX_P) + click(BOX_O) + click(BOX_E));
    EXPECT_EQ(s.panel.marked_wave, 8);
    EXPECT_EQ(s.profiles.partner_index[8], ZERO_PROFILE_SLOT);
    EXPECT_EQ(s.profiles.profile_period[8], s.profiles.profile_period[5]);
    const std::vector<double> copied = samples(8);
    ASSERT_EQ(copied.size(), static_cast<size_t>(n) + 1);
    EXPECT_EQ(std::vector<double>(y.begin(), y.begin() + n + 1), copied);
}

TEST_F(WaveEditor, TheCopiedLongitudinalWaveAndTheNewWaveIsAnimatedInEveryShow) {
    script("frames 2\n");
    const std::vector<uint8_t> builtin_line = run.headless().picture();
    script(short_drawing() + click(BOX_O) + click(BOX_D) + click(BOX_O) + "frames 2\n");
    const SimulationState& s = run.state();
    EXPECT_EQ(s.editor.open, 0);
    EXPECT_EQ(samples(k + 24), samples(k));  // 25 px a unit both ways
    EXPECT_NE(run.headless().picture(), builtin_line);
    // The next show, a space show, draws it too, without a fault.
    script("key L\nframes 3\n");
    EXPECT_EQ(s.selection.show_type, 2);
    EXPECT_EQ(s.selection.profile_y_forward, k);
}

// Every box of the editor shows its letter, and that key does what a click on
// the box does while the box is offered: a whole run by keys builds the same
// wave, with the same samples, state and picture, as the same run by clicks.
TEST_F(WaveEditor, TheKeysTheBoxesShowDoWhatTheirClicksDo) {
    const std::string drawing = "click " + at(grid.xl, 180) + "\nwait 500\nclick " + at(grid.xl + 30, 230) +
                                "\nwait 500\nrclick 0 0\n";
    const std::string by_clicks = "key f\n" + click(BOX_Y) + drawing + click(BOX_S) + click(BOX_S) +
                                  click(BOX_RIGHT) + click(BOX_C) + click(BOX_S) + click(BOX_O) +
                                  click(BOX_D) + click(BOX_LEFT) + click(BOX_O) + "frames 2\n" +
                                  print_samples(k) + print_samples(k + 24) + "dump\n";
    const std::string by_keys = "key f\nkey y\n" + drawing +
                                "key s\nkey s\nkey Right\nkey c\nkey s\nkey o\nkey d\nkey Left\nkey o\n"
                                "frames 2\n" +
                                print_samples(k) + print_samples(k + 24) + "dump\n";
    const std::string clicked = script(by_clicks);
    const std::vector<uint8_t> clicked_picture = run.headless().picture();
    ASSERT_EQ(run.state().editor.open, 0);
    SessionRunner keyed;
    ASSERT_TRUE(keyed.ok());
    std::istringstream in("key SPACE\nframes 400\n" + by_keys);
    std::ostringstream out, err;
    ASSERT_TRUE(keyed.run_script(in, out, err)) << err.str();
    EXPECT_EQ(keyed.state().editor.open, 0);
    EXPECT_EQ(keyed.state().editor.drawn_length, 31);
    EXPECT_EQ(keyed.state().profiles.partner_index[k], TABULATED_PARTNER_SLOT);
    // The runs differ only in the last press of the mouse, which the keys never made.
    auto without_press = [](const std::string& dump) {
        std::istringstream lines(dump);
        std::string kept;
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("press_time_us=", 0) != 0) kept += line + "\n";
        return kept;
    };
    EXPECT_TRUE(without_press(out.str()) == without_press(clicked));
    EXPECT_TRUE(keyed.headless().picture() == clicked_picture);
}

// A key whose box is not offered in the stage does nothing, as a click there does.
TEST_F(WaveEditor, AKeyOfABoxNotOfferedDoesNothing) {
    struct Case {
        const char* name;
        std::string before;  // opens the editor and brings it to its stage
        const char* key;
        const char* field;
    };
    const Case cases[] = {
        {"smoothing before anything is drawn", "key f\n", "s", "y_smoothing_count"},
        {"o before anything is drawn", "key f\n", "o", "editor_open"},
        {"y in the tools", short_drawing(), "y", "editor_drawing"},
        {"e in the tools", short_drawing(), "e", "editor_open"},
    };
    for (const Case& c : cases) {
        SetUp();
        const Printed p(script(c.before + "dump " + c.field + "\nkey " + c.key + "\ndump " + c.field +
                               "\ndump editor_open\nkey ESC\n"));
        EXPECT_EQ(p.number(c.field, 1), p.number(c.field, 0)) << c.name;
        EXPECT_EQ(p.number("editor_open", c.field == std::string("editor_open") ? 2 : 0), 1) << c.name;
        EXPECT_EQ(run.state().editor.open, 0) << c.name;
    }
}

// The drawing's prompt stands over the grid while the pen draws and goes when the
// drawing ends, by the right click or the key that ends it.
TEST_F(WaveEditor, TheDrawingPromptIsErasedWhenTheDrawingEnds) {
    const SimulationState& s = run.state();
    TempFolder tmp;
    ASSERT_FALSE(tmp.path().empty());
    // Pixels of the prompt's row (the top 8) that are not the background, in a raw picture.
    auto prompt_row_inked = [&](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::string magic, palette_line, size_line, max_line;
        std::getline(in, magic);
        std::getline(in, palette_line);
        std::getline(in, size_line);
        std::getline(in, max_line);
        const int w = std::atoi(size_line.c_str());
        std::vector<char> row(static_cast<size_t>(w) * 8);
        in.read(row.data(), static_cast<std::streamsize>(row.size()));
        int inked = 0;
        for (int i = 0; i < w * 8; ++i)
            inked += (i % w) < s.area.anim_width && row[i] != s.colours.background ? 1 : 0;
        return inked;
    };
    for (const char* ending : {"rclick 0 0", "key q"}) {
        SetUp();
        script("key f\n" + click(BOX_Y) + "click " + at(grid.xl, 180) + "\nwait 500\nclick " +
               at(grid.xl + 30, 230) + "\nwait 100\ndump editor_drawing\nraw " + (tmp / "drawing.pgm") +
               "\n" + ending + "\ndump editor_drawing\nraw " + (tmp / "drawn.pgm") + "\nkey ESC\n");
        EXPECT_GT(prompt_row_inked(tmp / "drawing.pgm"), 100) << "the prompt while drawing";
        EXPECT_EQ(prompt_row_inked(tmp / "drawn.pgm"), 0) << "the prompt after " << ending;
        std::filesystem::remove(tmp / "drawing.pgm");
        std::filesystem::remove(tmp / "drawn.pgm");
    }
}

// ESC in every stage of a run: the editor is left at once, as its Exit box
// leaves it (a finished transverse wave stays, with the star; a drawing in
// progress ends as a key ends it, or, longitudinal, is dropped), and the key
// never reaches the exit prompt: the program runs on.
enum class Stage { START, DRAWING_NO_POINT, DRAWING, TOOLS, SECOND_CHOICE, DRAWING_LONGITUDINAL, TOOLS_BOTH };

struct EscCase {
    const char* name;
    Stage stage;
    bool kept;    // the slot has a built wave, marked with the star
    int partner;  // its longitudinal companion, when kept
};

// Failures name the case, not its bytes.
void PrintTo(const EscCase& c, std::ostream* os) { *os << c.name; }

class WaveEditorEsc : public WaveEditor, public ::testing::WithParamInterface<EscCase> {
  protected:
    std::string lines_to(Stage stage) {
        const std::string drawing_begun = "key f\n" + click(BOX_Y);
        const std::string second_choice = short_drawing() + click(BOX_O);
        switch (stage) {
            case Stage::START: return "key f\n";
            case Stage::DRAWING_NO_POINT: return drawing_begun;
            case Stage::DRAWING: return drawing_begun + "down " + at(grid.xl, 180) + "\nwait 1000\n";
            case Stage::TOOLS: return short_drawing();
            case Stage::SECOND_CHOICE: return second_choice;
            case Stage::DRAWING_LONGITUDINAL:
                return second_choice + click(BOX_X) + "click " + at(grid.xl, 210) + "\nwait 500\n";
            case Stage::TOOLS_BOTH: return second_choice + click(BOX_D);
        }
        return "";
    }
};

TEST_P(WaveEditorEsc, LeavesTheEditorAsItsExitBoxDoes) {
    const EscCase& c = GetParam();
    const int marked_before = run.state().panel.marked_wave;
    // The wait: a tracing's first poll only reads where the mouse is.
    const Printed p(script(lines_to(c.stage) +
                           "wait 50\ndump editor_open\nkey ESC\nup 0 0\nframes 3\ndump current_key\n"));
    const SimulationState& s = run.state();
    EXPECT_EQ(p.number("editor_open"), 1) << "the stage was reached inside the editor";
    EXPECT_EQ(s.editor.open, 0);
    EXPECT_EQ(s.editor.drawing, 0);
    EXPECT_FALSE(run.ended());
    EXPECT_NE(p.number("current_key"), KEY_ESC) << "the exit prompt took the key";
    if (c.kept) {
        EXPECT_EQ(s.profiles.built_slot_flags[k], 1);
        EXPECT_GT(s.editor.drawn_length, 5);
        EXPECT_EQ(s.profiles.profile_table[k], tabulated_profile);
        EXPECT_EQ(s.profiles.partner_index[k], c.partner);
        EXPECT_EQ(s.panel.marked_wave, k);
        EXPECT_TRUE(s.panel.marked_wave_built);
    } else {
        EXPECT_EQ(s.profiles.built_slot_flags[k], 0);
        EXPECT_TRUE(is_builtin_profile(s, k));
        EXPECT_EQ(s.panel.marked_wave, marked_before);
    }
    // The control panel's limits again, not the editor's rectangle.
    script("click " + centre(BOX_O) + "\nframes 1\n");
    EXPECT_EQ(run.state().editor.open, 0);
}

INSTANTIATE_TEST_SUITE_P(
    EveryStage, WaveEditorEsc,
    ::testing::Values(EscCase{"Start", Stage::START, false, 0},
                      EscCase{"DrawingBeforeItsFirstPoint", Stage::DRAWING_NO_POINT, false, 0},
                      EscCase{"Drawing", Stage::DRAWING, true, ZERO_PROFILE_SLOT},
                      EscCase{"Tools", Stage::TOOLS, true, ZERO_PROFILE_SLOT},
                      EscCase{"SecondChoice", Stage::SECOND_CHOICE, true, ZERO_PROFILE_SLOT},
                      EscCase{"LongitudinalDrawing", Stage::DRAWING_LONGITUDINAL, true, ZERO_PROFILE_SLOT},
                      EscCase{"ToolsWithBothWaves", Stage::TOOLS_BOTH, true, TABULATED_PARTNER_SLOT}),
    [](const ::testing::TestParamInfo<EscCase>& info) { return std::string(info.param.name); });

}  // namespace
