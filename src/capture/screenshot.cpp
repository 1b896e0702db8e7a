#include "capture/screenshot.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

#include "capture/terminal_text.h"
#include "files/regular_file.h"
#include "gfx/context.h"
#include "gfx/grx.h"
#include "language/language.h"

namespace {

constexpr std::string_view PICTURES_KEY = "XDG_PICTURES_DIR";
constexpr std::string_view HOME_PREFIX = "$HOME";
// Far more than one second's worth of presses; beyond it something else is wrong.
constexpr int MAX_COPIES = 1000;

struct FailureWords {
    int error_number;
    const char* words;
};
// The failures a user can do something about; any other says what the system says.
constexpr FailureWords FAILURE_WORDS[] = {
    {EACCES, N_("accès refusé")},
    {EPERM, N_("accès refusé")},
    {EROFS, N_("disque en lecture seule")},
    {ENOSPC, N_("disque plein")},
    {EFBIG, N_("fichier trop grand")},  // a file size limit (ulimit -f): as a full disk
    {EDQUOT, N_("quota atteint")},
    {ENOENT, N_("dossier introuvable")},
    {ENOTDIR, N_("ce n'est pas un dossier")},
    {EEXIST, N_("trop d'images dans la même seconde")},
    {ENXIO, N_("aucun dossier pour les images")},  // see NO_FOLDER_ERROR
    {0, N_("erreur d'écriture")},                  // a failure that left no errno
};

// The errno a save without any folder reports: "No such device or address"
// is what the system says, and the notice's own words say it better.
constexpr int NO_FOLDER_ERROR = ENXIO;

std::string env_value(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

bool is_folder(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string_view skip_blanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    return s;
}

// The value of one KEY="..." line, or "" for any other line.
std::string user_dir_from_line(std::string_view line, const std::string& home, std::string_view key) {
    line = skip_blanks(line);
    if (!line.starts_with(key)) return {};
    line = skip_blanks(line.substr(key.size()));
    if (!line.starts_with('=')) return {};
    line = skip_blanks(line.substr(1));
    if (!line.starts_with('"')) return {};
    line.remove_prefix(1);
    std::string value;
    bool closed = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            closed = true;
            break;
        }
        if (line[i] == '\\' && i + 1 < line.size())
            ++i;  // the file's quoting: \" and \\ stand for themselves
        value += line[i];
    }
    if (!closed) return {};
    const std::string_view v = value;
    if (v.starts_with(HOME_PREFIX) && (v.size() == HOME_PREFIX.size() || v[HOME_PREFIX.size()] == '/')) {
        if (home.empty()) return {};
        return home + value.substr(HOME_PREFIX.size());
    }
    // Only absolute paths are meaningful here; anything else is not a folder we can trust.
    if (!v.starts_with('/')) return {};
    return value;
}

// A home folder only counts when absolute: a relative one would name a folder
// under wherever the program was started.
std::string home_folder() {
    std::string home = env_value("HOME");
    if (home.starts_with('/')) return home;
    const long size_hint = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size_hint > 0 ? std::size_t(size_hint) : 16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && found->pw_dir[0] == '/')
        return found->pw_dir;
    return {};
}

}  // namespace

ScreenshotEnv screenshot_env_from_process() { return {home_folder(), env_value("XDG_CONFIG_HOME")}; }

std::string pictures_dir_from_user_dirs(std::string_view text, const std::string& home) {
    return user_dir_from_user_dirs(text, home, PICTURES_KEY);
}

std::string user_dir_from_user_dirs(std::string_view text, const std::string& home, std::string_view key) {
    std::string found;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        std::string dir = user_dir_from_line(line, home, key);
        if (!dir.empty()) found = std::move(dir);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return found;
}

std::string choose_screenshot_folder(const ScreenshotEnv& env, std::string* warning) {
    return choose_user_folder(env, PICTURES_KEY, "Pictures", warning);
}

std::string choose_user_folder(const ScreenshotEnv& env, std::string_view key, const char* fallback,
                               std::string* warning) {
    // Only absolute folders count: never one under wherever the program was started.
    const std::string home = env.home.starts_with('/') ? env.home : std::string();
    // A relative XDG_CONFIG_HOME is invalid by the XDG rules and is ignored.
    std::string config = env.xdg_config_home;
    if (config.empty() || config.front() != '/') config = home.empty() ? std::string() : home + "/.config";
    if (!config.empty()) {
        // Bounded and regular files only: /dev/zero or a FIFO at this name must not stall a save.
        const files::FileText file =
            files::read_regular_file(config + "/user-dirs.dirs", USER_DIRS_MAX_BYTES);
        if (file.problem == files::FileProblem::NONE) {
            std::string dir = user_dir_from_user_dirs(file.text, home, key);
            if (!dir.empty()) return dir;
        } else if (file.problem != files::FileProblem::MISSING && warning != nullptr) {
            *warning = "kelpra: user-dirs file ignored: " + file.message;
        }
    }
    if (!home.empty() && is_folder(home + "/" + fallback)) return home + "/" + fallback;
    if (is_folder(home)) return home;
    return {};
}

std::string screenshot_file_name(const std::tm& local, int copy) {
    return dated_file_name(local, copy, ".png");
}

std::string dated_file_name(const std::tm& local, int copy, const char* extension) {
    char stamp[80];  // room for any int in every field
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    std::string name = std::string("kelpra-") + stamp;
    if (copy > 1) {
        name += '-';  // appended piecewise: GCC 12 warns falsely (-Wrestrict) on "-" + string
        name += std::to_string(copy);
    }
    return name + extension;
}

