// A kept stretch of draws holds its textures in one piece: the hold is made
// again only when the set of textures changes, and tells when a texture's
// owner let it go (the kept draws are then stale and drawn afresh).
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "platform/render/TextureHold.h"

using namespace engine;

namespace {

class TextureHoldTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(frame.ok()) << SDL_GetError(); }

    // A texture owned by the test alone (the big size keeps it off the atlas pages).
    TexturePtr texture() {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 600, 600, 32, SDL_PIXELFORMAT_RGBA32);
        TexturePtr t = frame.context().textureFromSurface(surface);
        SDL_FreeSurface(surface);
        return t;
    }
    static std::vector<DrawCommand> drawing(std::initializer_list<const Texture*> textures) {
        std::vector<DrawCommand> commands;
        for (const Texture* t : textures) {
            DrawCommand c;
            c.texture = t;
            commands.push_back(c);
        }
        return commands;
    }

    uitest::SoftwareFrame frame;
    DisplayList noFreshDraws;
};

TEST_F(TextureHoldTest, HoldsEachTextureOnceAndAgainOnlyWhenTheSetChanges) {
    TexturePtr a = texture(), b = texture(), c = texture();
    TextureHold hold;
    ASSERT_TRUE(hold.holdAll(drawing({a.get(), b.get(), a.get(), nullptr}), noFreshDraws, 0));
    EXPECT_TRUE(hold.holds(a.get()) && hold.holds(b.get()));
    EXPECT_FALSE(hold.holds(c.get()));
    EXPECT_EQ(a.use_count(), 2) << "one hold for the two draws of it";
    const std::shared_ptr<const void> first = hold.holder();

    ASSERT_TRUE(hold.holdAll(drawing({a.get(), b.get(), a.get()}), noFreshDraws, 0));
    EXPECT_EQ(hold.holder(), first) << "the same draws: the same hold";
    ASSERT_TRUE(hold.holdAll(drawing({b.get(), a.get()}), noFreshDraws, 0));
    EXPECT_EQ(hold.holder(), first) << "the same textures in another order: the same hold";
    ASSERT_TRUE(hold.holdAll(drawing({b.get(), a.get(), c.get()}), noFreshDraws, 0));
    EXPECT_TRUE(hold.holds(c.get())) << "one more after the same ones";
    ASSERT_TRUE(hold.holdAll(drawing({a.get(), c.get()}), noFreshDraws, 0));
    EXPECT_NE(hold.holder(), first);
    EXPECT_TRUE(hold.holds(c.get()));
    EXPECT_FALSE(hold.holds(b.get()));
}

TEST_F(TextureHoldTest, TellsWhenAnOwnerLetItsTextureGo) {
    TexturePtr a = texture(), b = texture();
    TextureHold hold;
    ASSERT_TRUE(hold.holdAll(drawing({a.get(), b.get()}), noFreshDraws, 0));
    EXPECT_TRUE(hold.ownersKeepAll());
    const Texture* gone = b.get();
    b.reset();
    EXPECT_FALSE(hold.ownersKeepAll()) << "only the hold keeps it";
    EXPECT_TRUE(hold.holds(gone)) << "still alive while held: what was kept never names freed pixels";
}

}  // namespace
