// Screenshots: the screen context saved as a PNG in the user's pictures folder.
//
// The folder and the name are worked out from what is passed in (environment
// values, local time), never from globals, so tests can point them anywhere.
// A screenshot never overwrites a file: the name is reserved by creating the
// file exclusively, with -2, -3 ... before ".png" when the name is taken, and
// the picture is written through that very descriptor (the name is never
// opened again, so nothing put there meanwhile is written through). A failed
// write, or a signal that ends the program meanwhile, removes the file it made. It never lands in the current
// folder. Paths are only ever handed to file calls, never to a shell. After a save the window title says for
// a few seconds where the picture went, or why it was not saved; nothing of it is drawn into the picture.
#pragma once

#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>

#include "files/whole_file.h"
#include "gfx/gr_types.h"

struct ScreenshotEnv {
    std::string home;             // the home folder, absolute; "" when none is known
    std::string xdg_config_home;  // $XDG_CONFIG_HOME; "" when unset
};

// The environment of this process: home is $HOME when that is an absolute
// path, else the home folder of the password database.
ScreenshotEnv screenshot_env_from_process();

// The most a user-dirs file is read (real ones are a few hundred bytes).
constexpr std::size_t USER_DIRS_MAX_BYTES = 64 * 1024;

// XDG_PICTURES_DIR from the text of a user-dirs file: the last well-formed
// line wins; "$HOME/..." is expanded with home, an absolute path is taken as
// it is. "" when the file names none that can be used.
std::string pictures_dir_from_user_dirs(std::string_view text, const std::string& home);

// The user-dirs folder, else ~/Pictures if it is a folder, else the home
// folder, else "" (nowhere: no screenshot). A user-dirs file that is there but
// cannot be used (not a regular file, unreadable, too large) is passed over
// with a line for standard error in *warning; a missing one is normal.
std::string choose_screenshot_folder(const ScreenshotEnv& env, std::string* warning = nullptr);

// The same choice for another folder of the user-dirs file: key (as
// XDG_DOCUMENTS_DIR), else ~/fallback if it is a folder, else home, else "".
std::string choose_user_folder(const ScreenshotEnv& env, std::string_view key, const char* fallback,
                               std::string* warning = nullptr);
// The value of key in the text of a user-dirs file, as for the pictures.
std::string user_dir_from_user_dirs(std::string_view text, const std::string& home, std::string_view key);

// kelpra-YYYYMMDD-HHMMSS.png; copy 2 and on get "-<copy>" before ".png".
std::string screenshot_file_name(const std::tm& local, int copy);
// The same name with another extension (".kelpra").
std::string dated_file_name(const std::tm& local, int copy, const char* extension);

struct ReservedFile {
    std::string path;           // the new empty file; "" on failure
    std::string error;          // why it could not be made
    int error_number = 0;       // its errno (EEXIST: every copy's name was taken)
    files::CreatedFile file;    // its descriptor, open for writing
    files::TemporaryNote note;  // removed should a signal end the program before it is written
};
// Creates a new empty file in folder under the first free screenshot name.
ReservedFile reserve_screenshot_file(const std::string& folder, const std::tm& local);

// Writes ctx as a PNG through the reserved file's descriptor and closes it. On
// failure the file is removed (if it is still the one created) and false
// returned with a line in error and its errno in error_number.
bool write_reserved_screenshot(const GrContext* ctx, ReservedFile& reserved, std::string& error,
                               int& error_number);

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

// A path as the window title shows it: absolute, so that "." says which
// folder, and the home folder as ~, as a user names it.
std::string shown_path(const std::string& path, const std::string& home);

// The window title's notice for a result: the path written, or the folder and
// why not; paths absolute, with ~ for the home folder.
std::string screenshot_notice(const ScreenshotResult& result, const std::string& home);

// How long the window title carries that notice.
constexpr int SCREENSHOT_NOTICE_MS = 4000;

// The platform's wall clock in local time (the real clock without a platform).
std::tm local_wall_time();

// The screen context, with this process's environment and the platform's wall
// clock in local time (the real clock without a platform); the notice goes to
// the window title. Returns whether the picture was written.
bool save_screen_screenshot();
