// Every text a user may see about a scene file, in one table, so that the
// translation catalogs find them in one place. %s, %d and %g are filled in by
// scene_message; the order of the arguments is fixed per message.
#pragma once

#include <string>

enum class SceneMessage {
    EMPTY,
    NOT_A_SCENE,
    NEWER_VERSION,
    NO_EQUALS,
    UNKNOWN_NAME,
    GIVEN_TWICE,
    NOT_A_WHOLE_NUMBER,
    NOT_A_NUMBER,
    OUT_OF_RANGE,
    UNKNOWN_COLOUR,
    TOO_MANY_CLOCKS,
    LIST_LENGTH,
    WAVE_SET,
    S2_WITHOUT_THIRD_SYSTEM,
    DOPPLER_PAIR,
    SPEED_AND_DOPPLER,
    DOPPLER_PRODUCT,
    SPEED_TOO_HIGH,
    BUILT_WAVE_MISSING,
    BUILT_WAVE_SAMPLES,
    BUILT_WAVE_VALUES,
    BUILT_SAMPLES_ALONE,
    SAVED_TO,
    NOT_SAVED,
    OPENED,
    NOT_OPENED,
    NO_DOCUMENTS_FOLDER,
    SAVED_LINE,
    NOT_SAVED_LINE,
    NOT_OPENED_LINE,
    // Lessons.
    NOT_A_LESSON,
    NEWER_LESSON,
    LESSON_STEP_FIRST,
    LESSON_TOO_MANY_STEPS,
    LESSON_NO_STEPS,
    LESSON_CAPTION_LINES,
    LESSON_CAPTION_LONG,
    LESSON_NOT_UTF8,
    LESSON_REPEAT,
    LESSON_UNKNOWN_KEY,
    LESSON_KEY_REFUSED,
    LESSON_TOO_MANY_KEYS,
    LESSON_WAIT,
    LESSON_SCENE_PATH,
    LESSON_SCENE_BAD,
    LESSON_SCENE_OPEN,
    LESSON_OPENED,
    LESSON_NOT_OPENED,
    LESSON_NOT_OPENED_LINE,
};

// The message with its arguments filled in (text arguments first, then numbers).
std::string scene_message(SceneMessage message, const std::string& text = {}, double number = 0.0,
                          double number2 = 0.0);
