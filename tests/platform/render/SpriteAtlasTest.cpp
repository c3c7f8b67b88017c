// Atlas pages: space comes back when an image goes, but only from the next
// frame on, and an image placed in reused space shows nothing of the old one.
#include <gtest/gtest.h>
#include <SDL.h>

#include <cmath>
#include <memory>

#include "platform/render/RenderContext.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/ui/UiFixture.h"

using namespace engine;
using uitest::SoftwareFrame;

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

SurfacePtr solid(int w, int h, SDL_Color c) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    return s;
}

constexpr SDL_Color kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

bool sameArea(const UvRect& a, const UvRect& b) { return a.u0 == b.u0 && a.v0 == b.v0; }

}  // namespace

TEST(SpriteAtlas, ALabelChangingEveryFrameKeepsReusingItsSpace) {
    SoftwareFrame frame;
    ASSERT_TRUE(frame.ok()) << SDL_GetError();
    RenderContext& context = frame.context();
    SurfacePtr image = solid(180, 40, kBlue);  // ~120 of these fill a page
    TexturePtr steadyLabel = context.textureFromSurface(image.get());  // keeps the page
    TexturePtr label;
    for (int i = 0; i < 600; ++i) {  // a score counting up for ten seconds
        context.beginFrame();
        label = context.textureFromSurface(image.get());
        ASSERT_TRUE(label);
        ASSERT_FALSE(label->ownsHandle()) << "a small image belongs on an atlas page";
    }
    EXPECT_EQ(context.atlasPages(), 1);
}

TEST(SpriteAtlas, SpaceGivenBackIsReusedOnlyFromTheNextFrame) {
    SoftwareFrame frame;
    ASSERT_TRUE(frame.ok()) << SDL_GetError();
    RenderContext& context = frame.context();
    SurfacePtr image = solid(60, 60, kBlue);
    context.beginFrame();
    TexturePtr keepsThePage = context.textureFromSurface(image.get());
    TexturePtr first = context.textureFromSurface(image.get());
    UvRect firstArea = first->area();
    first.reset();
    // Draws gathered from the old pixels may still be waiting to go out this frame.
    TexturePtr sameFrame = context.textureFromSurface(image.get());
    EXPECT_FALSE(sameArea(sameFrame->area(), firstArea));

    context.beginFrame();
    TexturePtr nextFrame = context.textureFromSurface(image.get());
    EXPECT_TRUE(sameArea(nextFrame->area(), firstArea));
}

TEST(SpriteAtlas, AnImageInReusedSpaceShowsNothingOfTheOneBefore) {
    SoftwareFrame frame;
    ASSERT_TRUE(frame.ok()) << SDL_GetError();
    RenderContext& context = frame.context();
    SurfacePtr big = solid(100, 100, kRed), small = solid(80, 80, kBlue);
    context.beginFrame();
    TexturePtr keepsThePage = context.textureFromSurface(big.get());
    TexturePtr old = context.textureFromSurface(big.get());
    UvRect oldArea = old->area();
    old.reset();
    context.beginFrame();
    TexturePtr now = context.textureFromSurface(small.get());
    ASSERT_TRUE(sameArea(now->area(), oldArea)) << "the small image should take the freed space";

    // The page 1:1 around the image: its border, which filtering reads, held the old image.
    constexpr int kPad = SpriteAtlas::kPadding;
    int x0 = static_cast<int>(std::lround(now->area().u0 * SpriteAtlas::kPageSize)) - kPad;
    int y0 = static_cast<int>(std::lround(now->area().v0 * SpriteAtlas::kPageSize)) - kPad;
    SDL_Rect around{x0, y0, 80 + 2 * kPad, 80 + 2 * kPad}, onScreen{100, 100, around.w, around.h};
    context.clear(Color::black());
    context.flush();
    SDL_RenderCopy(context.renderer(), now->handle(), &around, &onScreen);
    SDL_RenderFlush(context.renderer());
    int reddish = 0;
    for (int y = 0; y < around.h; ++y)
        for (int x = 0; x < around.w; ++x) reddish += frame.atPixel(100 + x, 100 + y).r > 40;
    EXPECT_EQ(reddish, 0) << "the old image shows around the new one";
    EXPECT_GT(frame.atPixel(140, 140).b, 200);
}
