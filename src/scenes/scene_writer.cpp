// Writing a scene file: the header, then every settable name with a short
// comment where its meaning is not plain from the name.
#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "scenes/scene.h"
#include "scenes/scene_fields.h"
#include "scenes/scene_numbers.h"
#include "wave/profiles.h"

namespace {

// write_scene_changes splits the text at newlines with no check for a missing one, so each line,
// this one included, must end with '\n'.
void add(std::string& out, const char* name, const std::string& value) {
    out += name;
    out += " = ";
    out += value;
    out += '\n';
}

// The name of the colour a field holds; white when no screen colour matches
// (a state that never had a screen).
const char* colour_name(const SimulationState& s, GrColor c) {
    // The first match wins: when two names hold the same colour value, the earlier table entry is
    // the one written.
    for (int i = 0; i < SCENE_COLOUR_NAME_COUNT; ++i)
        if (SCENE_COLOUR_NAMES[i].colour(s) == c) return SCENE_COLOUR_NAMES[i].name;
    return SCENE_COLOUR_NAMES[0].name;
}

}  // namespace

// Works on text: it writes the scene and a baseline in full and keeps the lines of the first that
// the second lacks. A difference too small to show in the written number is therefore no change.
std::string write_scene_changes(const SimulationState& state, const SimulationState& start) {
    const std::string full = write_scene(state, start);
    // The start as this screen would show it: its colours are the screen's cells.
    SimulationState baseline = start;
    // colour_name finds a name by comparing values with the state's own cells, so the baseline
    // needs the same cells as the scene before its colours can get the same names.
    for (int c = 0; c < SCENE_COLOUR_NAME_COUNT; ++c)
        SCENE_COLOUR_NAMES[c].colour(baseline) = SCENE_COLOUR_NAMES[c].colour(state);
    baseline.colours.background = state.colours.dark_blue;
    baseline.colours.fg = baseline.colours.moving = state.colours.white2;
    baseline.colours.saved_fg = baseline.colours.saved_moving = state.colours.white2;
    // The baseline still has the amplitudes of start, so this text holds no amplitude lines and
    // those in the full text count as new.
    const std::string plain = write_scene(baseline, start);
    // The start's lines; a line of the scene found among them says nothing new.
    std::vector<std::string_view> start_lines;
    for (size_t at = 0; at < plain.size();) {
        const size_t end = plain.find('\n', at);
        // The views point into plain, which must stay alive and unchanged until the last
        // comparison below.
        start_lines.emplace_back(std::string_view(plain).substr(at, end - at));
        at = end + 1;
    }
    std::string out;
    bool header = true;
    for (size_t at = 0; at < full.size();) {
        const size_t end = full.find('\n', at);
        const std::string_view line = std::string_view(full).substr(at, end - at);
        at = end + 1;
        // The whole line is compared, name included, and its position does not matter, so extra
        // lines for built waves in one text cannot put the two out of step.
        const bool same = std::find(start_lines.begin(), start_lines.end(), line) != start_lines.end();
        // The first line is the same in both texts but is kept, as it names the format and
        // version; other comment lines are dropped.
        if (header || (!line.starts_with('#') && !same)) {
            out += line;
            out += '\n';
        }
        header = false;
    }
    return out;
}

