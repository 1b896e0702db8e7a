#include "scenes/scene_file.h"

#include <cerrno>
#include <cstring>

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
    files::CreatedFile created = files::create_new_file(path);
    if (!created.fd) {
        if (error_number_out) *error_number_out = created.error_number;
        error = path + ": " + std::strerror(created.error_number);
        return false;
    }
    int error_number = 0;
    const bool ok = files::write_created_file(
        created,
        [&text](std::FILE* out, int& e) {
            const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
            e = written ? 0 : errno;
            return written;
        },
        error_number);
    if (ok) return true;
    if (error_number_out) *error_number_out = error_number;
    error = path + ": " + (error_number ? std::strerror(error_number) : "write failed");
    files::remove_created_file(path, created);
    return false;
}
