// Reading a scene file: every line checked before the scene is handed back, so
// that a bad file changes nothing.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "commands/wave_commands.h"
#include "scenes/scene.h"
#include "scenes/scene_fields.h"
#include "scenes/scene_messages.h"
#include "scenes/scene_numbers.h"

namespace {

// Cuts blanks by moving the ends of the view, so nothing is copied and the result lives only as
// long as the text it points into. The carriage return is dropped at the end only, which lets
// files with CRLF line ends read like the others.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Splits at runs of spaces and tabs; blank input gives an empty list, so the callers check the
// size before they index it.
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    while (true) {
        s = trim(s);
        if (s.empty()) return out;
        size_t end = s.find_first_of(" \t");
        if (end == std::string_view::npos) end = s.size();
        out.push_back(s.substr(0, end));
        s.remove_prefix(end);
    }
}

// "[n]" at the front of rest, taken off; n >= 0.
bool take_index(std::string_view& rest, long long& n) {
    // Works from the front so that calls can follow each other: "[2][5]" gives 2 and leaves "[5]",
    // a second call gives 5 and leaves nothing.
    const size_t close = rest.find(']');
    if (rest.empty() || rest.front() != '[' || close == std::string_view::npos) return false;
    const std::string_view digits = rest.substr(1, close - 1);
    // parse_scene_int accepts a sign, so it is refused here; this is what keeps n from being
    // negative and lets callers test the upper bound alone.
    if (digits.empty() || digits.front() == '-' || digits.front() == '+') return false;
    if (!parse_scene_int(digits, n)) return false;
    rest.remove_prefix(close + 1);
    return true;
}

// The reader's progress: which names were seen, and the first error.
class Reader {
  public:
    // v_ is bound to *scene.values, so the scene must own its values before a Reader is made;
    // read_scene sees to that.
    Reader(Scene& scene, SceneError& error) : scene_(scene), v_(*scene.values), error_(error) {}

    bool header(std::string_view line) {
        if (line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);  // a byte-order mark
        line = trim(line);
        const std::string_view name = SCENE_FORMAT_NAME;
        // After the format name exactly one whole number of at least 1 must follow; a missing
        // number or an extra word makes the file not a scene.
        if (line.substr(0, name.size()) != name) return fail(SceneMessage::NOT_A_SCENE);
        const std::vector<std::string_view> rest = words(line.substr(name.size()));
        long long version = 0;
        if (rest.size() != 1 || !parse_scene_int(rest[0], version) || version < 1)
            return fail(SceneMessage::NOT_A_SCENE);
        // Formats from 1 up to the current one are read; a higher number gets its own message with
        // both versions.
        if (version > SCENE_FORMAT_VERSION)
            return fail(SceneMessage::NEWER_VERSION, {}, static_cast<double>(version), SCENE_FORMAT_VERSION);
        return true;
    }

    // Blank lines and lines starting with # are skipped. A # further on belongs to the value, so
    // "time = 5 # start" is refused as not a number.
    bool line(std::string_view text) {
        text = trim(text);
        if (text.empty() || text.front() == '#') return true;
        const size_t eq = text.find('=');
        if (eq == std::string_view::npos) return fail(SceneMessage::NO_EQUALS);
        // A copy, because the name is kept in seen_ for the later lines.
        const std::string name(trim(text.substr(0, eq)));
        const std::string_view value = trim(text.substr(eq + 1));
        if (name.empty()) return fail(SceneMessage::NO_EQUALS);
        // A repeated name is refused even with the same value, so the order of lines cannot decide
        // which one counts.
        for (const std::string& seen : seen_)
            if (seen == name) return fail(SceneMessage::GIVEN_TWICE, name);
        seen_.push_back(name);
        return assign(name, value);
    }

