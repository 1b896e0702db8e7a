// Screenshots: the screen context saved as a PNG in the user's pictures folder.
//
// The folder and the name are worked out from what is passed in (environment
// values, local time), never from globals, so tests can point them anywhere.
// A screenshot never overwrites a file: the name is reserved by creating the
// file exclusively, with -2, -3 ... before ".png" when the name is taken.
// Paths are only ever handed to file calls, never to a shell. After a save the
// window title says for a few seconds where the picture went, or why it was not
// saved; nothing of it is drawn into the picture.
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
    std::string path;      // the new empty file; "" on failure
    std::string error;     // why it could not be made
    int error_number = 0;  // its errno (EEXIST: every copy's name was taken)
};
// Creates a new empty file in folder under the first free screenshot name.
ReservedFile reserve_screenshot_file(const std::string& folder, const std::tm& local);

struct ScreenshotResult {
    bool saved = false;
    std::string path;    // saved: the picture written
    std::string folder;  // where it was to go
    std::string reason;  // not saved: why, in a few French words for the title
};

// Writes ctx as a PNG in the chosen folder. Prints the path on out, or one
// line on err.
ScreenshotResult save_screenshot(const GrContext* ctx, const ScreenshotEnv& env, const std::tm& local,
                                 std::FILE* out, std::FILE* err);

// A few French words for an errno of a failed save.
std::string short_save_failure(int error_number);

// The window title's notice for a result: the path written, or the folder and
// why not; paths absolute, with ~ for the home folder.
std::string screenshot_notice(const ScreenshotResult& result, const std::string& home);

// How long the window title carries that notice.
constexpr int SCREENSHOT_NOTICE_MS = 4000;

// The screen context, with this process's environment and the platform's wall
// clock in local time (the real clock without a platform); the notice goes to
// the window title. Returns whether the picture was written.
bool save_screen_screenshot();
