#include "scenes/scene_file.h"

#include <cerrno>

#include "files/regular_file.h"
#include "files/whole_file.h"

bool load_scene_file(const std::string& path, const SimulationState& start_values, Scene& scene,
                     std::string& error) {
    const files::FileText file = files::read_regular_file(path, SCENE_MAX_BYTES);
    if (file.problem != files::FileProblem::NONE) {
        error = file.message;
        return false;
    }
    SceneError problem;
    if (!read_scene(file.text, start_values, scene, problem)) {
        error = path + ": " + scene_error_text(problem);
        return false;
    }
    return true;
}

bool save_scene_file(const std::string& path, const SimulationState& state,
                     const SimulationState& start_values, std::string& error, int* error_number_out) {
    const std::string text = write_scene(state, start_values);
    // Written whole under a hidden name, then given a name that must be free:
    // a killed program or a full disk leaves no partial scene behind.
    int error_number = 0;
    const bool ok = files::write_new_file(
        path,
        [&text](std::FILE* out, int& e) {
            const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
            e = written ? 0 : errno;
            return written;
        },
        error, error_number);
    if (!ok && error_number_out) *error_number_out = error_number;
    return ok;
}
