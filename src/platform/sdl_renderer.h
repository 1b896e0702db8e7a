// The SDL hints a window of ours is made under and the renderer that draws it,
// shared by the real window and the bare present benchmark so both draw alike.
//
// open_chosen_renderer() tries SDL's accelerated renderer, asks which driver is
// behind it and keeps it only where renderer_choice says so; otherwise (and
// whenever the accelerated one cannot be made) the software renderer. A user's
// own SDL_RENDER_DRIVER is still obeyed unless KELPRA_RENDERER is set. SDL's
// offscreen and dummy drivers get the software renderer unless it is forced.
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

// kelpra_renderer: the value of KELPRA_RENDERER (nullptr when unset).
OpenedRenderer open_chosen_renderer(SDL_Window* window, const char* kelpra_renderer);

}  // namespace platform
