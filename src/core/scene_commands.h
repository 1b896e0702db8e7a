// Scenes in the running program: Ctrl+S saves what the user has set in the
// documents folder, and a file named on the command line or dropped on the
// window is opened. Either way the window title says, for a few seconds, where
// the scene went or what was wrong (and standard error says it too); a file
// that cannot be opened changes nothing.
#pragma once

#include <ctime>
#include <string>

#include "capture/screenshot.h"
#include "state/simulation_state.h"

struct SceneSaveResult {
    bool saved = false;
    std::string path;    // saved: the file written
    std::string notice;  // the window title's notice
};

// The scene as kelpra-YYYYMMDD-HHMMSS.kelpra (-2, -3 ... when taken) in the
// documents folder of env: XDG_DOCUMENTS_DIR, else ~/Documents, else home;
// never the current folder, never over a file.
SceneSaveResult save_scene_in_documents(const SimulationState& state, const ScreenshotEnv& env,
                                        const std::tm& local);

// Ctrl+S: the saving above with this process's environment and clock, its
// notice shown; a browser downloads the file instead.
bool save_scene_now(const SimulationState& state);

// Opens the scene file at path into state; false (state untouched) with the
// reason in the title and on standard error.
bool open_scene_path(SimulationState& state, const std::string& path);
