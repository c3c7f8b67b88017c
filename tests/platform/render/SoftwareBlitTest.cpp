// Sprites drawn at their own size, copied straight into a software window's
// pixels, look as SDL's own copies of them do: tinted, mirrored, clipped,
// taken from part of an atlas page, blended or copied.
#include <gtest/gtest.h>
#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "platform/render/SoftwareBlit.h"
#include "SoftwareCanvas.h"

namespace software_blit_test {
namespace {

// The canvases of these tests are 120 x 100.
struct Canvas : software_canvas::Canvas {
    Canvas() : software_canvas::Canvas(120, 100) {}
};

// A 64 x 48 page of squares that differ across and down (so a mirror
// shows), some of them half transparent.
SDL_Texture* page(SDL_Renderer* renderer, SDL_BlendMode mode) {
    // The pattern is computed from the coordinates alone, so two renderers get identical pages.
    return software_canvas::readableTexture(
        renderer, 64, 48,
        [mode](int x, int y) {
            // Squares of 4 x 4 texels, every third diagonal of them half transparent: at 0, 0 the
            // sum is 0 and alpha 0x80, at 4, 0 it is 1 and alpha 0xFF. A page that is copied
            // rather than blended stays opaque.
            const Uint32 alpha = mode == SDL_BLENDMODE_NONE || (x / 4 + y / 4) % 3 ? 0xFF : 0x80;
            // Red rises across to 63 * 4 = 252 and green down to 47 * 5 = 235, so neither spills
            // into the next byte.
            return alpha << 24 | Uint32(x * 4) << 16 | Uint32(y * 5) << 8 | 0x40;
        },
        mode);
}

// One draw to be made both ways. The name becomes part of the test's name, so it must be unique
// and made of letters, digits or underscores.
struct BlitCase {
    const char* name;
    SDL_Color tint;
    bool mirrorX, mirrorY;
    float u0, v0, u1, v1;  // the page's part, before any mirror
    SDL_Rect clip;
    SDL_BlendMode mode;
};

class SoftwareBlitCases : public ::testing::TestWithParam<BlitCase> {};

TEST_P(SoftwareBlitCases, MatchesSdlsCopy) {
    const BlitCase& c = GetParam();
    Canvas sdl, ours;
    SDL_Texture* a = page(sdl.renderer, c.mode);
    SDL_Texture* b = page(ours.renderer, c.mode);
    // The quad gets as many pixels as the part has texels, since blitQuad takes unscaled quads
    // only: a quarter to three quarters of the page gives 32 x 24.
    const int w = static_cast<int>((c.u1 - c.u0) * 64), h = static_cast<int>((c.v1 - c.v0) * 48);
    const float x0 = 30, y0 = 20, x1 = x0 + w, y1 = y0 + h;
    // A mirror swaps the texture coordinates of opposite edges; the corners stay where they are.
    const float ul = c.mirrorX ? c.u1 : c.u0, ur = c.mirrorX ? c.u0 : c.u1;
    const float vt = c.mirrorY ? c.v1 : c.v0, vb = c.mirrorY ? c.v0 : c.v1;
    const SDL_Vertex quad[4] = {{{x0, y0}, c.tint, {ul, vt}}, {{x1, y0}, c.tint, {ur, vt}},
                                {{x1, y1}, c.tint, {ur, vb}}, {{x0, y1}, c.tint, {ul, vb}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    for (Canvas* canvas : {&sdl, &ours}) canvas->clearToBackground();
    // SDL takes the clip as renderer state, blitQuad as an argument.
    SDL_RenderSetClipRect(sdl.renderer, &c.clip);
    SDL_RenderGeometry(sdl.renderer, a, quad, 4, idx, 6);
    // SDL batches its drawing; without the flush the surface could be read before the quad is in
    // it.
    SDL_RenderFlush(sdl.renderer);
    // True means that the quad was drawn here, so the comparison below has something to compare.
    ASSERT_TRUE(engine::blitQuad(ours.surface, b, quad, c.clip, c.mode == SDL_BLENDMODE_BLEND));

    int drawn = 0, off = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 120; ++x) {
            const Uint32 p = sdl.at(x, y), q = ours.at(x, y);
            int worst = 0;
            // Compares the three colour bytes and leaves out alpha in the top byte.
            for (int s = 0; s < 24; s += 8) worst = std::max(worst, std::abs(int((p >> s) & 255) - int((q >> s) & 255)));
            // Pixel 0, 0 is outside the quad, which starts at 30, 20, and so stands for the
            // background.
            if (p != sdl.at(0, 0)) ++drawn;
            if (worst > 2) ++off;
        }
    // Keeps two empty canvases from passing as equal. The bound has to stay below the smallest
    // case, Clipped, with 13 * 9 = 117 pixels.
    EXPECT_GT(drawn, 100);
    EXPECT_EQ(off, 0) << "pixels more than rounding apart";
    // The textures go before the canvases, whose renderers they belong to.
    SDL_DestroyTexture(a);
    SDL_DestroyTexture(b);
}

const SDL_Color kWhite{255, 255, 255, 255};
// Clipped lies wholly inside the quad. The clip of OpaqueCopied cuts off the quad's first 5
// columns and reaches past the canvas's right edge, to x = 155.
INSTANTIATE_TEST_SUITE_P(
    Copies, SoftwareBlitCases,
    ::testing::Values(BlitCase{"Plain", kWhite, false, false, 0, 0, 1, 1, {0, 0, 120, 100}, SDL_BLENDMODE_BLEND},
                      BlitCase{"Tinted", {255, 180, 90, 160}, false, false, 0, 0, 1, 1, {0, 0, 120, 100}, SDL_BLENDMODE_BLEND},
                      BlitCase{"Faded", {255, 255, 255, 120}, false, false, 0, 0, 1, 1, {0, 0, 120, 100}, SDL_BLENDMODE_BLEND},
                      BlitCase{"TintedMirrored", {200, 255, 90, 200}, true, false, 0, 0, 1, 1, {0, 0, 120, 100},
                               SDL_BLENDMODE_BLEND},
                      BlitCase{"MirroredAcross", kWhite, true, false, 0, 0, 1, 1, {0, 0, 120, 100}, SDL_BLENDMODE_BLEND},
                      BlitCase{"MirroredDown", kWhite, false, true, 0, 0, 1, 1, {0, 0, 120, 100}, SDL_BLENDMODE_BLEND},
                      BlitCase{"PartOfAPage", kWhite, false, false, 0.25f, 0.25f, 0.75f, 0.75f, {0, 0, 120, 100},
                               SDL_BLENDMODE_BLEND},
                      BlitCase{"Clipped", kWhite, false, false, 0, 0, 1, 1, {41, 27, 13, 9}, SDL_BLENDMODE_BLEND},
                      BlitCase{"OpaqueCopied", kWhite, false, false, 0, 0, 1, 1, {35, 0, 120, 100}, SDL_BLENDMODE_NONE}),
    [](const auto& info) { return std::string(info.param.name); });

// A false result means that the caller has to draw the quad through SDL.
TEST(SoftwareBlit, AQuadOffWholePixelsOrScaledStaysWithSdl) {
    Canvas canvas;
    SDL_Texture* t = page(canvas.renderer, SDL_BLENDMODE_BLEND);
    // The height is fixed at 58 - 10 = 48, the page's own, so only x and width decide the outcome.
    auto quad = [&](float x0, float w) {
        return std::array<SDL_Vertex, 4>{SDL_Vertex{{x0, 10}, kWhite, {0, 0}}, SDL_Vertex{{x0 + w, 10}, kWhite, {1, 0}},
                                         SDL_Vertex{{x0 + w, 58}, kWhite, {1, 1}}, SDL_Vertex{{x0, 58}, kWhite, {0, 1}}};
    };
    // Refused for starting half a pixel in; the next for squeezing 64 texels into 60 pixels. The
    // array is a temporary that lives until the call returns, so data() must not be kept.
    EXPECT_FALSE(engine::blitQuad(canvas.surface, t, quad(10.5f, 64).data(), {0, 0, 120, 100}, true));
    EXPECT_FALSE(engine::blitQuad(canvas.surface, t, quad(10, 60).data(), {0, 0, 120, 100}, true));
    EXPECT_TRUE(engine::blitQuad(canvas.surface, t, quad(10, 64).data(), {0, 0, 120, 100}, true));
    SDL_DestroyTexture(t);
}

}  // namespace
}  // namespace software_blit_test
