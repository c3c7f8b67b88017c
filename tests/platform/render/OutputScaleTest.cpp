// A render target smaller than the logical screen (a 450 x 800 window) gets
// sprites and labels rasterised at the size they cover on it, drawn where the
// output transform puts them.
#include <gtest/gtest.h>
#include <SDL.h>

#include <array>
#include <cmath>

#include "platform/render/RenderContext.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/text/TextRaster.h"

using namespace engine;
using uitest::isBlack;
using uitest::isBlue;
using uitest::isRed;
using uitest::SoftwareFrame;
using uitest::UiScene;

// A logical length is multiplied by the scale and a position is then shifted by the offset: x 100
// becomes 100 * 0.5 + 20 = 70, y 100 becomes 50.
TEST(OutputScale, SpritesAreRasterisedAtTheirSizeOnTheTargetAndDrawnThere) {
    SoftwareFrame frame;
    ASSERT_TRUE(frame.ok()) << SDL_GetError();
    RenderContext& context = frame.context();
    context.setOutputTransform(0.5f, {20, 0});
    context.beginFrame();
    // The size asked for is logical; the texture that comes back has target pixels, here half as
    // many each way.
    TexturePtr split = context.sprite("split", 100, 60);
    ASSERT_TRUE(split);
    EXPECT_EQ(split->width(), 50);
    EXPECT_EQ(split->height(), 30);

    context.clear(Color::black());
    context.drawImage(split.get(), {100, 100, 100, 60}, Color::white());  // lands on x 70..120, y 50..80
    context.flush();
    // The sprite's halves meet at x = 95, so 80 falls in the red one and 110 in the blue one. The
    // three black samples lie 4 pixels outside the left, right and bottom edges.
    EXPECT_TRUE(isRed(frame.atPixel(80, 65))) << frame.atPixel(80, 65).r;
    EXPECT_TRUE(isBlue(frame.atPixel(110, 65)));
    EXPECT_TRUE(isBlack(frame.atPixel(66, 65)));
    EXPECT_TRUE(isBlack(frame.atPixel(124, 65)));
    EXPECT_TRUE(isBlack(frame.atPixel(95, 84)));
}

TEST(OutputScale, ALabelIsRasterisedAtTheTargetsPixelSize) {
    // How wide the label's lit pixels run along the target row `y`, and where they are centred.
    struct Extent {
        int width = 0;
        float centre = 0;
    };
    // Each call has its own frame and scene, so nothing rasterised at one scale can serve the
    // other.
    auto measure = [](float scale) {
        SoftwareFrame frame;
        frame.context().setOutputTransform(scale, {});
        UiScene ui;
        uitest::centredLabel(ui, "Level 12");
        long before = textRasterizations();
        frame.draw(ui.scene);
        // Exactly one rasterisation: the text is made at the target's size at once, not first at
        // full size and then again.
        EXPECT_EQ(textRasterizations(), before + 1);
        // Row 640 is the middle of the 1280 high logical screen, where the centred label lies.
        int y = static_cast<int>(std::lround(640 * scale)), first = -1, last = -1;
        for (int x = 0; x < static_cast<int>(720 * scale); ++x)
            if (frame.atPixel(x, y).r > 128) {
                if (first < 0) first = x;
                last = x;
            }
        // Both ends are lit pixels, hence the + 1. A row without any gives width 0.
        return first < 0 ? Extent{} : Extent{last - first + 1, (first + last) / 2.f};
    };
    Extent full = measure(1), half = measure(0.5f);
    // Guards the comparison below, which two blank rows would pass as 0 against 0.
    ASSERT_GT(full.width, 60);
    EXPECT_NEAR(half.width, full.width / 2.f, full.width * 0.1f);
    EXPECT_NEAR(half.centre, 180, 4);
    EXPECT_NEAR(full.centre, 360, 4);
}

// Quads that sit on whole pixels at their texture's size sample the nearest
// texel (the same picture, cheaper); anything else is filtered.
TEST(OutputScale, OnlyUnscaledUnturnedWholeSpritesSampleTheNearestTexel) {
    SoftwareFrame frame;
    ASSERT_TRUE(frame.ok()) << SDL_GetError();
    RenderContext& context = frame.context();
    context.beginFrame();
    TexturePtr split = context.sprite("split", 100, 100);
    ASSERT_TRUE(split);
    const std::array<Vec2, 4> kWhole{Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}};
    // Corners run in the same order as kWhole, so each keeps its own texel corner. The unit square
    // spans -1 to 1, hence side / 2; turn is in radians.
    auto square = [](Vec2 at, float side, float turn) {
        std::array<Vec2, 4> corners{Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}};
        float c = std::cos(turn), s = std::sin(turn);
        for (Vec2& p : corners) p = at + Vec2{p.x * c - p.y * s, p.x * s + p.y * c} * (side / 2);
        return corners;
    };
    struct Case {
        const char* what;
        std::array<Vec2, 4> corners, uv;
        SDL_ScaleMode expected;
    };
    // The first square starts at 150.3, 250.6 and still counts as unscaled. The last is as large
    // as the texture but shows only half its width, so 50 texels stretch over 100 pixels.
    const Case cases[] = {
        {"at its size, between pixels", square({200.3f, 300.6f}, 100, 0), kWhole, SDL_ScaleModeNearest},
        {"magnified", square({200, 300}, 160, 0), kWhole, SDL_ScaleModeLinear},
        {"turned", square({200, 300}, 100, 0.5f), kWhole, SDL_ScaleModeLinear},
        {"half of it at its size", square({200, 300}, 100, 0), {Vec2{0, 0}, Vec2{0.5f, 0}, Vec2{0.5f, 1}, Vec2{0, 1}},
         SDL_ScaleModeLinear},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        context.drawQuad(split.get(), c.corners, c.uv, Color::white());
        context.flush();
        // The scale mode is state of the texture that the next draw may change, so each case is
        // flushed and read before the next one.
        SDL_ScaleMode mode;
        ASSERT_EQ(SDL_GetTextureScaleMode(split->handle(), &mode), 0);
        EXPECT_EQ(mode, c.expected);
    }
}
