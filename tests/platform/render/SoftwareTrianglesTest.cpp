// Slanted triangles filled straight into a software window's pixels look as
// SDL's own filling of them does.
#include <gtest/gtest.h>
#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/render/SoftwareTriangles.h"
#include "SoftwareCanvas.h"

namespace {

// The canvases of these tests are 240 x 240, cleared to one colour.
struct Canvas : software_canvas::Canvas {
    Canvas() : software_canvas::Canvas(240, 240) { clearToBackground(); }
};

// How SDL's picture and ours differ: pixels SDL drew on, and pixels further
// apart than `tolerance` in a channel, along the outline (where one of them
// left the background) or inside.
struct Differences {
    int inside = 0, far = 0, edge = 0;
};
Differences compare(const Canvas& sdl, const Canvas& ours, int tolerance) {
    Differences d;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 240; ++x) {
            const Uint32 p = sdl.at(x, y), q = ours.at(x, y);
            int worst = 0;
            for (int s = 0; s < 24; s += 8) worst = std::max(worst, std::abs(int((p >> s) & 255) - int((q >> s) & 255)));
            if (p != sdl.at(0, 0)) ++d.inside;
            if (worst > tolerance) (p == sdl.at(0, 0) || q == ours.at(0, 0) ? d.edge : d.far)++;
        }
    return d;
}

SDL_Texture* checker(SDL_Renderer* renderer) {
    return software_canvas::readableTexture(renderer, 32, 24,
                                            [](int x, int y) { return (x / 4 + y / 4) % 2 ? 0xC0FF8020u : 0xFF2040E0u; });
}

// Tinted, and faded without a tint (the hint arrow fading in and out).
class TurnedSprite : public ::testing::TestWithParam<SDL_Color> {};

TEST_P(TurnedSprite, FilledMatchesSdlsButForItsEdge) {
    const SDL_Color tint = GetParam();
    Canvas sdl, ours;
    SDL_Texture* a = checker(sdl.renderer);
    SDL_Texture* b = checker(ours.renderer);
    const float angle = 0.4f, cx = 120, cy = 120;
    const SDL_FPoint half[4] = {{-80, -50}, {80, -50}, {80, 50}, {-80, 50}};
    SDL_Vertex v[4];
    const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i)
        v[i] = {{cx + half[i].x * std::cos(angle) - half[i].y * std::sin(angle),
                 cy + half[i].x * std::sin(angle) + half[i].y * std::cos(angle)},
                tint,
                uv[i]};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    ASSERT_TRUE(engine::fillsAsTriangles(v, idx, 6));
    SDL_RenderGeometry(sdl.renderer, a, v, 4, idx, 6);
    SDL_RenderFlush(sdl.renderer);
    ASSERT_TRUE(engine::fillTriangles(ours.surface, b, v, idx, 6, {0, 0, 240, 240}, true));

    const Differences d = compare(sdl, ours, 2);
    EXPECT_GT(d.inside, 10000);
    EXPECT_LT(d.far, d.inside / 50) << "texels sampled elsewhere";
    EXPECT_LT(d.edge, 1200) << "pixels along the outline, one side or the other";
    SDL_DestroyTexture(a);
    SDL_DestroyTexture(b);
}

// The aim line: untextured triangles whose colour and alpha fade along the
// strip, some channels running past 0..255 between the vertices' rounding.
INSTANTIATE_TEST_SUITE_P(Tints, TurnedSprite,
                         ::testing::Values(SDL_Color{255, 230, 200, 220}, SDL_Color{255, 255, 255, 150}),
                         [](const auto& info) { return info.param.g == 255 ? "Faded" : "Tinted"; });

TEST(SoftwareTriangles, AShadedStripMatchesSdlsButForItsEdge) {
    Canvas sdl, ours;
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    const SDL_FPoint from{200, 220}, to{40, 20};
    for (int i = 0; i <= 5; ++i) {
        const float f = i / 5.f;
        const SDL_FPoint p{from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f};
        const SDL_Color c{255, static_cast<Uint8>(40 + 200 * f), static_cast<Uint8>(255 - 255 * f),
                          static_cast<Uint8>(i % 2 ? 255 : 230 - 180 * f)};
        v.push_back({{p.x + 14, p.y - 11}, c, {0, 0}});
        v.push_back({{p.x - 14, p.y + 11}, c, {0, 0}});
        if (i > 0) idx.insert(idx.end(), {2 * i - 2, 2 * i - 1, 2 * i, 2 * i - 1, 2 * i + 1, 2 * i});
    }
    const int count = static_cast<int>(idx.size());
    ASSERT_TRUE(engine::fillsAsTriangles(v.data(), idx.data(), count));
    SDL_SetRenderDrawBlendMode(sdl.renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(sdl.renderer, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), count);
    SDL_RenderFlush(sdl.renderer);
    ASSERT_TRUE(engine::fillTriangles(ours.surface, nullptr, v.data(), idx.data(), count, {0, 0, 240, 240}, true));

    const Differences d = compare(sdl, ours, 3);
    EXPECT_GT(d.inside, 5000);
    EXPECT_LT(d.far, d.inside / 50) << "shades worked out wrong inside the strip";
    EXPECT_LT(d.edge, 900) << "pixels along the outline, one side or the other";
}

TEST(SoftwareTriangles, UprightRectanglesStayWithSdl) {
    SDL_Vertex v[4] = {{{10, 10}, {255, 255, 255, 255}, {0, 0}}, {{50, 10}, {255, 255, 255, 255}, {1, 0}},
                       {{50, 40}, {255, 255, 255, 255}, {1, 1}}, {{10, 40}, {255, 255, 255, 255}, {0, 1}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    EXPECT_FALSE(engine::fillsAsTriangles(v, idx, 6));
}

}  // namespace
