#pragma once
// A software renderer drawing into a surface of its own (32-bit XRGB), the
// way a software window draws into its pixels; for tests that set what SDL
// draws beside what the game draws into those pixels itself.
#include <SDL.h>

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
};

}  // namespace software_canvas
