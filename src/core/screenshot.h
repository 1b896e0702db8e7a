// Screenshots: the screen context saved as a PNG in the user's pictures folder.
//
// The folder and the name are worked out from what is passed in (environment
// values, local time), never from globals, so tests can point them anywhere.
// A screenshot never overwrites a file: the name is reserved by creating the
// file exclusively, with -2, -3 ... before ".png" when the name is taken.
// Paths are only ever handed to file calls, never to a shell.
#pragma once

#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>

#include "gfx/gr_types.h"

struct ScreenshotEnv {
    std::string home;             // $HOME; "" when unset
    std::string xdg_config_home;  // $XDG_CONFIG_HOME; "" when unset
};

// The environment of this process.
ScreenshotEnv screenshot_env_from_process();

// XDG_PICTURES_DIR from the text of a user-dirs file: the last well-formed
// line wins; "$HOME/..." is expanded with home, an absolute path is taken as
// it is. "" when the file names none that can be used.
std::string pictures_dir_from_user_dirs(std::string_view text, const std::string& home);

// The user-dirs folder, else ~/Pictures if it is a folder, else ".".
std::string choose_screenshot_folder(const ScreenshotEnv& env);

// kelpra-YYYYMMDD-HHMMSS.png; copy 2 and on get "-<copy>" before ".png".
std::string screenshot_file_name(const std::tm& local, int copy);

struct ReservedFile {
    std::string path;   // the new empty file; "" on failure
    std::string error;  // why it could not be made
};
// Creates a new empty file in folder under the first free screenshot name.
ReservedFile reserve_screenshot_file(const std::string& folder, const std::tm& local);

// Writes ctx as a PNG in the chosen folder. Prints the path on out, or one
// line on err; returns whether the picture was written.
bool save_screenshot(const GrContext* ctx, const ScreenshotEnv& env, const std::tm& local, std::FILE* out,
                     std::FILE* err);

// The screen context, with this process's environment and the platform's wall
// clock in local time (the real clock without a platform).
bool save_screen_screenshot();