    // What only the whole file can tell.
    bool finish() {
        error_.line = 0;
        // The selected wave is the offset, 0 or 12, plus a box from 0 to 11. Wave 15 with offset
        // 12 is box 3; wave 3 with offset 12 gives -9 and is refused. apply_scene passes the same
        // difference to toggle_box.
        const int set = v_.selection.wave - v_.selection.wave_set_offset;
        if ((v_.selection.wave_set_offset != 0 && v_.selection.wave_set_offset != 12) || set < 0 || set >= 12)
            return fail(SceneMessage::WAVE_SET);
        // apply_scene shows or hides S2 only where it adds the third system, so a visible S2
        // without it could not be applied.
        if (v_.s2.visible && !v_.motion.third_system_on) return fail(SceneMessage::S2_WITHOUT_THIRD_SYSTEM);
        for (int k = 0; k < 2; ++k) {
            const char* system = k == 0 ? "S1" : "S2";
            // How many of the system's two factors the file gave. With none, a speed may stand
            // alone or the start values remain; one alone is refused, since the forward and
            // backward factors must be checked against each other.
            const int factors = doppler_given_[k][0] + doppler_given_[k][1];
            if (factors == 1) return fail(SceneMessage::DOPPLER_PAIR, system);
            if (factors == 2 && speed_given_[k])
                return fail(SceneMessage::SPEED_AND_DOPPLER, SCENE_SPEED_NAMES[k]);
            // The two factors must be reciprocal, as 2 and 0.5 are. The check runs only when both
            // were given.
            const double a = k == 0 ? v_.s1.doppler_fwd : v_.s2.doppler_fwd;
            const double a2 = k == 0 ? v_.s1.doppler_back : v_.s2.doppler_back;
            // Steps multiply the factors: a long run drifts from 1 by far less than this.
            if (factors == 2 && !(std::fabs(a * a2 - 1.0) <= 1e-6))
                return fail(SceneMessage::DOPPLER_PRODUCT, system);
            // Tells derive_motion which way to compute: the factors from the speed when true, the
            // speed from the forward factor when false.
            scene_.motion_from_speed[k] = speed_given_[k];
        }
        // Done after the last line because the samples of a wave may come before or after its
        // built_wave line.
        for (int k = 0; k < SELECTABLE_PROFILES; ++k) {
            const SceneBuiltWave& w = scene_.built_waves[k];
            const std::string slot = "[" + std::to_string(k) + "]";
            if (!w.present && w.transverse_given)
                return fail(SceneMessage::BUILT_SAMPLES_ALONE, "built_samples_y" + slot);
            if (!w.present && w.longitudinal_given)
                return fail(SceneMessage::BUILT_SAMPLES_ALONE, "built_samples_x" + slot);
            // The transverse samples are needed for every built wave, the longitudinal ones only
            // with the tabulated partner: place_built_waves copies them into a table of their own
            // in that case alone.
            if (w.present &&
                (!w.transverse_given || (w.partner == TABULATED_PARTNER_SLOT && !w.longitudinal_given)))
                return fail(SceneMessage::BUILT_WAVE_MISSING, {}, k);
        }
        return true;
    }

    // Called before each line is read, so that an error met there carries its number.
    void at_line(int n) { error_.line = n; }

  private:
    // Returns false so that a caller can record the reason and stop in one statement, even inside
    // a chain of conditions as in built. The line number is not touched here.
    bool fail(SceneMessage m, const std::string& text = {}, double a = 0.0, double b = 0.0) {
        error_.reason = scene_message(m, text, a, b);
        return false;
    }

    // Parses straight into out, so a value out of range has already been stored when false is
    // returned. That is harmless only because a scene that failed to read is not applied.
    bool number(const std::string& name, std::string_view value, double lo, double hi, double& out) {
        if (!parse_scene_double(value, out)) return fail(SceneMessage::NOT_A_NUMBER, std::string(value));
        if (!(out >= lo && out <= hi)) return fail(SceneMessage::OUT_OF_RANGE, name, lo, hi);
        return true;
    }

    // Unlike number, writes out only after both checks. The cast keeps the value, since
    // parse_scene_int takes nothing beyond an int.
    bool whole(const std::string& name, std::string_view value, double lo, double hi, int& out) {
        long long n = 0;
        if (!parse_scene_int(value, n)) return fail(SceneMessage::NOT_A_WHOLE_NUMBER, std::string(value));
        if (!(n >= lo && n <= hi)) return fail(SceneMessage::OUT_OF_RANGE, name, lo, hi);
        out = static_cast<int>(n);
        return true;
    }

