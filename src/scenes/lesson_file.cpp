/*
 * Reads the lesson's text within its size limit, hands it to read_lesson with a scene loader bound
 * to the lesson's folder, and puts the path in front of any line error.
 */
#include "files/regular_file.h"
#include "scenes/lesson.h"
#include "scenes/scene_file.h"

bool load_lesson_file(const std::string& path, const SimulationState& start_values, Lesson& lesson,
                      std::string& error) {
    const files::FileText file = files::read_regular_file(path, LESSON_MAX_BYTES);
    if (file.problem != files::FileProblem::NONE) {
        error = file.message;
        return false;
    }
    // The slash is kept: "a/b.kelpra-lesson" gives "a/", while a path without one gives an empty
    // folder, so scene names are then used as written.
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    // The reader has checked that name stays inside the lesson's folder.
    const LessonSceneLoader beside = [&folder](const std::string& name, const SimulationState& start,
                                               Scene& scene, std::string& why) {
        return load_scene_file(folder + name, start, scene, why);
    };
    SceneError problem;
    if (!read_lesson(file.text, start_values, beside, lesson, problem)) {
        error = path + ": " + scene_error_text(problem);
        return false;
    }
    return true;
}
