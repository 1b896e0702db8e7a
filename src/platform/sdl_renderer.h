// The SDL hints a window of ours is made under and the renderer that draws it,
// shared by the real window and the bare present benchmark so both draw alike.
//
// open_chosen_renderer() tries SDL's accelerated renderer, asks which driver is
// behind it and keeps it only where renderer_choice says so; otherwise (and
// whenever the accelerated one cannot be made) the software renderer. A user's
// own SDL_RENDER_DRIVER is still obeyed unless KELPRA_RENDERER is set. SDL's
// offscreen and dummy drivers get the software renderer unless it is forced.
//
// Asking which OpenGL driver is behind the accelerated renderer loads that
// driver, and a process keeps it (Mesa's llvmpipe: some 70 MB) even when the
// answer is "a software rasteriser, use the software renderer". So the question
// is asked by probe_renderer() in a short-lived child process before video
// starts in ours; the driver is loaded here only when it is kept.
#pragma once

#include <SDL.h>

#include <string>

namespace platform {

// Our defaults for SDL's hints; an environment variable of the same name still wins.
void apply_sdl_hint_defaults();

struct OpenedRenderer {
    SDL_Renderer* renderer = nullptr;  // nullptr: none could be made (SDL_GetError says why)
    std::string description;           // e.g. "software (OpenGL there: llvmpipe ...)"
    std::string warning;               // a line for standard error, or empty
};

// What a child process found behind SDL's accelerated renderer.
struct RendererProbe {
    bool done = false;          // false: not asked (not needed, or no child could be made)
    std::string renderer_name;  // SDL's name of the accelerated renderer; "" when none could be made
    std::string gl_renderer;    // its GL_RENDERER for an OpenGL renderer, else ""
};

// Asks in a child process, when the choice depends on it (KELPRA_RENDERER auto
// or unset, no SDL_RENDER_DRIVER). Call it before SDL's video starts in this
// process and with no other thread running; it waits for the child at most a
// few seconds (a child that hangs is killed and counts as no answer).
RendererProbe probe_renderer(const char* kelpra_renderer);

// kelpra_renderer: the value of KELPRA_RENDERER (nullptr when unset); probe:
// the child's answer (without one the question is asked in this process).
OpenedRenderer open_chosen_renderer(SDL_Window* window, const char* kelpra_renderer,
                                    const RendererProbe& probe = {});

}  // namespace platform