    // Finds the place for a name by trying the tables in turn, then the lists, then the names with
    // an index. amplitude comes last and reports a name that nothing matched as unknown.
    bool assign(const std::string& name, std::string_view value) {
        for (int i = 0; i < SCENE_FIELD_COUNT; ++i) {
            const SceneField& f = SCENE_FIELDS[i];
            if (name != f.name) continue;
            if (f.kind == SceneFieldKind::INT) return whole(name, value, f.min, f.max, f.i(v_));
            if (f.kind == SceneFieldKind::DOUBLE) return number(name, value, f.min, f.max, f.d(v_));
            int flag = 0;
            if (!whole(name, value, f.min, f.max, flag)) return false;
            f.b(v_) = flag != 0;
            return true;
        }
        // Not a field of the state but of the scene: apply_scene sets the time step to 0 when it
        // is 1, and to the saved step otherwise.
        if (name == "frozen") return whole(name, value, 0, 1, scene_.frozen);
        for (int i = 0; i < SCENE_MOTION_FIELD_COUNT; ++i) {
            const SceneMotionField& f = SCENE_MOTION_FIELDS[i];
            if (name != f.name) continue;
            if (f.doppler) {
                // Column 1 is the backward factor, column 0 the forward one; finish adds the two
                // marks.
                doppler_given_[f.system][name.find("back") != std::string::npos] = 1;
                // The lower bound keeps a factor above zero, and the two bounds are reciprocal, as
                // the factors of a pair must be.
                return number(name, value, 1e-9, 1e9, f.d(v_));
            }
            return number(name, value, -SCENE_COORDINATE_LIMIT, SCENE_COORDINATE_LIMIT, f.d(v_));
        }
        for (int k = 0; k < 2; ++k) {
            if (name != SCENE_SPEED_NAMES[k]) continue;
            speed_given_[k] = true;
            // No name in the tables sets the wave speed, so this is the one from the start values,
            // wherever the line stands in the file.
            const double c = v_.motion.wave_speed;
            double& v = SCENE_SPEED_FIELDS[k](v_);
            if (!parse_scene_double(value, v)) return fail(SceneMessage::NOT_A_NUMBER, std::string(value));
            // The sign gives the direction, so the size is compared; a speed equal to the wave
            // speed is refused too.
            if (!(std::fabs(v) < c)) return fail(SceneMessage::SPEED_TOO_HIGH, name, c);
            return true;
        }
        for (int k = 0; k < SCENE_COLOUR_FIELDS; ++k) {
            if (name != SCENE_COLOUR_MEMBER_NAMES[k]) continue;
            for (int c = 0; c < SCENE_COLOUR_NAME_COUNT; ++c) {
                if (value == SCENE_COLOUR_NAMES[c].name) {
                    // Keeps the position in the list and not the colour, which set_colours looks
                    // up only after the graphics mode has been set.
                    scene_.colours[k] = c;
                    return true;
                }
            }
            return fail(SceneMessage::UNKNOWN_COLOUR, std::string(value));
        }
        if (name == "clocks") return clocks(value);
        if (name == "scroll_x_per_show") return scrolls(name, value);
        if (name == "profile_half_periods") return half_periods(name, value);
        if (name.rfind("built_", 0) == 0) return built(name, value);
        return amplitude(name, value);
    }

    bool clocks(std::string_view value) {
        const std::vector<std::string_view> list = words(value);
        // Checked before the loop, which writes straight into an array of MAX_CLOCKS positions. An
        // empty list passes and means no clocks.
        if (list.size() > static_cast<size_t>(MAX_CLOCKS))
            return fail(SceneMessage::TOO_MANY_CLOCKS, {}, MAX_CLOCKS);
        for (size_t i = 0; i < list.size(); ++i) {
            if (!number("clocks", list[i], -SCENE_COORDINATE_LIMIT, SCENE_COORDINATE_LIMIT,
                        v_.clocks.positions[i]))
                return false;
        }
        // Set last, once all positions have been read.
        v_.clocks.count = static_cast<int>(list.size());
        return true;
    }

    bool scrolls(const std::string& name, std::string_view value) {
        const std::vector<std::string_view> list = words(value);
        // One value for each show, neither fewer nor more, so the loop can index the list freely.
        if (list.size() != static_cast<size_t>(SHOW_COUNT))
            return fail(SceneMessage::LIST_LENGTH, name, SHOW_COUNT);
        for (int i = 0; i < SHOW_COUNT; ++i)
            if (!number(name, list[i], -1e6, 1e6, v_.area.scroll_x_per_show[i])) return false;
        return true;
    }

    bool half_periods(const std::string& name, std::string_view value) {
        const std::vector<std::string_view> list = words(value);
        if (list.size() != static_cast<size_t>(SELECTABLE_PROFILES))
            return fail(SceneMessage::LIST_LENGTH, name, SELECTABLE_PROFILES);
        for (int i = 0; i < SELECTABLE_PROFILES; ++i)
            if (!whole(name, list[i], 0, 1000000, v_.profiles.profile_half_periods[i])) return false;
        return true;
    }

