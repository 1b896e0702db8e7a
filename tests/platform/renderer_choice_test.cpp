// Which renderer draws the window: forced by KELPRA_RENDERER, else the
// accelerated one only with a graphics card behind it.
#include "platform/renderer_choice.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr RendererKind SW = RendererKind::SOFTWARE;
constexpr RendererKind ACC = RendererKind::ACCELERATED;

TEST(RendererChoice, EnvironmentAndDriverDecide) {
    struct Case {
        const char* env;       // KELPRA_RENDERER, nullptr: unset
        const char* renderer;  // SDL's accelerated renderer, "" when none could be made
        const char* gl;        // its GL_RENDERER
        RendererKind want;
    };
    const Case cases[] = {
        // The machine decides.
        {nullptr, "opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", SW},  // Xvfb, most containers
        {nullptr, "opengl", "softpipe", SW},
        {nullptr, "opengles2", "Mesa OffScreen / swrast", SW},
        {nullptr, "opengl", "Software Rasterizer", SW},
        {nullptr, "opengles2", "Google SwiftShader", SW},
        {nullptr, "opengl", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", ACC},
        {nullptr, "opengl", "NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", ACC},
        {nullptr, "opengles2", "AMD Radeon RX 6600 (navi23, LLVM 15.0.7, DRM 3.49)", ACC},
        {nullptr, "opengl", "", SW},  // no answer from the driver: the light choice
        {nullptr, "direct3d11", "", ACC},
        {nullptr, "metal", "", ACC},
        {nullptr, "software", "", SW},  // SDL had no accelerated one
        {nullptr, "", "", SW},
        {"", "opengl", "Mesa Intel(R) Xe Graphics (TGL GT2)", ACC},
        {"  Auto ", "opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", SW},
        {"fast", "opengl", "Mesa Intel(R) Xe Graphics (TGL GT2)", ACC},  // not ours: as unset
        // Forced.
        {"software", "opengl", "NVIDIA GeForce RTX 3070/PCIe/SSE2", SW},
        {"SOFTWARE\n", "opengl", "NVIDIA GeForce RTX 3070/PCIe/SSE2", SW},
        {"accelerated", "opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", ACC},
        {"accelerated", "opengl", "", ACC},
        {"accelerated", "", "", SW},  // none could be made
        {"accelerated", "software", "", SW},
    };
    for (const Case& c : cases) {
        const RendererRequest request = parse_renderer_request(c.env);
        EXPECT_EQ(choose_renderer(request, c.renderer, c.gl), c.want)
            << "env " << (c.env ? c.env : "(unset)") << ", " << c.renderer << ", " << c.gl;
    }
}

TEST(RendererChoice, OnlyKnownValuesOfTheVariableAreTakenAsAsked) {
    EXPECT_EQ(parse_renderer_request(nullptr), RendererRequest::AUTO);
    EXPECT_EQ(parse_renderer_request(" "), RendererRequest::AUTO);
    EXPECT_EQ(parse_renderer_request("Accelerated"), RendererRequest::ACCELERATED);
    EXPECT_EQ(parse_renderer_request("soft"), RendererRequest::INVALID);
    EXPECT_EQ(parse_renderer_request("software; rm -rf"), RendererRequest::INVALID);
}

}  // namespace
}  // namespace platform
