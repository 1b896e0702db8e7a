/*
 * Turns a message key and its arguments into the finished text a user sees. scene_message looks
 * the key up in one table and fills in the placeholders by hand, so a text argument such as a name
 * from a scene file is inserted as it stands and does not act as a format. The scene reader calls
 * it through its fail method, which stores the result as the reason of the error. Rows are found
 * by key, so the table need not follow the order of the enum.
 */
#include "scenes/scene_messages.h"

#include <cstdio>

namespace {

// One row of the table: the key that is searched for and the text with its placeholders. The text
// points to a string literal, so a row owns nothing.
struct MessageText {
    SceneMessage message;
    const char* text;
};

// %s: a name, a value or a file; %g: numbers.
constexpr MessageText MESSAGES[] = {
    {SceneMessage::EMPTY, "the file is empty"},
    {SceneMessage::NOT_A_SCENE, "not a KELPRA scene (the first line should be \"KELPRA scene 1\")"},
    {SceneMessage::NEWER_VERSION, "a scene of format %g, from a newer KELPRA (this one reads format %g)"},
    {SceneMessage::NO_EQUALS, "expected name = value"},
    {SceneMessage::UNKNOWN_NAME, "unknown name '%s'"},
    {SceneMessage::GIVEN_TWICE, "'%s' is given twice"},
    {SceneMessage::NOT_A_WHOLE_NUMBER, "'%s' is not a whole number"},
    {SceneMessage::NOT_A_NUMBER, "'%s' is not a number"},
    {SceneMessage::OUT_OF_RANGE, "%s is out of range (%g to %g)"},
    {SceneMessage::UNKNOWN_COLOUR, "unknown colour '%s'"},
    {SceneMessage::TOO_MANY_CLOCKS, "more than %g clocks"},
    {SceneMessage::LIST_LENGTH, "%s takes %g values"},
    {SceneMessage::WAVE_SET, "selected_wave and wave_set_offset do not name a wave box"},
    {SceneMessage::S2_WITHOUT_THIRD_SYSTEM, "s2_visible = 1 needs third_system_on = 1"},
    {SceneMessage::DOPPLER_PAIR, "%s needs both of its Doppler factors"},
    {SceneMessage::SPEED_AND_DOPPLER, "%s and its Doppler factors are both given: keep one"},
    {SceneMessage::DOPPLER_PRODUCT, "the Doppler factors of %s do not multiply to 1"},
    {SceneMessage::SPEED_TOO_HIGH, "%s must stay below the wave speed %g"},
    {SceneMessage::BUILT_WAVE_MISSING, "wave %g is an editor wave, but the scene has no samples for it"},
    {SceneMessage::BUILT_WAVE_SAMPLES, "%s takes %g to %g samples"},
    {SceneMessage::BUILT_WAVE_VALUES,
     "%s takes a period, a companion (24 or 39), shown (0 or 1) and two half-period counts"},
    {SceneMessage::BUILT_SAMPLES_ALONE, "%s comes without the built_wave line of its wave"},
    // The window title's notices, in the program's own language as its other titles.
    {SceneMessage::SAVED_TO, "scène enregistrée : %s"},
    {SceneMessage::NOT_SAVED, "scène non enregistrée : %s"},
    {SceneMessage::OPENED, "scène ouverte : %s"},
    {SceneMessage::NOT_OPENED, "scène non ouverte : %s"},
    {SceneMessage::NO_DOCUMENTS_FOLDER, "aucun dossier pour les documents"},
    // The same for standard error.
    {SceneMessage::SAVED_LINE, "%s"},
    {SceneMessage::NOT_SAVED_LINE, "kelpra: scene not saved: %s"},
    {SceneMessage::NOT_OPENED_LINE, "kelpra: scene not opened: %s"},
    // Lessons: the reasons, then the title's and standard error's notices.
    {SceneMessage::NOT_A_LESSON, "not a KELPRA lesson (the first line should be \"KELPRA lesson 1\")"},
    {SceneMessage::NEWER_LESSON, "a lesson of format %g, from a newer KELPRA (this one reads format %g)"},
    {SceneMessage::LESSON_STEP_FIRST, "a step starts with a line 'step'"},
    {SceneMessage::LESSON_TOO_MANY_STEPS, "more than %g steps"},
    {SceneMessage::LESSON_NO_STEPS, "the lesson has no step"},
    {SceneMessage::LESSON_CAPTION_LINES, "a step takes at most %g caption lines"},
    {SceneMessage::LESSON_CAPTION_LONG, "a caption line takes at most %g characters"},
    {SceneMessage::LESSON_NOT_UTF8, "the caption is not UTF-8 text"},
    {SceneMessage::LESSON_REPEAT, "'%s': a key is repeated 1 to %g times (Up*51)"},
    {SceneMessage::LESSON_UNKNOWN_KEY, "unknown key '%s'"},
    {SceneMessage::LESSON_KEY_REFUSED, "a lesson may not press '%s'"},
    {SceneMessage::LESSON_TOO_MANY_KEYS, "a step presses at most %g keys"},
    {SceneMessage::LESSON_WAIT, "wait takes seconds or 'key', not '%s'"},
    {SceneMessage::LESSON_SCENE_PATH, "'%s': a scene file must be in the lesson's folder"},
    {SceneMessage::LESSON_SCENE_BAD, "%s"},
    {SceneMessage::LESSON_SCENE_OPEN, "the scene begun here has no line 'end'"},
    {SceneMessage::LESSON_OPENED, "leçon ouverte : %s"},
    {SceneMessage::LESSON_NOT_OPENED, "leçon non ouverte : %s"},
    {SceneMessage::LESSON_NOT_OPENED_LINE, "kelpra: lesson not opened: %s"},
};

}  // namespace

// Copies the chosen text character by character, replacing placeholders on the way. OUT_OF_RANGE
// with the text plane_angle and the numbers -1000 and 1000 gives "plane_angle is out of range
// (-1000 to 1000)".
std::string scene_message(SceneMessage message, const std::string& text, double number, double number2) {
    for (const MessageText& m : MESSAGES) {
        if (m.message != message) continue;
        std::string out;
        // Set by the first %g, which takes number; a later one takes number2.
        bool second = false;
        for (const char* p = m.text; *p; ++p) {
            // At the last character p[1] is the closing zero, so looking one ahead stays inside
            // the string.
            if (p[0] == '%' && p[1] == 's') {
                // The scan stays on the message and does not enter the inserted text, so a percent
                // sign in that text is left alone.
                out += text;
                // Steps over the letter; the loop's own ++p moves on from there.
                ++p;
            } else if (p[0] == '%' && p[1] == 'g') {
                char value[32];
                // %g keeps six significant digits, so a bound of 1000000 is shown as 1e+06. Even a
                // long result such as -1.23457e-308 fits the 32 characters.
                std::snprintf(value, sizeof value, "%g", second ? number2 : number);
                second = true;
                out += value;
                ++p;
            } else {
                out += *p;
            }
        }
        return out;
    }
    // Reached when no row has the key: the caller gets an empty text.
    return {};
}
