// A picture drawn scaled as an upright rectangle, filtered straight into a
// software window's pixels, looks as SDL's own scaled copy of it does, and
// drawn in pieces comes out as drawn whole.
#include <gtest/gtest.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/render/SoftwareStretch.h"
#include "SoftwareCanvas.h"

namespace {

constexpr int kSide = 200;

// Both canvases of a test start from the same flushed background, so blended pixels can be
// compared one for one.
struct Canvas : software_canvas::Canvas {
    Canvas() : software_canvas::Canvas(kSide, kSide) { clearToBackground(); }
};

// A soft dot as the sparks use, coloured across so that misplaced texels show.
SDL_Texture* softDot(SDL_Renderer* renderer) {
    // The alpha is full out to 0.6 of the radius and falls to 0 at the rim: at 0.8 it is (0.2 *
    // 2.5) squared times 255, about 63. Red grows by 4 a texel along x and green by 4 along y, so
    // a shift either way changes a channel.
    SDL_Texture* t = software_canvas::readableTexture(renderer, 64, 64, [](int x, int y) {
        const float dx = (x + .5f) / 32 - 1, dy = (y + .5f) / 32 - 1;
        const float alpha = std::clamp((1 - std::sqrt(dx * dx + dy * dy)) * 2.5f, 0.f, 1.f);
        return Uint32(alpha * alpha * 255) << 24 | Uint32(x * 4) << 16 | Uint32(y * 4) << 8 | 0x80;
    });
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

// The corners run clockwise on screen from the top left and show the whole texture in one tint.
// The two triangles share the diagonal from corner 0 to corner 2.
struct Quad {
    SDL_Vertex v[4];
    int idx[6] = {0, 1, 2, 0, 2, 3};
    Quad(float x, float y, float w, float h, SDL_Color c) {
        v[0] = {{x, y}, c, {0, 0}};
        v[1] = {{x + w, y}, c, {1, 0}};
        v[2] = {{x + w, y + h}, c, {1, 1}};
        v[3] = {{x, y + h}, c, {0, 1}};
    }
};

struct StretchCase {
    const char* name;
    float x, y, w, h;
    SDL_Color tint;
};

class Stretch : public ::testing::TestWithParam<StretchCase> {};

TEST_P(Stretch, MatchesSdlsScaledCopy) {
    const StretchCase& c = GetParam();
    Canvas sdl, ours;
    // A texture works only with the renderer that made it, so each canvas gets its own dot.
    SDL_Texture* a = softDot(sdl.renderer);
    SDL_Texture* b = softDot(ours.renderer);
    Quad q(c.x, c.y, c.w, c.h, c.tint);
    ASSERT_TRUE(engine::stretchesAsQuad(q.v, 4, q.idx, 6));
    SDL_RenderGeometry(sdl.renderer, a, q.v, 4, q.idx, 6);
    // SDL may hold the geometry back in its queue, and the pixels are read directly from the
    // surface, so the queue must be emptied first.
    SDL_RenderFlush(sdl.renderer);
    ASSERT_TRUE(engine::stretchQuad(ours.surface, b, q.v, {0, 0, kSide, kSide}, true));
    int covered = 0, worst = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const Uint32 p = sdl.at(x, y), r = ours.at(x, y);
            // Pixel 0, 0 lies outside the rectangle of each case, so it still holds the
            // background.
            covered += p != sdl.at(0, 0);
            for (int s = 0; s < 24; s += 8) worst = std::max(worst, std::abs(int((p >> s) & 255) - int((r >> s) & 255)));
        }
    // Two blank pictures would agree perfectly, so SDL's must have changed enough pixels: more
    // than 2100 for the 90 x 70 case.
    EXPECT_GT(covered, static_cast<int>(c.w * c.h / 3));
    EXPECT_LE(worst, 6) << "filtered or placed otherwise than SDL's copy";
    SDL_DestroyTexture(a);
    SDL_DestroyTexture(b);
}

INSTANTIATE_TEST_SUITE_P(Copies, Stretch,
                         ::testing::Values(StretchCase{"ASparkShrunk", 20.3f, 30.6f, 11.4f, 11.4f, {255, 200, 150, 180}},
                                           StretchCase{"Grown", 60.5f, 40.2f, 90.f, 70.f, {255, 255, 255, 255}},
                                           StretchCase{"Faded", 10.f, 100.f, 37.7f, 52.1f, {255, 255, 255, 90}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The tint is translucent, so a pixel blended by two neighbouring pieces would differ just as one
// left out would.
TEST(Stretch, DrawnInPiecesComesOutAsDrawnWhole) {
    Canvas whole, pieces;
    SDL_Texture* a = softDot(whole.renderer);
    SDL_Texture* b = softDot(pieces.renderer);
    Quad q(33.3f, 41.7f, 97.f, 83.f, {255, 220, 180, 200});
    ASSERT_TRUE(engine::stretchQuad(whole.surface, a, q.v, {0, 0, kSide, kSide}, true));
    // Thirteen steps of 16 cover the 200 pixels, the last piece reaching 8 past the edge. Pieces
    // that miss the rectangle must report success too.
    for (int y = 0; y < kSide; y += 16)
        for (int x = 0; x < kSide; x += 16) ASSERT_TRUE(engine::stretchQuad(pieces.surface, b, q.v, {x, y, 16, 16}, true));
    int differing = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) differing += whole.at(x, y) != pieces.at(x, y);
    EXPECT_EQ(differing, 0);
    SDL_DestroyTexture(a);
    SDL_DestroyTexture(b);
}

TEST(Stretch, TakesOnlyUprightRectanglesShownTheRightWayRound) {
    const SDL_Color white{255, 255, 255, 255};
    Quad upright(10, 10, 30, 20, white);
    EXPECT_TRUE(engine::stretchesAsQuad(upright.v, 4, upright.idx, 6));

    Quad turned = upright;
    // Corner 1 drops to y 13 while corner 0 stays at 10, so the top edge slopes.
    turned.v[1].position.y += 3;
    EXPECT_FALSE(engine::stretchesAsQuad(turned.v, 4, turned.idx, 6));

    Quad mirrored = upright;
    std::swap(mirrored.v[0].tex_coord, mirrored.v[1].tex_coord);
    std::swap(mirrored.v[2].tex_coord, mirrored.v[3].tex_coord);
    EXPECT_FALSE(engine::stretchesAsQuad(mirrored.v, 4, mirrored.idx, 6));

    Quad shaded = upright;
    shaded.v[2].color.a = 100;
    EXPECT_FALSE(engine::stretchesAsQuad(shaded.v, 4, shaded.idx, 6));

    Quad halfCovered = upright;
    // Six indices over valid corners are not enough: corner 3 is never used here, which leaves
    // half the rectangle uncovered.
    const int sameTriangleTwice[6] = {0, 1, 2, 0, 1, 2};
    std::copy(sameTriangleTwice, sameTriangleTwice + 6, halfCovered.idx);
    EXPECT_FALSE(engine::stretchesAsQuad(halfCovered.v, 4, halfCovered.idx, 6));

    Quad otherDiagonal = upright;
    // These triangles meet along corners 1 and 3 instead and still cover the whole rectangle.
    const int alongTheOtherDiagonal[6] = {0, 1, 3, 1, 2, 3};
    std::copy(alongTheOtherDiagonal, alongTheOtherDiagonal + 6, otherDiagonal.idx);
    EXPECT_TRUE(engine::stretchesAsQuad(otherDiagonal.v, 4, otherDiagonal.idx, 6));
}

}  // namespace