ReservedFile reserve_screenshot_file(const std::string& folder, const std::tm& local) {
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    for (int copy = 1; copy <= MAX_COPIES; ++copy) {
        const std::string path = prefix + screenshot_file_name(local, copy);
        // O_EXCL: the name is ours only if we made it, so a file that appeared meanwhile is never replaced.
        files::CreatedFile created = files::create_new_file(path);
        if (created.fd) return {path, {}, 0, std::move(created), files::TemporaryNote(path)};
        if (created.error_number != EEXIST) {
            const int e = created.error_number;
            return {{}, path + ": " + std::strerror(e), e, {}, {}};
        }
    }
    return {{},
            prefix + screenshot_file_name(local, 1) + ": too many screenshots of this second",
            EEXIST,
            {},
            {}};
}

bool write_reserved_screenshot(const GrContext* ctx, ReservedFile& reserved, std::string& error,
                               int& error_number) {
    bool png_failed = false;
    const bool ok = files::write_created_file(
        reserved.file,
        [&](std::FILE* file, int& e) {
            png_failed = !gfx_write_png_stream(ctx, file, reserved.path.c_str());
            e = errno;
            return !png_failed;
        },
        error_number);
    if (ok) {
        reserved.note.forget();  // complete: the picture stays whatever comes
        return true;
    }
    // The PNG writer's message names the file and the reason; a later failure (sync, close) only has errno.
    error = png_failed ? std::string(gfx_last_error())
                       : "cannot write " + reserved.path + ": " +
                             (error_number ? std::strerror(error_number) : "write failed");
    if (error.starts_with("kelpra: ")) error.erase(0, 8);      // the caller's line names the program
    files::remove_created_file(reserved.path, reserved.file);  // no empty or half-written picture left behind
    reserved.note.forget();
    return false;
}

ScreenshotResult save_screenshot(const GrContext* ctx, const ScreenshotEnv& env, const std::tm& local,
                                 std::FILE* out, std::FILE* err) {
    ScreenshotResult result;
    std::string warning;
    result.folder = choose_screenshot_folder(env, &warning);
    if (!warning.empty()) std::fprintf(err, "%s\n", terminal_safe(warning).c_str());
    if (result.folder.empty()) {
        std::fprintf(err, "kelpra: screenshot not saved: no pictures folder and no home folder\n");
        result.reason = short_save_failure(NO_FOLDER_ERROR);
        return result;
    }
    ReservedFile file = reserve_screenshot_file(result.folder, local);
    if (file.path.empty()) {
        std::fprintf(err, "kelpra: screenshot not saved: %s\n", terminal_safe(file.error).c_str());
        result.reason = short_save_failure(file.error_number);
        return result;
    }
    int e = 0;
    std::string why;
    if (!write_reserved_screenshot(ctx, file, why, e)) {
        std::fprintf(err, "kelpra: screenshot not saved: %s\n", terminal_safe(why).c_str());
        result.reason = short_save_failure(e);
        return result;
    }
    // A closed standard output (kelpra | head -n1) is a message, never the end of the program.
    if (std::fprintf(out, "%s\n", file.path.c_str()) < 0 || std::fflush(out) != 0) {
        const int write_error = errno;
        std::clearerr(out);
        std::fprintf(err, "kelpra: screenshot saved, but its path could not be printed: %s\n",
                     std::strerror(write_error));
    }
    result.saved = true;
    result.path = file.path;
    return result;
}

std::string short_save_failure(int error_number) {
    for (const FailureWords& row : FAILURE_WORDS)
        if (row.error_number == error_number) return translate(row.words);
    return std::strerror(error_number);
}

std::string shown_path(const std::string& path, const std::string& home) {
    std::error_code ignored;
    const std::filesystem::path full = std::filesystem::absolute(path, ignored).lexically_normal();
    std::string text = full.empty() ? path : full.string();
    std::string root = home;
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    if (root.size() > 1 && text.starts_with(root) && (text.size() == root.size() || text[root.size()] == '/'))
        text = "~" + text.substr(root.size());
    return text;
}

std::string screenshot_notice(const ScreenshotResult& result, const std::string& home) {
    if (result.saved)
        return fill_in(translate(N_("image enregistrée : %s")), {shown_path(result.path, home)});
    if (result.folder.empty()) return fill_in(translate(N_("image non enregistrée : %s")), {result.reason});
    return fill_in(translate(N_("image non enregistrée dans %s : %s")),
                   {shown_path(result.folder, home), result.reason});
}

std::tm local_wall_time() {
    platform::Platform* p = gfx_platform();
    const std::time_t now = p ? static_cast<std::time_t>(p->wall_seconds()) : std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

bool save_screen_screenshot() {
    platform::Platform* p = gfx_platform();
    const std::tm local = local_wall_time();
    // A browser saves it as a download: there is no pictures folder to write to.
    const GrContext* screen = GrScreenContext();
    if (p != nullptr && screen != nullptr && !screen->pixels.empty() &&
        p->offer_picture(screen->pixels.data(), screen->width, screen->height, screen->width, gfx_palette(),
                         screenshot_file_name(local, 1)))
        return true;
    const ScreenshotEnv env = screenshot_env_from_process();
    const ScreenshotResult result = save_screenshot(screen, env, local, stdout, stderr);
    gfx_show_title_notice(screenshot_notice(result, env.home).c_str(), SCREENSHOT_NOTICE_MS);
    return result.saved;
}
