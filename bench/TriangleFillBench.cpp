// The software window's own triangle fill, on what it fills while the player
// aims: the aim line (a strip of shaded, untextured triangles whose colour
// fades along it) and the launcher's turned picture, in a 450 x 800 window's
// pixels. Each iteration fills the shape once, whole.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/render/SoftwareTriangles.h"

namespace {

constexpr int kWindowWidth = 450, kWindowHeight = 800;

struct WindowPixels {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWindowWidth, kWindowHeight, 32, SDL_PIXELFORMAT_RGB888);
    WindowPixels() { SDL_FillRect(surface, nullptr, 0x203050); }
    ~WindowPixels() { SDL_FreeSurface(surface); }
};

// A slanted line 230 pixels long and `width` wide, cut into pieces of 48
// pixels or less as the line renderer cuts it, its colour fading from one
// end to the other.
void aimStrip(float width, std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
    const SDL_FPoint from{225, 610}, to{150, 390};
    const float length = std::hypot(to.x - from.x, to.y - from.y);
    const int pieces = static_cast<int>(std::ceil(length / 48));
    const float nx = -(to.y - from.y) / length * width / 2, ny = (to.x - from.x) / length * width / 2;
    for (int i = 0; i <= pieces; ++i) {
        const float f = static_cast<float>(i) / pieces;
        const SDL_FPoint p{from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f};
        const SDL_Color c{255, 255, static_cast<Uint8>(255 - 120 * f), static_cast<Uint8>(230 - 200 * f)};
        vertices.push_back({{p.x + nx, p.y + ny}, c, {f, 0}});
        vertices.push_back({{p.x - nx, p.y - ny}, c, {f, 1}});
        if (i > 0) {
            const int k = 2 * (i - 1);
            indices.insert(indices.end(), {k, k + 1, k + 2, k + 1, k + 3, k + 2});
        }
    }
}

void BM_FillAimLine(benchmark::State& state) {
    WindowPixels window;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    aimStrip(static_cast<float>(state.range(0)), vertices, indices);
    const SDL_Rect all{0, 0, kWindowWidth, kWindowHeight};
    for (auto _ : state)
        engine::fillTriangles(window.surface, nullptr, vertices.data(), indices.data(), static_cast<int>(indices.size()),
                              all, true);
    benchmark::DoNotOptimize(window.surface->pixels);
}
// The outer glow and the inner line.
BENCHMARK(BM_FillAimLine)->Arg(30)->Arg(11)->Unit(benchmark::kMicrosecond);

void BM_FillTurnedSprite(benchmark::State& state) {
    WindowPixels window;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(window.surface);
    constexpr int kSide = 96;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kSide, kSide);
    void* pixels;
    int pitch;
    SDL_LockTexture(texture, nullptr, &pixels, &pitch);
    // A round picture: opaque inside, a soft rim, clear corners.
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const float d = std::hypot(x - kSide / 2.f, y - kSide / 2.f) / (kSide / 2.f);
            const int alpha = d < 0.9f ? 255 : d < 1 ? static_cast<int>(255 * (1 - d) * 10) : 0;
            static_cast<Uint32*>(pixels)[y * pitch / 4 + x] = static_cast<Uint32>(alpha) << 24 | 0xC08030u;
        }
    SDL_UnlockTexture(texture);
    const float angle = 0.35f, cx = 225, cy = 640;
    const SDL_FPoint corner[4] = {{-48, -48}, {48, -48}, {48, 48}, {-48, 48}}, uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = {{cx + corner[i].x * std::cos(angle) - corner[i].y * std::sin(angle),
                 cy + corner[i].x * std::sin(angle) + corner[i].y * std::cos(angle)},
                {255, 255, 255, 255},
                uv[i]};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    const SDL_Rect all{0, 0, kWindowWidth, kWindowHeight};
    for (auto _ : state) engine::fillTriangles(window.surface, texture, v, idx, 6, all, true);
    benchmark::DoNotOptimize(window.surface->pixels);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
}
BENCHMARK(BM_FillTurnedSprite)->Unit(benchmark::kMicrosecond);

}  // namespace
