// Reading a lesson: every line, and every scene it opens, checked before the
// lesson is handed back, so that a bad lesson changes nothing.
#include <cmath>
#include <string>
#include <vector>

#include "scenes/lesson.h"
#include "scenes/scene_messages.h"
#include "scenes/scene_numbers.h"
#include "state/key_codes.h"

namespace {

// Carriage returns go only from the back, so lines ending in CR LF read like those ending in LF.
// The result is a view into the same text, not a copy.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

struct NamedKey {
    std::string_view name;
    int code;
};

// The keys a lesson may press besides the characters: those of the commands.
constexpr NamedKey KEY_NAMES[] = {
    {"Up", KEY_UP},     {"Down", KEY_DOWN}, {"Left", KEY_LEFT}, {"Right", KEY_RIGHT},
    {"PgUp", KEY_PGUP}, {"PgDn", KEY_PGDN}, {"F1", KEY_F1},     {"F2", KEY_F2},
    {"F3", KEY_F3},     {"F4", KEY_F4},     {"F5", KEY_F5},
};

// Keys a lesson must not press: SPACE and A would end or restart the show,
// ESC asks to leave, f opens the editor (which waits for the user), [ and ]
// are the lesson's own.
constexpr std::string_view REFUSED_KEYS = " Af[]";

// A key name's code; -1 for a name no command takes, -2 for a refused key.
int key_code(std::string_view name) {
    for (const NamedKey& k : KEY_NAMES)
        if (name == k.name) return k.code;
    if (name == "SPACE" || name == "ESC") return -2;
    // A single character from ! to ~ stands for itself; longer unknown words, control characters
    // and bytes beyond ASCII give -1.
    if (name.size() != 1 || name[0] <= ' ' || name[0] > '~') return -1;
    if (REFUSED_KEYS.find(name[0]) != std::string_view::npos) return -2;
    return static_cast<unsigned char>(name[0]);
}

// The number of UTF-8 characters of text; -1 when it is not UTF-8.
int utf8_length(std::string_view text) {
    int n = 0;
    // i moves by whole sequences while n counts them, so a two-byte letter adds 2 to i and 1 to n.
    for (size_t i = 0; i < text.size(); ++n) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The top bits of the first byte give the length: 0xC3 >> 5 is 6, hence two bytes. A
        // continuation byte in first place matches nothing and gives 0.
        const size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // A sequence cut off by the end of the text is refused here, before the loop below would
        // read past it.
        if (len == 0 || i + len > text.size()) return -1;
        for (size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return -1;
        i += len;
    }
    return n;
}

// A scene file's name as a lesson may give it: relative, inside the lesson's folder.
bool stays_in_folder(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    // Looks at one part between slashes at a time, so "a/../b" is refused but "a..b" passes.
    while (!name.empty()) {
        const size_t slash = name.find('/');
        const std::string_view part = name.substr(0, slash);
        if (part == "..") return false;
        // npos + 1 wraps to 0, so without this break the last part would be examined forever.
        if (slash == std::string_view::npos) break;
        name.remove_prefix(slash + 1);
    }
    return true;
}

// Builds the lesson in step with read_lesson's calls: header for the first line, line for every
// later one, then finish, stopping at the first false. Between calls it remembers the current step
// and any inline scene still being collected. It holds references, so the start values, loader,
// lesson and error must outlive it.
class Reader {
  public:
    Reader(const SimulationState& start, const LessonSceneLoader& load, Lesson& lesson, SceneError& error)
        : start_(start), load_(load), lesson_(lesson), error_(error) {}

