/*
 * Settles on a renderer kind from up to three strings: the environment value, SDL's renderer name
 * and an OpenGL driver's own name. The environment value is first parsed into a request, which
 * choose_renderer then weighs against the two names. No state is kept between calls.
 */
#include "platform/renderer_choice.h"

#include <cctype>
#include <string>

namespace platform {

namespace {

// Markers of CPU rasterisers in GL_RENDERER strings (Mesa's llvmpipe, softpipe
// and classic swrast, Google's SwiftShader, Apple's and Microsoft's fall-backs).
constexpr std::string_view SOFTWARE_RASTERISER_MARKERS[] = {
    "llvmpipe",
    "softpipe",
    "swrast",
    "software rasterizer",
    "swiftshader",
    "apple software renderer",
    "basic render driver",
};

// The casts to unsigned char matter: a negative char passed to isspace or tolower is undefined
// behaviour.
std::string lower_trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

RendererRequest parse_renderer_request(const char* env_value) {
    if (env_value == nullptr) return RendererRequest::AUTO;
    // " Software " becomes "software"; a value of blanks alone ends up empty and counts as AUTO.
    const std::string value = lower_trimmed(env_value);
    if (value.empty() || value == "auto") return RendererRequest::AUTO;
    if (value == "software") return RendererRequest::SOFTWARE;
    if (value == "accelerated") return RendererRequest::ACCELERATED;
    return RendererRequest::INVALID;
}

// Searches for substrings in the lowered name, so markers must be lower case: "llvmpipe (LLVM 15)"
// matches. An empty name gives false.
bool is_software_rasteriser(std::string_view gl_renderer) {
    const std::string name = lower_trimmed(gl_renderer);
    for (std::string_view marker : SOFTWARE_RASTERISER_MARKERS)
        if (name.find(marker) != std::string::npos) return true;
    return false;
}

// A case-sensitive prefix test, so "opengles2" passes as well as "opengl".
bool is_opengl_renderer(std::string_view renderer_name) { return renderer_name.substr(0, 6) == "opengl"; }

RendererKind choose_renderer(RendererRequest request, std::string_view renderer_name,
                             std::string_view gl_renderer) {
    const bool have_accelerated = !renderer_name.empty() && renderer_name != "software";
    switch (request) {
        case RendererRequest::SOFTWARE: return RendererKind::SOFTWARE;
        case RendererRequest::ACCELERATED:
            // An explicit request skips the rasteriser check: even OpenGL on llvmpipe is accepted.
            return have_accelerated ? RendererKind::ACCELERATED : RendererKind::SOFTWARE;
        case RendererRequest::AUTO:
        case RendererRequest::INVALID: break;
    }
    if (!have_accelerated) return RendererKind::SOFTWARE;
    // Emptiness is tested separately because is_software_rasteriser("") is false.
    if (is_opengl_renderer(renderer_name))
        return gl_renderer.empty() || is_software_rasteriser(gl_renderer) ? RendererKind::SOFTWARE
                                                                          : RendererKind::ACCELERATED;
    return RendererKind::ACCELERATED;  // Direct3D, Metal: a graphics card's own interface
}

}  // namespace platform
