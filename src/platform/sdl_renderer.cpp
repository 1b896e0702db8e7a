#include "platform/sdl_renderer.h"

#include <SDL_opengl.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "platform/renderer_choice.h"

namespace platform {

namespace {

struct HintDefault {
    const char* name;
    const char* value;
};
constexpr HintDefault SDL_HINT_DEFAULTS[] = {
    // The software renderer blits onto the window's own framebuffer (XShm on
    // X11), which only works when SDL does not put a texture behind it.
    {SDL_HINT_FRAMEBUFFER_ACCELERATION, "0"},
    {SDL_HINT_RENDER_VSYNC, "0"},
    {SDL_HINT_RENDER_SCALE_QUALITY, "nearest"},
    // A click that focuses the window is still a click on the panel.
    {SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1"},
};

std::string renderer_name(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr) return "";
    return info.name;
}

// GL_RENDERER of the context an OpenGL renderer has just made current.
std::string gl_renderer_string() {
    if (SDL_GL_GetCurrentContext() == nullptr) return "";
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (get_string == nullptr) return "";
    const GLubyte* text = get_string(GL_RENDERER);
    return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

SDL_Renderer* make_software_renderer(SDL_Window* window) {
    // By index, so that no render-driver hint turns it into another renderer.
    const int count = SDL_GetNumRenderDrivers();
    for (int i = 0; i < count; ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && SDL_strcmp(info.name, "software") == 0)
            return SDL_CreateRenderer(window, i, SDL_RENDERER_SOFTWARE);
    }
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// Video drivers that show nothing (named only by tests and tools): no card to use.
bool driver_shows_nothing() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
}

// Long enough for a slow OpenGL driver under the sanitizers; a child that takes
// longer is stuck and its answer is not worth waiting for.
constexpr int PROBE_TIMEOUT_MS = 10000;
constexpr std::size_t PROBE_ANSWER_MAX = 4096;

// In the child: the accelerated renderer's name and GL_RENDERER as two lines.
[[noreturn]] void answer_probe(int fd) {
    std::string answer = "\n\n";
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && !driver_shows_nothing()) {
        SDL_Window* window = SDL_CreateWindow("", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
        SDL_Renderer* renderer =
            window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        const std::string name = renderer_name(renderer);
        const std::string gl = is_opengl_renderer(name) ? gl_renderer_string() : "";
        answer = name + "\n" + gl + "\n";
    }
    for (std::size_t at = 0; at < answer.size();) {
        const ssize_t n = ::write(fd, answer.data() + at, answer.size() - at);
        if (n <= 0) break;
        at += std::size_t(n);
    }
    // No exit handlers, no flush of the parent's buffered output, no leak report
    // for a driver this process was made to load and drop.
    ::_exit(0);
}

OpenedRenderer described(SDL_Renderer* renderer, const std::string& gl) {
    OpenedRenderer out;
    out.renderer = renderer;
    out.description = renderer_name(renderer);
    if (!gl.empty())
        out.description += (out.description == "software" ? " (OpenGL there: " : " (") + gl + ")";
    return out;
}

}  // namespace

void apply_sdl_hint_defaults() {
    for (const HintDefault& hint : SDL_HINT_DEFAULTS) SDL_SetHint(hint.name, hint.value);
}

RendererProbe probe_renderer(const char* kelpra_renderer) {
    RendererProbe probe;
    const RendererRequest request = parse_renderer_request(kelpra_renderer);
    if (request == RendererRequest::SOFTWARE || request == RendererRequest::ACCELERATED ||
        SDL_getenv("SDL_RENDER_DRIVER") != nullptr)
        return probe;  // decided without asking the driver
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return probe;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(ends[0]);
        ::close(ends[1]);
        return probe;
    }
    if (child == 0) {
        ::close(ends[0]);
        answer_probe(ends[1]);
    }
    ::close(ends[1]);
    std::string answer;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(PROBE_TIMEOUT_MS);
    bool finished = false;
    while (answer.size() < PROBE_ANSWER_MAX) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd ready{ends[0], POLLIN, 0};
        const int polled = ::poll(&ready, 1, static_cast<int>(left.count()));
        if (polled < 0 && errno == EINTR) continue;
        if (polled <= 0) break;
        char chunk[512];
        const ssize_t n = ::read(ends[0], chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            finished = n == 0;
            break;
        }
        answer.append(chunk, std::size_t(n));
    }
    ::close(ends[0]);
    if (!finished) ::kill(child, SIGKILL);
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    // Two complete lines, or no answer: a child that died half way tells nothing.
    const std::size_t first = answer.find('\n');
    const std::size_t second = first == std::string::npos ? first : answer.find('\n', first + 1);
    probe.done = true;
    if (finished && second != std::string::npos) {
        probe.renderer_name = answer.substr(0, first);
        probe.gl_renderer = answer.substr(first + 1, second - first - 1);
    }
    return probe;
}

OpenedRenderer open_chosen_renderer(SDL_Window* window, const char* kelpra_renderer,
                                    const RendererProbe& probe) {
    const RendererRequest request = parse_renderer_request(kelpra_renderer);
    std::string warning;
    if (request == RendererRequest::INVALID)
        warning = "kelpra: KELPRA_RENDERER is not software, accelerated or auto; the machine decides";
    if (request != RendererRequest::SOFTWARE && request != RendererRequest::ACCELERATED &&
        SDL_getenv("SDL_RENDER_DRIVER") != nullptr) {
        // The user named SDL's renderer: that is SDL's own setting to obey.
        OpenedRenderer out = described(SDL_CreateRenderer(window, -1, 0), "");
        if (out.renderer == nullptr) out = described(make_software_renderer(window), "");
        out.warning = warning;
        return out;
    }
    // Drivers that show nothing (named only by tests and tools) have no card to
    // use: trying OpenGL there would only load a software rasteriser.
    const bool shows_nothing = driver_shows_nothing();
    SDL_Renderer* renderer = nullptr;
    std::string gl;
    if (probe.done && request != RendererRequest::ACCELERATED) {
        // The child has asked the driver: this process loads it only to keep it.
        gl = probe.gl_renderer;
        if (!shows_nothing &&
            choose_renderer(request, probe.renderer_name, probe.gl_renderer) == RendererKind::ACCELERATED)
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    } else if (request == RendererRequest::ACCELERATED ||
               (request != RendererRequest::SOFTWARE && !shows_nothing)) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        const std::string name = renderer_name(renderer);
        if (is_opengl_renderer(name)) gl = gl_renderer_string();
        if (choose_renderer(request, name, gl) == RendererKind::SOFTWARE && renderer != nullptr) {
            SDL_DestroyRenderer(renderer);
            renderer = nullptr;
        }
    }
    if (renderer == nullptr) renderer = make_software_renderer(window);
    OpenedRenderer out = described(renderer, gl);
    out.warning = warning;
    return out;
}

}  // namespace platform
