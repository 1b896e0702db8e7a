// Every translation of every catalog fits where the program's own text stands,
// in the same font, in every graphics mode; and every character of every
// catalog is one the PC fonts have. A failure names the entry, the language,
// the mode and the overflow in pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "editor/editor_grid.h"
#include "gfx/cp437.h"
#include "language/catalog.h"
#include "language/language.h"
#include "platform/cp437.h"
#include "screen/box_layout.h"
#include "screen/distance_captions.h"
#include "screen/exit_prompt_text.h"
#include "screen/graphics_mode.h"
#include "screen/help_text.h"
#include "screen/panel_fonts.h"
#include "screen/title_panel.h"
#include "screen_fixture.h"
#include "state/moving_system.h"

namespace {

constexpr int CELL = PANEL_CELL_WIDTH;          // every panel font, 8x16 and 8x8, is 8 wide
constexpr int EXIT_CELL = BIG_FONT_CELL_WIDTH;  // the exit prompt's big font
constexpr int DISTANCE_CAPTION_CELLS = 20;      // the 35 blanks that erase it, less the value's 15

int cells(const char* utf8) { return static_cast<int>(utf8_to_cp437(translate(utf8)).size()); }

class CatalogFit : public ScreenTest {
  protected:
    void TearDown() override {
        ScreenTest::TearDown();
        set_language(0);
        // How close each language comes to its places, for the record.
        for (const auto& [language, t] : tightest_)
            std::printf("tightest in %s: %.0f%% of its place: %s\n",
                        language ? language_code(language) : "fr", 100.0 * t.share, t.text.c_str());
    }
    struct Tightest {
        double share = 0.0;
        std::string text;
    };
    std::map<int, Tightest> tightest_;
    std::set<std::string> covered_;  // the program's own texts checked so far
    // One text in one place: `width` pixels drawn from `x`, where `room_end` is free.
    void fits(const char* entry, int mode, int x, int width, int room_end) {
        covered_.insert(entry);
        const int overflow = x + width - room_end;
        const double share = room_end > x ? double(width) / double(room_end - x) : 0.0;
        Tightest& t = tightest_[language_index()];
        if (share > t.share)
            t = {share, std::string(translate(entry)) + " (mode " + std::to_string(mode) + ")"};
        EXPECT_LE(overflow, 0) << "\"" << entry << "\" in " << language_code(language_index()) << " ("
                               << translate(entry) << "), mode " << mode << ": " << overflow
                               << " pixels too long";
    }
};

TEST_F(CatalogFit, EveryTranslationFitsItsPlaceInEveryMode) {
    for (int language = 0; language < language_count(); ++language) {
        for (int mode = 0; mode < GRAPHICS_MODE_COUNT; ++mode) {
            set_language(language);
            const SimulationState& s = panel(mode);
            const int width = MODE_TABLE[mode].width;
            // The line under the animation, left of the distance captions (mode 0 has none).
            const auto credit = credit_line_texts();
            if (mode == 0)
                fits(credit[0], mode, 0, CELL * cells(credit[0]), width);
            else
                fits(credit[1], mode, 0, CELL * cells(credit[1]), s.screen.dist_caption[SYSTEM_S1].x);
            // The exit prompt, centred on the animation.
            fits("Exit ? (y/n)", mode, 0, EXIT_CELL * static_cast<int>(exit_prompt_text().size()),
                 s.area.anim_width);
            if (mode > 0) {
                for (const char* caption : distance_caption_texts())
                    fits(caption, mode, 0, CELL * cells(caption), CELL * DISTANCE_CAPTION_CELLS);
                // Group captions are strips of eight cells.
                for (const char* caption : {"pause", "move"})
                    fits(caption, mode, 0, CELL * cells(caption), CELL * GROUP_CAPTION_CELLS);
                // The editor's labels: right of their key, up to the next key on
                // their row or the panel's edge (and within a label's 19 bytes);
                // the smoothing count takes four cells after its label.
                const Box& g = s.panel.box_table[EDITOR_GROUP_BOX];
                for (int j = 0; j < BOX_LABEL_COUNT; ++j) {
                    const BoxLabel& label = g.labels[j];
                    const int len = static_cast<int>(std::string_view(label.text).size());
                    int x = label.x;
                    if (j == EDITOR_SMOOTHING_LABEL) x -= CELL * len;  // the layout moved it past its text
                    int end = g.w - 1;
                    for (int b = FIRST_EDITOR_KEY_BOX; b <= LAST_EDITOR_KEY_BOX; ++b) {
                        const Box& k = s.panel.box_table[b];
                        if (k.x > x && k.y < label.y + PANEL_CELL_HEIGHT && k.y + k.h > label.y)
                            end = std::min(end, k.x);
                    }
                    const char* entry = editor_label_text(j);
                    const int extra = j == EDITOR_SMOOTHING_LABEL ? 4 * CELL : 0;
                    fits(entry, mode, x, CELL * len + extra, end);
                }
                // Over the grid: both prompts from where the first stands centred,
                // the status line after its lead.
                const int first = CELL * static_cast<int>(editor_prompt(EditorPrompt::TRANSVERSE).size());
                const int x = (s.area.anim_width - first) / 2;
                const auto prompts = editor_prompt_texts();
                fits(prompts[0], mode, x, first, s.area.anim_width);
                fits(prompts[1], mode, x, CELL * cells(prompts[1]), s.area.anim_width);
                fits(prompts[0], mode, 0, -x, 0);  // not left of the screen either
                // The status line: its lead, then either pattern with numbers of
                // four characters, padded to its cells.
                const EditorGrid grid = editor_grid(s);
                fits(prompts[2], mode, grid.xl, CELL * cells(prompts[2]), s.area.anim_width);
                for (const char* status : editor_status_texts()) {
                    const int n = static_cast<int>(
                        utf8_to_cp437(fill_in(translate(status), {"-999", "-999", "-999", "-999"})).size());
                    fits(status, mode, grid.xl, CELL * (cells(prompts[2]) + std::max(n, EDITOR_STATUS_CELLS)),
                         s.area.anim_width);
                }
            }
            if (mode >= 2) {
                // The help window spans the grid up to the components group's right edge.
                const Box& b20 = s.panel.box_table[COMPONENTS_GROUP_BOX];
                for (const char* line : HELP_LINES) fits(line, mode, 0, CELL * cells(line), b20.x + b20.w);
                fits(DEMO_BANNERS[mode == 3 ? 1 : 0], mode, 0, CELL * cells(DEMO_BANNERS[mode == 3 ? 1 : 0]),
                     b20.x + b20.w);
            }
            if (mode >= 3) {
                const Box& b19 = s.panel.box_table[MODES_GROUP_BOX];
                // The captions run to the screen's edge, or as far as the widest
                // of the program's own does where that runs past it (mode 4).
                const char* const* first_caption = &SHOW_CAPTIONS[0][0];
                const char* const* end_caption = first_caption + SHOW_COUNT * SHOW_CAPTION_LINES;
                const int caption_x = b19.x + b19.w + 2;
                int caption_end = width;
                for (const char* const* show = first_caption; show != end_caption; ++show)
                    caption_end = std::max(caption_end,
                                           caption_x + CELL * static_cast<int>(utf8_to_cp437(*show).size()));
                for (const char* const* show = first_caption; show != end_caption; ++show)
                    fits(*show, mode, caption_x, CELL * cells(*show), caption_end);
                for (const char* title : title_panel_texts())
                    fits(title, mode, 5, CELL * cells(title), static_cast<int>(s.panel.title_width) - 1);
            }
        }
    }

    // And every text of the screen's, the editor's and the commands' tables
    // that a catalog translates is one of those checked: a new text drawn on
    // the screen needs its place here.
    const std::string_view drawn_in[] = {"src/screen/", "src/editor/", "src/commands/"};
    for (int c = 0; c < CATALOG_COUNT; ++c) {
        for (size_t k = 0; k < CATALOGS[c].count; ++k) {
            const CatalogEntry& e = CATALOGS[c].entries[k];
            const std::string_view key = e.key, sources = e.sources;
            if (key.find('\4') != std::string_view::npos) continue;  // a key's letter, not a text
            bool drawn = false;
            for (std::string_view folder : drawn_in)
                drawn = drawn || sources.find(folder) != std::string_view::npos;
            if (!drawn) continue;
            EXPECT_TRUE(covered_.count(std::string(key)))
                << "\"" << key << "\" (" << sources << ") has no place in this test";
        }
    }
}

TEST(CatalogCharacters, EveryCharacterIsInThePcFonts) {
    for (int c = 0; c < CATALOG_COUNT; ++c) {
        for (size_t k = 0; k < CATALOGS[c].count; ++k) {
            const std::string_view text = CATALOGS[c].entries[k].translation;
            std::size_t pos = 0;
            while (pos < text.size()) {
                char32_t cp = 0;
                const bool valid = platform::decode_utf8(text, pos, cp);
                EXPECT_TRUE(valid && (cp == U'\n' || unicode_to_cp437(cp) >= 0))
                    << CATALOGS[c].code << ": U+" << std::hex << static_cast<unsigned>(cp) << " in \"" << text
                    << "\"";
            }
        }
    }
}

}  // namespace
