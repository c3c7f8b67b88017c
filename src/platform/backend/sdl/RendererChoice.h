#pragma once
// Which SDL renderer a window draws with. OpenGL is the default where it runs
// on a GPU; where its driver fills pixels on the CPU (Mesa's llvmpipe,
// softpipe or swrast, as on a machine without a GPU or under Xvfb), SDL's own
// software renderer costs a fraction of the CPU and the memory, so the window
// uses that instead. HEXPOP_RENDERER=opengl|software forces one.
#include <string>
#include <string_view>

namespace engine {

enum class RendererKind { OpenGl, Software };

struct RendererChoice {
    RendererKind kind = RendererKind::OpenGl;
    std::string reason;  // for the log, when the choice is not the plain default
    // Whether the OpenGL renderer, once made, is to be checked for a CPU rasteriser.
    bool checkDriver = true;
};

// True when an OpenGL renderer string names a rasteriser that runs on the CPU.
bool isCpuRasteriser(std::string_view glRenderer);

// The choice before any renderer is made: `forced` is HEXPOP_RENDERER (or
// nullptr), `gpuDevice` whether the system has a device a GPU driver could use.
RendererChoice chooseRenderer(const char* forced, bool gpuDevice);

// The choice once the OpenGL renderer is made: SDL's flags for it and the
// driver's renderer string. Software when the driver turns out to be a CPU
// rasteriser, unless OpenGL was forced.
RendererChoice confirmRenderer(const RendererChoice& before, bool sdlSaysSoftware, std::string_view glRenderer);

// Whether this system has a device a GPU driver could draw with. Linux
// desktops: a DRM node (/dev/dri) or NVIDIA's device; without one, Mesa can
// only rasterise on the CPU. Elsewhere assumed true.
bool gpuDevicePresent();

// The GL_RENDERER string of the OpenGL context current on this thread; empty without one.
std::string currentGlRenderer();

}  // namespace engine
