// Which SDL renderer draws the window: the accelerated one when a graphics card
// is behind it, else the software renderer onto the window's own framebuffer
// (an OpenGL renderer on a software rasteriser costs far more CPU than that).
// KELPRA_RENDERER=software|accelerated|auto forces either or lets the machine
// decide. Pure functions: the SDL side asks them and acts.
#pragma once

#include <string_view>

namespace platform {

enum class RendererKind { SOFTWARE, ACCELERATED };

// What the environment asks for. INVALID: a value we do not know (decided as AUTO).
enum class RendererRequest { AUTO, SOFTWARE, ACCELERATED, INVALID };

// env_value: KELPRA_RENDERER as read (nullptr when unset); case and blanks around ignored.
RendererRequest parse_renderer_request(const char* env_value);

// True when an OpenGL GL_RENDERER string names a rasteriser that runs on the CPU.
bool is_software_rasteriser(std::string_view gl_renderer);

// renderer_name: SDL's name of the accelerated renderer it made ("" when none
// could be made); gl_renderer: its GL_RENDERER string for an OpenGL renderer
// ("" when unknown or not OpenGL). An OpenGL renderer we cannot identify counts
// as software: that choice is never the costly one.
RendererKind choose_renderer(RendererRequest request, std::string_view renderer_name,
                             std::string_view gl_renderer);

// The renderer families whose driver is identified by GL_RENDERER.
bool is_opengl_renderer(std::string_view renderer_name);

}  // namespace platform