    // built_wave[k] = period partner shown built_half_periods builtin_half_periods,
    // built_samples_y[k] and built_samples_x[k] = the samples.
    bool built(const std::string& name, std::string_view value) {
        const size_t bracket = name.find('[');
        if (bracket == std::string::npos) return fail(SceneMessage::UNKNOWN_NAME, name);
        const std::string base = name.substr(0, bracket);
        // What is left from the bracket on. It points into name, which outlives this call.
        std::string_view rest = std::string_view(name).substr(bracket);
        long long k = 0;
        if ((base != "built_wave" && base != "built_samples_y" && base != "built_samples_x") ||
            !take_index(rest, k) || !rest.empty() || k >= SELECTABLE_PROFILES)
            return fail(SceneMessage::UNKNOWN_NAME, name);
        // k is within range here: take_index refuses negative numbers and the test above the large
        // ones.
        SceneBuiltWave& w = scene_.built_waves[k];
        const std::vector<std::string_view> list = words(value);
        if (base == "built_wave") {
            if (list.size() != 5) return fail(SceneMessage::BUILT_WAVE_VALUES, name);
            w.present = true;
            // The && chain reads the values in order and stops at the first bad one, leaving its
            // reason. A partner inside 24 to 39 that is neither of the two slots passes whole, and
            // the fail in the middle then refuses it.
            return number(name, list[0], 1e-6, 1000, w.period) && whole(name, list[1], 24, 39, w.partner) &&
                   (w.partner == ZERO_PROFILE_SLOT || w.partner == TABULATED_PARTNER_SLOT ||
                    fail(SceneMessage::BUILT_WAVE_VALUES, name)) &&
                   whole(name, list[2], 0, 1, w.shown) &&
                   whole(name, list[3], 0, 1000000, w.built_half_periods) &&
                   whole(name, list[4], 0, 1000000, w.builtin_half_periods);
        }
        if (list.size() < 2 || list.size() > static_cast<size_t>(SCENE_MAX_BUILT_SAMPLES))
            return fail(SceneMessage::BUILT_WAVE_SAMPLES, name, 2, SCENE_MAX_BUILT_SAMPLES);
        // The other base names were refused above, so whatever is not built_samples_y is
        // built_samples_x.
        std::vector<double>& table = base == "built_samples_y" ? w.transverse : w.longitudinal;
        (base == "built_samples_y" ? w.transverse_given : w.longitudinal_given) = true;
        // Sized first, so that each sample is read straight into its place.
        table.resize(list.size());
        for (size_t i = 0; i < list.size(); ++i)
            if (!number(name, list[i], -1e6, 1e6, table[i])) return false;
        return true;
    }

    // name[show][wave] = value
    bool amplitude(const std::string& name, std::string_view value) {
        // Without a bracket the compare takes the whole name, and the second test then passes over
        // every row, which ends in the unknown-name error.
        const size_t bracket = name.find('[');
        for (int t = 0; t < SCENE_AMPLITUDE_FIELD_COUNT; ++t) {
            const SceneAmplitudeField& f = SCENE_AMPLITUDE_FIELDS[t];
            if (name.compare(0, bracket, f.name) != 0 || bracket == std::string::npos) continue;
            std::string_view rest = std::string_view(name).substr(bracket);
            long long show = 0, wave = 0;
            // The order matters: the first index taken is the show, the second the wave. Anything
            // left after them, or an index too large, ends the search and the name is reported as
            // unknown.
            if (!take_index(rest, show) || !take_index(rest, wave) || !rest.empty() || show >= SHOW_COUNT ||
                wave >= SELECTABLE_PROFILES)
                break;
            return number(name, value, 0.0, AMPLITUDE_MAX, (v_.amplitudes.*(f.table))[show][wave]);
        }
        return fail(SceneMessage::UNKNOWN_NAME, name);
    }

    Scene& scene_;
    SimulationState& v_;
    SceneError& error_;
    // The names given so far, in file order, searched by line.
    std::vector<std::string> seen_;
    // By system (0 is S1, 1 is S2), then forward or back; numbers instead of flags so that finish
    // can add them.
    int doppler_given_[2][2] = {};
    bool speed_given_[2] = {false, false};
};

}  // namespace

std::string scene_error_text(const SceneError& error) {
    if (error.line == 0) return error.reason;
    return "line " + std::to_string(error.line) + ": " + error.reason;
}

// Starts from a copy of start_values, so a setting the file leaves out keeps its start value and
// the running state is not touched. After a false return the scene may be half filled and must not
// be applied.
bool read_scene(std::string_view text, const SimulationState& start_values, Scene& scene, SceneError& error) {
    error = {};
    scene = Scene{};
    scene.values = std::make_unique<SimulationState>(start_values);
    // Start colours: the strings in the foreground white on dark blue.
    scene.colours[0] = 2;
    // An empty text would run the loop below zero times, and its missing header would go
    // unnoticed.
    if (text.empty()) {
        error.reason = scene_message(SceneMessage::EMPTY);
        return false;
    }
    Reader reader(scene, error);
    int number = 0;
    while (!text.empty()) {
        // Without a final newline end is npos and substr takes all that is left. A newline at the
        // very end leaves an empty text and no extra line.
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        reader.at_line(++number);
        if (!(number == 1 ? reader.header(line) : reader.line(line))) return false;
    }
    // The checks across lines run only once every line has been accepted by itself.
    return reader.finish();
}
