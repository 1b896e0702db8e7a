/*
 * Moves scenes between the running state and files, and reports the outcome in the window title.
 * Saving first offers the text to the platform, and only when that is declined looks for a folder
 * and a free dated name. Opening reads the whole file into a separate Scene before the state is
 * touched.
 */
#include "core/scene_commands.h"

#include <cerrno>
#include <cstdio>

#include "core/init_state.h"
#include "gfx/grx.h"
#include "scenes/scene_file.h"
#include "scenes/scene_messages.h"

namespace {

constexpr int SCENE_NOTICE_MS = 4000;
// Far more than one second's worth of saves.
constexpr int MAX_COPIES = 1000;

// The part after the last slash: "/a/b.kelpra" gives "b.kelpra", and a path without a slash comes
// back whole.
std::string base_name(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

SceneSaveResult save_scene_in_documents(const SimulationState& state, const ScreenshotEnv& env,
                                        const std::tm& local) {
    SceneSaveResult result;
    std::string warning;
    const std::string folder = choose_user_folder(env, "XDG_DOCUMENTS_DIR", "Documents", &warning);
    if (!warning.empty()) std::fprintf(stderr, "%s\n", warning.c_str());
    if (folder.empty()) {
        const std::string why = scene_message(SceneMessage::NO_DOCUMENTS_FOLDER);
        std::fprintf(stderr, "%s\n", scene_message(SceneMessage::NOT_SAVED_LINE, why).c_str());
        result.notice = scene_message(SceneMessage::NOT_SAVED, why);
        return result;
    }
    // A folder that already ends in a slash, such as "/", gets no second one.
    const std::string prefix = folder.back() == '/' ? folder : folder + "/";
    std::string error;
    int error_number = 0;
    for (int copy = 1; copy <= MAX_COPIES; ++copy) {
        const std::string path = prefix + dated_file_name(local, copy, ".kelpra");
        // Cleared on each turn, so that EEXIST from the previous name cannot pass for this one's
        // failure and keep the loop going.
        error_number = 0;
        if (save_scene_file(path, state, scene_start_values(), error, &error_number)) {
            result.saved = true;
            result.path = path;
            std::printf("%s\n", path.c_str());
            result.notice = scene_message(SceneMessage::SAVED_TO, shown_path(path, env.home));
            return result;
        }
        // Only a taken name is worth another copy number; a different failure ends the search at
        // once.
        if (error_number != EEXIST) break;
    }
    std::fprintf(stderr, "%s\n", scene_message(SceneMessage::NOT_SAVED_LINE, error).c_str());
    // The title gets the short reason for the errno, while standard error has the full text. With
    // every name taken, the errno here is still EEXIST.
    result.notice = scene_message(SceneMessage::NOT_SAVED, short_save_failure(error_number));
    return result;
}

bool save_scene_now(const SimulationState& state) {
    const std::tm local = local_wall_time();
    platform::Platform* p = gfx_platform();
    // An accepted offer ends the save with no title notice from here.
    if (p != nullptr &&
        p->offer_text_file(write_scene(state, scene_start_values()), dated_file_name(local, 1, ".kelpra")))
        return true;
    const SceneSaveResult result = save_scene_in_documents(state, screenshot_env_from_process(), local);
    gfx_show_title_notice(result.notice.c_str(), SCENE_NOTICE_MS);
    return result.saved;
}

bool open_scene_path(SimulationState& state, const std::string& path) {
    Scene scene;
    std::string error;
    if (!load_scene_file(path, scene_start_values(), scene, error)) {
        std::fprintf(stderr, "%s\n", scene_message(SceneMessage::NOT_OPENED_LINE, error).c_str());
        // The title names the file by its name alone: the reason needs the room.
        const std::string shown =
            error.rfind(path, 0) == 0 ? base_name(path) + error.substr(path.size()) : error;
        // When the error starts with the path, only its folders are cut: for "/a/b.kelpra",
        // "/a/b.kelpra: reason" is shown as "b.kelpra: reason".
        gfx_show_title_notice(scene_message(SceneMessage::NOT_OPENED, shown).c_str(), SCENE_NOTICE_MS);
        return false;
    }
    if (!apply_scene(state, scene)) {
        std::fprintf(stderr, "kelpra: %s\n", gfx_last_error());
        return false;
    }
    gfx_show_title_notice(scene_message(SceneMessage::OPENED, base_name(path)).c_str(), SCENE_NOTICE_MS);
    return true;
}