// Only the amplitudes are compared with start; the other settings are written whatever their
// value.
std::string write_scene(const SimulationState& s, const SimulationState& start) {
    std::string out = std::string(SCENE_FORMAT_NAME) + " " + std::to_string(SCENE_FORMAT_VERSION) + "\n";
    out += "# A KELPRA scene: open it with kelpra FILE, or drop it on the window.\n";
    for (int i = 0; i < SCENE_FIELD_COUNT; ++i) {
        const SceneField& f = SCENE_FIELDS[i];
        // The kind decides which accessor of the field is called, so a table entry must supply the
        // one that matches its kind.
        switch (f.kind) {
            case SceneFieldKind::INT: add(out, f.name, std::to_string(f.i(s))); break;
            case SceneFieldKind::DOUBLE: add(out, f.name, format_scene_double(f.d(s))); break;
            case SceneFieldKind::BOOL: add(out, f.name, f.b(s) ? "1" : "0"); break;
        }
    }
    add(out, "frozen", s.timing.step == 0.0 ? "1" : "0");
    for (int k = 0; k < 2; ++k) {
        char comment[80];
        // The speed is given as a fraction of the wave speed: 0.5 against a wave speed of 2 reads
        // 0.25 c. With %.6g the line stays well within the 80 characters.
        std::snprintf(comment, sizeof comment, "# S%d moves at %.6g c\n", k + 1,
                      SCENE_SPEED_FIELDS[k](s) / s.motion.wave_speed);
        out += comment;
        for (int i = 0; i < SCENE_MOTION_FIELD_COUNT; ++i) {
            const SceneMotionField& f = SCENE_MOTION_FIELDS[i];
            // The table is scanned once per system, so the fields of each follow their own speed
            // comment whatever the table's order.
            if (f.system == k) add(out, f.name, format_scene_double(f.d(s)));
        }
    }
    for (int k = 0; k < SCENE_COLOUR_FIELDS; ++k)
        add(out, SCENE_COLOUR_MEMBER_NAMES[k], colour_name(s, SCENE_COLOUR_MEMBERS[k](s)));
    std::string list;
    // The second test keeps the read inside MAX_CLOCKS if count is larger. With no clocks the name
    // is written with an empty value.
    for (int i = 0; i < s.clocks.count && i < MAX_CLOCKS; ++i)
        list += (i ? " " : "") + format_scene_double(s.clocks.positions[i]);
    add(out, "clocks", list);
    list.clear();
    for (int i = 0; i < SHOW_COUNT; ++i)
        list += (i ? " " : "") + format_scene_double(s.area.scroll_x_per_show[i]);
    add(out, "scroll_x_per_show", list);
    out += "# The half-periods each wave keeps, waves 0 to 23\n";
    list.clear();
    for (int i = 0; i < SELECTABLE_PROFILES; ++i)
        list += (i ? " " : "") + std::to_string(s.profiles.profile_half_periods[i]);
    add(out, "profile_half_periods", list);
    for (int k = 0; k < SELECTABLE_PROFILES; ++k) {
        // A slot without the built flag, or with fewer than two samples, leaves no lines at all.
        if (!s.profiles.built_slot_flags[k] || s.profiles.built_samples[k].size() < 2) continue;
        const std::string slot = "[" + std::to_string(k) + "]";
        out += "# Wave " + std::to_string(k) +
               " built with the editor: period, companion, shown, half-periods built and own\n";
        const int partner = s.profiles.built_partner_index[k];
        // The five values follow the order in the comment line above them. The third is 1 when the
        // built content is the one shown, 0 when the built-in one is.
        add(out, ("built_wave" + slot).c_str(),
            format_scene_double(s.profiles.built_profile_period[k]) + " " + std::to_string(partner) + " " +
                (is_builtin_profile(s, k) ? "0" : "1") + " " +
                std::to_string(s.profiles.built_half_periods[k]) + " " +
                std::to_string(s.profiles.builtin_half_periods[k]));
        auto samples = [](const std::vector<double>& table) {
            std::string list;
            for (size_t i = 0; i < table.size() && i < static_cast<size_t>(SCENE_MAX_BUILT_SAMPLES); ++i)
                list += (i ? " " : "") + format_scene_double(table[i]);
            return list;
        };
        add(out, ("built_samples_y" + slot).c_str(), samples(s.profiles.built_samples[k]));
        // The x samples exist only for a tabulated companion and lie SELECTABLE_PROFILES slots
        // above the y samples: with 24 profiles, those of wave 3 are in slot 27.
        if (partner == TABULATED_PARTNER_SLOT)
            add(out, ("built_samples_x" + slot).c_str(),
                samples(s.profiles.built_samples[k + SELECTABLE_PROFILES]));
    }
    out += "# Amplitudes changed from their start values: name[show][wave]\n";
    for (int t = 0; t < SCENE_AMPLITUDE_FIELD_COUNT; ++t) {
        const SceneAmplitudeField& f = SCENE_AMPLITUDE_FIELDS[t];
        for (int show = 0; show < SHOW_COUNT; ++show) {
            for (int wave = 0; wave < SELECTABLE_PROFILES; ++wave) {
                const double v = (s.amplitudes.*(f.table))[show][wave];
                // The comparison is exact, so even the smallest change from start is written, as
                // name[2][5] for show 2, wave 5.
                if (v == (start.amplitudes.*(f.table))[show][wave]) continue;
                const std::string name =
                    std::string(f.name) + "[" + std::to_string(show) + "][" + std::to_string(wave) + "]";
                add(out, name.c_str(), format_scene_double(v));
            }
        }
    }
    return out;
}
