// A lesson: a teacher's own show, a list of steps played by the automatic
// show's player. Each step may open a scene (written in the lesson between
// `scene` and `end`, or a .kelpra file in the lesson's folder), then press a
// few keys, shows up to LESSON_CAPTION_LINES caption lines where the shows'
// captions stand, and waits some seconds or until the next-step key.
//
// A lesson is read whole, its scene files too, before anything changes:
// read_lesson either fills a Lesson or says which line is wrong and why.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "scenes/scene.h"

constexpr int LESSON_FORMAT_VERSION = 1;
constexpr const char* LESSON_FORMAT_NAME = "KELPRA lesson";
constexpr const char* LESSON_EXTENSION = ".kelpra-lesson";
constexpr std::size_t LESSON_MAX_BYTES = 256 * 1024;
constexpr int LESSON_MAX_STEPS = 200;
// Per step: the caption area's four lines of at most 21 characters, as the
// shows' own captions.
constexpr int LESSON_CAPTION_LINES = 4;
constexpr int LESSON_CAPTION_CHARS = 20;
constexpr int LESSON_MAX_KEYS = 64;      // key presses written on one step's keys line
constexpr int LESSON_MAX_REPEAT = 1000;  // Up*51 presses Up 51 times
constexpr double LESSON_MAX_WAIT_S = 3600.0;
// A wait that only the next-step key ends.
constexpr double LESSON_WAIT_FOR_KEY = -1.0;

struct LessonKey {
    int key;
    int count;
};

struct LessonStep {
    int line = 0;                  // where the step starts in the lesson
    std::shared_ptr<Scene> scene;  // null: the step goes on from the state it finds
    std::vector<LessonKey> keys;
    std::vector<std::string> caption;  // UTF-8, at most LESSON_CAPTION_LINES
    double wait_s = LESSON_WAIT_FOR_KEY;
};

struct Lesson {
    std::vector<LessonStep> steps;
};

// Reads a scene file a step names; false with error "<path>: reason".
using LessonSceneLoader = std::function<bool(const std::string& name, const SimulationState& start_values,
                                             Scene& scene, std::string& error)>;

// The lesson of text; scene files are read through load_file by the names the
// lesson gives (names that leave the lesson's folder are refused before).
// False with error on the first bad line.
bool read_lesson(std::string_view text, const SimulationState& start_values,
                 const LessonSceneLoader& load_file, Lesson& lesson, SceneError& error);

// The lesson file at path, its scene files read from the same folder. False
// with error "<path>: line N: reason".
bool load_lesson_file(const std::string& path, const SimulationState& start_values, Lesson& lesson,
                      std::string& error);

// True when name ends in .kelpra-lesson.
bool is_lesson_path(std::string_view name);
