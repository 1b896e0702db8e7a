#include "platform/sdl_renderer.h"

#include <SDL_opengl.h>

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

OpenedRenderer open_chosen_renderer(SDL_Window* window, const char* kelpra_renderer) {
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
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool shows_nothing =
        driver != nullptr && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
    SDL_Renderer* renderer = nullptr;
    std::string gl;
    if (request == RendererRequest::ACCELERATED || (request != RendererRequest::SOFTWARE && !shows_nothing)) {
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
