#pragma once
// A software renderer drawing into a surface of its own (32-bit XRGB), the
// way a software window draws into its pixels; for tests that set what SDL
// draws beside what the game draws into those pixels itself.
#include <SDL.h>

#include <functional>

namespace software_canvas {

struct Canvas {
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    Canvas(int width, int height)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)),
          renderer(SDL_CreateSoftwareRenderer(surface)) {}
    ~Canvas() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    Uint32 at(int x, int y) const { return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x]; }
    // Paints the whole canvas the tests' background colour.
    void clearToBackground() {
        SDL_SetRenderDrawColor(renderer, 30, 60, 90, 255);
        SDL_RenderClear(renderer);
        SDL_RenderFlush(renderer);
    }
};

// A texture the game can read back (ARGB8888, streaming, as a software
// window's are), its texel at x, y given by `texel`, drawn with `mode`.
inline SDL_Texture* readableTexture(SDL_Renderer* renderer, int width, int height,
                                    const std::function<Uint32(int x, int y)>& texel,
                                    SDL_BlendMode mode = SDL_BLENDMODE_BLEND) {
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    void* pixels;
    int pitch;
    SDL_LockTexture(t, nullptr, &pixels, &pitch);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) static_cast<Uint32*>(pixels)[y * pitch / 4 + x] = texel(x, y);
    SDL_UnlockTexture(t);
    SDL_SetTextureBlendMode(t, mode);
    return t;
}

}  // namespace software_canvas
