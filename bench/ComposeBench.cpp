// Composing a level left idle in a 450 x 800 software window: the hint arrow
// turns over the board's background, the launcher and its ball, and each
// iteration draws the frame that changed (the arrow's rectangle) as the
// window does, straight into its pixels.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/FrameComposer.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Texture.h"

namespace {

using namespace engine;

constexpr int kWindowWidth = 450, kWindowHeight = 800;

// A w x h picture: a round one (opaque inside, a soft rim, clear corners) or, not round, an opaque gradient.
TexturePtr picture(RenderContext& context, int w, int h, bool round, Uint32 colour) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float d = std::hypot(x - w / 2.f, y - h / 2.f) / (std::min(w, h) / 2.f);
            const int alpha = !round ? 255 : d < 0.9f ? 255 : d < 1 ? static_cast<int>(255 * (1 - d) * 10) : 0;
            static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] =
                static_cast<Uint32>(alpha) << 24 | ((colour + static_cast<Uint32>(x + y * 3)) & 0xFFFFFFu);
        }
    TexturePtr texture = context.textureFromSurface(surface);
    SDL_FreeSurface(surface);
    return texture;
}

void BM_ComposeTurningArrow(benchmark::State& state) {
    SDL_Surface* window = SDL_CreateRGBSurfaceWithFormat(0, kWindowWidth, kWindowHeight, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(window);
    setReadableTextures(renderer, true);
    {
        RenderContext context(renderer);
        context.setDirectTarget(window);
        const float scale = static_cast<float>(kWindowWidth) / RenderContext::kWidth;
        TexturePtr background = picture(context, kWindowWidth, kWindowHeight, false, 0x203050);
        TexturePtr launcher = picture(context, 95, 95, true, 0xC08030);
        TexturePtr ball = picture(context, 43, 43, true, 0xE0C020);
        TexturePtr arrow = picture(context, 40, 30, true, 0xF0F0F0);
        FrameComposer composer;
        float angle = 0;
        for (auto _ : state) {
            context.beginFrame();
            context.setOutputTransform(scale, {});
            context.clear(Color::black());
            context.drawImage(background.get(), {0, 0, RenderContext::kWidth, RenderContext::kHeight}, Color::white());
            context.drawImage(launcher.get(), {283, 957, 95 / scale, 95 / scale}, Color::white());
            context.drawImage(ball.get(), {325, 998, 43 / scale, 43 / scale}, Color::white());
            std::array<Vec2, 4> corners;
            const Vec2 half[4] = {{-36, -27}, {36, -27}, {36, 27}, {-36, 27}};
            const float c = std::cos(angle), s = std::sin(angle);
            for (size_t k = 0; k < 4; ++k)
                corners[k] = {330 + half[k].x * c - half[k].y * s, 1030 + half[k].x * s + half[k].y * c};
            context.drawQuad(arrow.get(), corners, {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}, {1, 1, 1, 0.8f});
            context.setOutputTransform(1, {});
            composer.compose(context, context.takeFrame(), {0, 0, kWindowWidth, kWindowHeight}, true);
            context.recycle(composer.takeSpent());
            angle += 0.05f;  // 180 degrees a second at 60 frames a second
        }
        // 1 when the last frame was drawn over the kept pixels under the arrow.
        state.counters["kept"] = composer.lastDamage().fromBackdrop;
    }
    setReadableTextures(renderer, false);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(window);
}
BENCHMARK(BM_ComposeTurningArrow)->Unit(benchmark::kMicrosecond);

}  // namespace
