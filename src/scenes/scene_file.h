// Scene files on disk, through the safe file layer: read only as a regular
// file of at most SCENE_MAX_BYTES, written only to a new file, whole or not at all.
#pragma once

#include <string>

#include "scenes/scene.h"

// The scene in the file at path. False with error "<path>: line N: reason"
// (or "<path>: reason") when the file cannot be read or is not a good scene.
bool load_scene_file(const std::string& path, const SimulationState& start_values, Scene& scene,
                     std::string& error);

// The scene of state in a new file at path; an existing file is never touched.
// False with error "<path>: reason" (its errno in *error_number: EEXIST when
// the name was taken), and nothing left at path.
bool save_scene_file(const std::string& path, const SimulationState& state,
                     const SimulationState& start_values, std::string& error, int* error_number = nullptr);