    bool header(std::string_view line) {
        // A leading UTF-8 byte order mark would make the comparison with the format name fail.
        if (line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
        line = trim(line);
        const std::string_view name = LESSON_FORMAT_NAME;
        if (line.substr(0, name.size()) != name) return fail(SceneMessage::NOT_A_LESSON);
        long long version = 0;
        if (!parse_scene_int(trim(line.substr(name.size())), version) || version < 1)
            return fail(SceneMessage::NOT_A_LESSON);
        if (version > LESSON_FORMAT_VERSION)
            return fail(SceneMessage::NEWER_LESSON, {}, static_cast<double>(version), LESSON_FORMAT_VERSION);
        return true;
    }

    bool line(int number, std::string_view text) {
        // Set before any check, so that fail needs to give only the reason; finish and
        // finish_inline_scene change it where another line is to blame.
        error_.line = number;
        text = trim(text);
        // Lines of an inline scene are collected without being interpreted, blank ones and
        // comments included, because finish_inline_scene relies on one scene line per lesson line
        // to place an error.
        if (inline_scene_) {
            if (text == "end") return finish_inline_scene();
            scene_text_ += text;
            scene_text_ += '\n';
            return true;
        }
        if (text.empty() || text.front() == '#') return true;
        if (text == "step") return start_step(number);
        // Beyond this check step_ is not null, which caption, keys, wait and scene_file count on.
        if (!step_) return fail(SceneMessage::LESSON_STEP_FIRST);
        if (text == "scene") {
            if (step_->scene) return fail(SceneMessage::GIVEN_TWICE, "scene");
            inline_scene_ = true;
            scene_line_ = number;
            // The lesson leaves out the scene's header, so it is supplied here for read_scene.
            scene_text_ = std::string(SCENE_FORMAT_NAME) + " " + std::to_string(SCENE_FORMAT_VERSION) + "\n";
            return true;
        }
        // Splits at the first equals sign, so "caption = a=b" keeps "a=b" as its value.
        const size_t eq = text.find('=');
        if (eq == std::string_view::npos) return fail(SceneMessage::NO_EQUALS);
        const std::string_view name = trim(text.substr(0, eq));
        const std::string_view value = trim(text.substr(eq + 1));
        if (name == "caption") return caption(value);
        if (name == "keys") return keys(value);
        if (name == "wait") return wait(value);
        if (name == "scene") return scene_file(value);
        return fail(SceneMessage::UNKNOWN_NAME, std::string(name));
    }

    bool finish() {
        if (inline_scene_) {
            // Points at the "scene" line that was never closed rather than at the end of the text.
            error_.line = scene_line_;
            return fail(SceneMessage::LESSON_SCENE_OPEN);
        }
        if (lesson_.steps.empty()) {
            error_.line = 0;
            return fail(SceneMessage::LESSON_NO_STEPS);
        }
        return true;
    }

  private:
    bool fail(SceneMessage message, const std::string& text = {}, double a = 0.0, double b = 0.0) {
        error_.reason = scene_message(message, text, a, b);
        return false;
    }

    bool start_step(int number) {
        if (static_cast<int>(lesson_.steps.size()) >= LESSON_MAX_STEPS)
            return fail(SceneMessage::LESSON_TOO_MANY_STEPS, {}, LESSON_MAX_STEPS);
        lesson_.steps.emplace_back();
        // Taken anew for each step, since emplace_back may move the steps and leave the old
        // pointer dangling.
        step_ = &lesson_.steps.back();
        step_->line = number;
        // The step's own fields cannot show whether a line was given: "wait = key" equals the
        // default and a keys line may be empty. Hence the two flags, cleared per step.
        seen_wait_ = seen_keys_ = false;
        return true;
    }

    // Each caption line adds one row, and an empty value still takes up a row.
    bool caption(std::string_view value) {
        if (static_cast<int>(step_->caption.size()) >= LESSON_CAPTION_LINES)
            return fail(SceneMessage::LESSON_CAPTION_LINES, {}, LESSON_CAPTION_LINES);
        const int length = utf8_length(value);
        if (length < 0) return fail(SceneMessage::LESSON_NOT_UTF8);
        if (length > LESSON_CAPTION_CHARS)
            return fail(SceneMessage::LESSON_CAPTION_LONG, {}, LESSON_CAPTION_CHARS);
        step_->caption.emplace_back(value);
        return true;
    }

    // Turns "Up*51 a" into {KEY_UP, 51} and {'a', 1}. LESSON_MAX_KEYS limits the words written,
    // not the presses after repeating, so Up*51 counts as one.
    bool keys(std::string_view value) {
        if (seen_keys_) return fail(SceneMessage::GIVEN_TWICE, "keys");
        seen_keys_ = true;
        int presses = 0;
        while (!(value = trim(value)).empty()) {
            size_t end = value.find_first_of(" \t");
            if (end == std::string_view::npos) end = value.size();
            std::string_view word = value.substr(0, end);
            value.remove_prefix(end);
            long long count = 1;
            // Up*51: the key 51 times; a lone * is the key *.
            if (const size_t star = word.rfind('*'); star != std::string_view::npos && star > 0) {
                // The last star splits the word, so "**3" is the key * three times.
                if (!parse_scene_int(word.substr(star + 1), count) || count < 1 || count > LESSON_MAX_REPEAT)
                    return fail(SceneMessage::LESSON_REPEAT, std::string(word), LESSON_MAX_REPEAT);
                word = word.substr(0, star);
            }
            const int code = key_code(word);
            // -2 is negative too, so it has to be tested before the general case to get its own
            // message.
            if (code == -2) return fail(SceneMessage::LESSON_KEY_REFUSED, std::string(word));
            if (code < 0) return fail(SceneMessage::LESSON_UNKNOWN_KEY, std::string(word));
            if (++presses > LESSON_MAX_KEYS)
                return fail(SceneMessage::LESSON_TOO_MANY_KEYS, {}, LESSON_MAX_KEYS);
            step_->keys.push_back({code, static_cast<int>(count)});
        }
        return true;
    }

    bool wait(std::string_view value) {
        if (seen_wait_) return fail(SceneMessage::GIVEN_TWICE, "wait");
        seen_wait_ = true;
        if (value == "key") {
            step_->wait_s = LESSON_WAIT_FOR_KEY;
            return true;
        }
        double s = 0.0;
        // NaN would slip through both range comparisons below, so it is refused here.
        if (!parse_scene_double(value, s) || !std::isfinite(s))
            return fail(SceneMessage::LESSON_WAIT, std::string(value));
        if (s < 0.0 || s > LESSON_MAX_WAIT_S)
            return fail(SceneMessage::OUT_OF_RANGE, "wait", 0.0, LESSON_MAX_WAIT_S);
        step_->wait_s = s;
        return true;
    }

    bool scene_file(std::string_view name) {
        if (step_->scene) return fail(SceneMessage::GIVEN_TWICE, "scene");
        // Must come before load_, which joins the name to the folder without checking it again.
        if (!stays_in_folder(name)) return fail(SceneMessage::LESSON_SCENE_PATH, std::string(name));
        auto scene = std::make_shared<Scene>();
        std::string why;
        // The scene is loaded into a separate object and attached only on success, so a failed
        // load leaves the step without one.
        if (!load_(std::string(name), start_, *scene, why)) return fail(SceneMessage::LESSON_SCENE_BAD, why);
        step_->scene = std::move(scene);
        return true;
    }

    bool finish_inline_scene() {
        inline_scene_ = false;
        auto scene = std::make_shared<Scene>();
        SceneError problem;
        if (!read_scene(scene_text_, start_, *scene, problem)) {
            // The scene's line 1 is the header the lesson leaves out: its line 2
            // is the one after the lesson's "scene".
            error_.line = problem.line > 1 ? scene_line_ + problem.line - 1 : error_.line;
            error_.reason = problem.reason;
            return false;
        }
        step_->scene = std::move(scene);
        return true;
    }

    const SimulationState& start_;
    const LessonSceneLoader& load_;
    Lesson& lesson_;
    SceneError& error_;
    // Points into lesson_.steps; null until the first "step" line.
    LessonStep* step_ = nullptr;
    bool seen_wait_ = false, seen_keys_ = false;
    bool inline_scene_ = false;
    int scene_line_ = 0;
    std::string scene_text_;
};

}  // namespace

// Clears both results first. After a false return, lesson may still hold the steps read before the
// bad line, so use it only on true.
bool read_lesson(std::string_view text, const SimulationState& start_values,
                 const LessonSceneLoader& load_file, Lesson& lesson, SceneError& error) {
    lesson = Lesson{};
    error = SceneError{};
    Reader reader(start_values, load_file, lesson, error);
    if (text.empty()) {
        error.reason = scene_message(SceneMessage::EMPTY);
        return false;
    }
    int number = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // Without a newline the rest is the last line and the text becomes empty; npos + 1 would
        // wrap to 0 and remove nothing. A final newline adds no extra line.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++number;
        if (number == 1) {
            error.line = 1;
            if (!reader.header(line)) return false;
            continue;
        }
        if (!reader.line(number, line)) return false;
    }
    return reader.finish();
}

bool is_lesson_path(std::string_view name) {
    const std::string_view ext = LESSON_EXTENSION;
    // The strict > refuses a name that is nothing but the extension; upper and lower case count as
    // different.
    return name.size() > ext.size() && name.substr(name.size() - ext.size()) == ext;
}
