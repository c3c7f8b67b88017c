/*
 * Builds small scenes of sprites, draws them into an offscreen frame and probes single pixels to
 * see where each sprite landed, how it is turned and which one covers another. The probes rely on
 * a scale of 128 pixels to a world unit, with the camera's position at pixel 360, 640 and y
 * pointing up in the world but down on screen. Later tests go to the render context's sprite cache
 * directly and check which sizes it rasterises and when it hands out the same texture again.
 * There, beginFrame() matters, because a size counts as settled by being asked for in successive
 * frames.
 */
#include "platform/render/SpriteRenderer.h"

#include "OffscreenFrame.h"

namespace rendertest {
namespace {

using engine::SpriteRenderer;
using engine::Vec3;

class SpriteDraw : public OffscreenFrame {
protected:
    // The name serves both as the object's name and as the sprite to show. The size is in world
    // units before any scale, and the position is set after the object has its parent.
    SpriteRenderer& sprite(const std::string& name, Vec3 at, float size = 1, engine::Object* parent = nullptr) {
        engine::Object& obj = scene->createObject(name, parent);
        obj.transform().setPosition(at);
        auto& r = obj.addComponent<SpriteRenderer>();
        r.setSprite(name);
        r.setSize({size, size});
        return r;
    }
};

TEST_F(SpriteDraw, LandsWhereTheCameraPutsItsWorldPosition) {
    // Moving the camera off the origin on both axes makes the test fail if its position is ignored
    // or applied with the wrong sign.
    camera->transform().setPosition({1, 1, -10});
    sprite("red", {2, -3, 0}, 0.5f);  // 64 px square centred at 360 + 128, 640 + 4 * 128
    drawFrame();
    EXPECT_TRUE(isRed(at(488, 1152))) << at(488, 1152);
    // The square reaches 32 pixels from its centre. Probing 30 inside and 36 outside keeps clear
    // of the edge itself, where smoothing could mix the colours.
    EXPECT_TRUE(isRed(at(488 - 30, 1152 - 30))) << at(458, 1122);
    EXPECT_TRUE(isRed(at(488 + 30, 1152 + 30))) << at(518, 1182);
    EXPECT_TRUE(isClear(at(488 - 36, 1152))) << "left edge at 456";
    EXPECT_TRUE(isClear(at(488 + 36, 1152))) << "right edge at 520";
    EXPECT_TRUE(isClear(at(488, 1152 - 36))) << "top edge at 1120";
    EXPECT_TRUE(isClear(at(360, 640))) << "nothing at the camera's centre";
}

TEST_F(SpriteDraw, ScaleRotationAndFlipFollowTheObject) {
    // The split sprite is red on its left half, blue on its right.
    sprite("split", {-1.5f, 2, 0});  // unturned, for comparison in the picture
    auto& turned = sprite("split", {1.5f, 2, 0});
    turned.transform().setRotationZ(90);  // counter-clockwise: its left half now points down
    auto& flipped = sprite("split", {-1.5f, -2, 0});
    flipped.setFlipX(true);
    engine::Object& parent = scene->createObject("parent");
    parent.transform().setLocalScale({2, 1, 1});
    // The probes below expect the child centred at world x 1.5, not at 3, so the parent's scale
    // widens it without moving it. It then spans x 1 to 2, which the probes at 1.05, 1.95 and 2.05
    // bracket.
    sprite("split", {1.5f, -2, 0}, 0.5f, &parent);
    drawFrame();

    EXPECT_TRUE(isRed(atWorld({-1.75f, 2, 0})));
    EXPECT_TRUE(isBlue(atWorld({-1.25f, 2, 0})));
    EXPECT_TRUE(isRed(atWorld({1.5f, 1.75f, 0})));
    EXPECT_TRUE(isBlue(atWorld({1.5f, 2.25f, 0})));
    EXPECT_TRUE(isBlue(atWorld({-1.75f, -2, 0})));
    EXPECT_TRUE(isRed(atWorld({-1.25f, -2, 0})));
    // Half a unit wide before the parent's scale of 2: one unit on screen.
    EXPECT_TRUE(isRed(atWorld({1.5f - 0.45f, -2, 0})));
    EXPECT_TRUE(isBlue(atWorld({1.5f + 0.45f, -2, 0})));
    EXPECT_TRUE(isClear(atWorld({1.5f + 0.55f, -2, 0})));
}

// Two sprites on the same spot: which one ends up on top.
struct OrderCase {
    const char* what;
    int redOrder;
    float redZ;
    int blueOrder;
    float blueZ;
    bool blueMadeFirst;
    bool redOnTop;
};

// GoogleTest finds this by its name and signature and prints the phrase for a failing case instead
// of the struct's raw bytes.
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.what; }

// SpriteDraw already brings in the GoogleTest base class, so only the parameter interface is
// added; TestWithParam would bring in that base a second time.
class SpriteOrder : public SpriteDraw, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(SpriteOrder, DecidesWhichSpriteCovers) {
    const OrderCase& c = GetParam();
    writeSvg("blue", R"(<rect width="100" height="100" fill="#0000ff"/>)");
    auto make = [&](bool red) {
        auto& r = sprite(red ? "red" : "blue", {0, 0, red ? c.redZ : c.blueZ});
        r.setSortingOrder(red ? c.redOrder : c.blueOrder);
    };
    // When blue is to be made first, this call passes false and makes blue, and the next makes
    // red; otherwise the two swap.
    make(!c.blueMadeFirst);
    make(c.blueMadeFirst);
    drawFrame();
    Rgba middle = at(360, 640);
    EXPECT_EQ(isRed(middle), c.redOnTop) << c.what << ": " << middle;
}

// Sorting order decides first, then z, then place in the scene. In the first case red has order 2
// against 1 and covers blue, although blue at z -5 is nearer than red at 5. The phrases contain
// spaces, which test names may not, so the cases go by number.
INSTANTIATE_TEST_SUITE_P(
    WorldPass, SpriteOrder,
    ::testing::Values(OrderCase{"higher sorting order wins over nearer z", 2, 5, 1, -5, false, true},
                      OrderCase{"lower sorting order loses although made last", 0, 0, 1, 0, false, false},
                      OrderCase{"same order: the nearer (smaller) z covers", 0, -1, 0, 1, true, true},
                      OrderCase{"same order: the farther z is covered", 0, 3, 0, 1, false, false},
                      OrderCase{"same order and z: the later in the scene covers", 0, 0, 0, 0, true, true},
                      OrderCase{"same order and z: the earlier is covered", 0, 0, 0, 0, false, false}));

// The two switches are separate: one turns off the whole object, the other just its sprite
// component.
TEST_F(SpriteDraw, AnInactiveOrDisabledSpriteIsNotDrawn) {
    auto& hidden = sprite("red", {-1, 0, 0});
    hidden.object().setActive(false);
    auto& off = sprite("red", {1, 0, 0});
    off.setEnabled(false);
    drawFrame();
    EXPECT_TRUE(isClear(atWorld({-1, 0, 0})));
    EXPECT_TRUE(isClear(atWorld({1, 0, 0})));
}

TEST_F(SpriteDraw, ASpriteGrowingEveryFrameReusesAFewRasterisedSizes) {
    auto& r = sprite("red", {0, 0, 0}, 0.1f);
    auto* context = backend.context();
    // The counter runs on over the context's life, so only the difference counts.
    int before = context->spriteLoads();
    for (int frame = 0; frame <= 60; ++frame) {  // a pop-in from 0.1 to 1.0 units, 13 to 128 px
        // The scale runs from 1 to 10 over the base size of 0.1, growing the square by about 1.9
        // pixels a frame. Nearly all of the 61 frames therefore ask for a new pixel size.
        r.transform().setLocalScale(Vec3{1, 1, 1} * (1 + frame * 0.15f));
        backend.draw(*scene);
    }
    int loads = context->spriteLoads() - before;
    EXPECT_GT(loads, 1);
    EXPECT_LE(loads, 30) << "rasterised at nearly every size instead of in steps";
    // The size 127 has not been asked for before, so it gets the texture already made for 128
    // rather than one of its own.
    EXPECT_EQ(context->sprite("red", 128, 128).get(), context->sprite("red", 127, 127).get());
}

TEST_F(SpriteDraw, ASettledSizeIsRasterisedExactlyAtAnyAspect) {
    auto* context = backend.context();
    // A document that declares only width and height, no viewBox.
    std::ofstream(std::filesystem::path(context->spritesDir()) / "bare.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40"><rect width="40" height="40" fill="#0000ff"/></svg>)";
    // The stream above is a temporary, closed at the end of its statement, so the whole document
    // is on disk before it is asked for here.
    for (const char* name : {"red", "bare"}) {
        context->beginFrame();
        // The first request only makes the size known, and its texture may be of a stepped size.
        // The same request a frame later must give exactly 120 x 30, stretching the square picture
        // to 4:1.
        context->sprite(name, 120, 30);
        context->beginFrame();
        engine::TexturePtr settled = context->sprite(name, 120, 30);
        ASSERT_TRUE(settled) << name;
        EXPECT_EQ(settled->width(), 120) << name;
        EXPECT_EQ(settled->height(), 30) << name << ": the rasteriser kept the square aspect";
    }
}

// A drawing component's memo of its last sprite never answers once the
// cache has let that entry go (an older size pushed out, the folder changed):
// the answer is then the cache's own, as for a request without a memo.
TEST_F(SpriteDraw, AMemoNeverAnswersForAnEntryTheCacheLetGo) {
    auto* context = backend.context();
    engine::SpriteMemo memo;
    context->beginFrame();
    // Holding this pointer keeps the old texture alive, so a later one cannot turn up at the same
    // address and pass for it.
    const engine::TexturePtr first = context->sprite("red", 40, 40, &memo);
    ASSERT_TRUE(first);
    ASSERT_EQ(context->sprite("red", 40, 40, &memo), first);
    for (int size = 50; size < 130; size += 10) {  // eight more settled sizes: 40 x 40 is the oldest
        // Each size is asked for in two successive frames so that it settles and takes an entry of
        // its own, pushing 40 x 40 towards the end.
        context->beginFrame();
        context->sprite("red", size, size);
        context->beginFrame();
        context->sprite("red", size, size);
    }
    context->beginFrame();
    // Asking with and without the memo must give one and the same texture, whichever of the two
    // requests runs first.
    EXPECT_EQ(context->sprite("red", 40, 40, &memo).get(), context->sprite("red", 40, 40).get());
    EXPECT_NE(context->sprite("red", 40, 40, &memo), first) << "40 x 40 was let go and asked again";
    // Passing the same path keeps the sprite findable, so the next request tests only whether the
    // memo gives way to the cache.
    context->setSpritesDir(context->spritesDir());
    const engine::TexturePtr fresh = context->sprite("red", 40, 40, &memo);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh.get(), context->sprite("red", 40, 40).get());
}

}  // namespace
}  // namespace rendertest
