/*
 * Picks the renderer in two steps: chooseRenderer() before one exists, from the forced name and
 * the presence of a GPU device, and confirmRenderer() afterwards, from what SDL and the driver
 * report. Only the unforced default leaves checkDriver true, so that is the one choice the second
 * step can change. The last two functions gather the facts these steps work from.
 */
#include "platform/backend/sdl/RendererChoice.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace engine {

namespace {

std::string lowered(std::string_view text) {
    std::string out(text);
    // tolower() is undefined for negative values, hence the unsigned char.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

bool isCpuRasteriser(std::string_view glRenderer) {
    // Mesa's CPU drivers; the classic swrast calls itself "Software Rasterizer".
    static constexpr std::array<std::string_view, 4> kNames{"llvmpipe", "softpipe", "swrast", "software rasterizer"};
    const std::string name = lowered(glRenderer);
    // A match anywhere in the string counts, whatever text surrounds the name.
    return std::any_of(kNames.begin(), kNames.end(), [&](std::string_view n) { return name.find(n) != std::string::npos; });
}

RendererChoice chooseRenderer(const char* forced, bool gpuDevice) {
    const std::string force = forced ? lowered(forced) : std::string();
    if (force == "software") return {RendererKind::Software, "HEXPOP_RENDERER=software", false};
    if (force == "opengl") return {RendererKind::OpenGl, "HEXPOP_RENDERER=opengl", false};
    // An unknown forced name gets here too and counts as none.
    if (!gpuDevice) return {RendererKind::Software, "no GPU device, so OpenGL would rasterise on the CPU", false};
    return {};
}

RendererChoice confirmRenderer(const RendererChoice& before, bool sdlSaysSoftware, std::string_view glRenderer) {
    if (before.kind != RendererKind::OpenGl || !before.checkDriver) return before;
    if (sdlSaysSoftware) return {RendererKind::Software, "SDL's OpenGL renderer is a software one", false};
    if (isCpuRasteriser(glRenderer))
        return {RendererKind::Software, "the OpenGL driver (" + std::string(glRenderer) + ") rasterises on the CPU", false};
    return before;
}

bool gpuDevicePresent() {
#if defined(__linux__) && !defined(__ANDROID__)
    std::error_code ec;
    if (std::filesystem::exists("/dev/nvidia0", ec)) return true;
    // With an error code, a missing directory gives an empty loop instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string name = entry.path().filename().string();
        // rfind() from position 0 tests the start only: renderD128 and card0 match, by-path does
        // not.
        if (name.rfind("render", 0) == 0 || name.rfind("card", 0) == 0) return true;
    }
    return false;
#else
    return true;
#endif
}

std::string currentGlRenderer() {
    constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    // glGetString needs a context current on the calling thread, so without one the result is
    // empty.
    if (!getString || !SDL_GL_GetCurrentContext()) return {};
    const unsigned char* name = getString(kGlRenderer);
    return name ? reinterpret_cast<const char*>(name) : std::string();
}

}  // namespace engine
