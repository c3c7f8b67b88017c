#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"

using namespace engine;
using uitest::isBlack;
using uitest::isBlue;
using uitest::isRed;
using uitest::Rgba;
using uitest::SoftwareFrame;
using uitest::UiScene;

namespace {

// A 200 x 100 image centred on the screen: x -100..100, y -50..50.
constexpr Vec2 kSize{200, 100};
Vec2 at(float fx, float fy) { return {-100 + 200 * fx, -50 + 100 * fy}; }

struct FillCase {
    const char* name;
    FillMethod method;
    int origin;
    float amount;
    std::vector<Vec2> shown, hidden;  // points as fractions of the image
};

const FillCase kFills[] = {
    {"horizontal from the left", FillMethod::Horizontal, 0, 0.5f, {{0.1f, 0.5f}, {0.45f, 0.5f}}, {{0.55f, 0.5f}, {0.9f, 0.5f}}},
    {"horizontal from the right", FillMethod::Horizontal, 1, 0.5f, {{0.55f, 0.5f}, {0.9f, 0.5f}}, {{0.1f, 0.5f}, {0.45f, 0.5f}}},
    {"vertical from the top", FillMethod::Vertical, 1, 0.3f, {{0.5f, 0.9f}, {0.5f, 0.75f}}, {{0.5f, 0.6f}, {0.5f, 0.1f}}},
    // From the bottom, clockwise: a quarter turn covers the lower-left quarter.
    {"radial quarter", FillMethod::Radial360, 0, 0.25f, {{0.1f, 0.1f}, {0.4f, 0.3f}}, {{0.9f, 0.1f}, {0.1f, 0.9f}, {0.9f, 0.9f}}},
    {"radial three quarters", FillMethod::Radial360, 0, 0.75f, {{0.1f, 0.1f}, {0.1f, 0.9f}, {0.9f, 0.9f}}, {{0.9f, 0.1f}}},
    {"empty", FillMethod::Horizontal, 0, 0, {}, {{0.1f, 0.5f}, {0.9f, 0.5f}}},
};

}  // namespace

TEST(UiDrawing, FillAmountShowsOnlyTheFilledPart) {
    SoftwareFrame frame;
    ASSERT_TRUE(frame.ok()) << SDL_GetError();
    for (const auto& c : kFills) {
        SCOPED_TRACE(c.name);
        UiScene ui;
        auto& image = ui.element("Bar", {0, 0}, kSize).addComponent<Image>();
        image.setFillMethod(c.method);
        image.setFillOrigin(c.origin);
        image.setFillAmount(c.amount);
        frame.draw(ui.scene);
        for (Vec2 p : c.shown) EXPECT_EQ(frame.atLayer(at(p.x, p.y)).r, 255) << p.x << "," << p.y;
        for (Vec2 p : c.hidden) EXPECT_TRUE(isBlack(frame.atLayer(at(p.x, p.y)))) << p.x << "," << p.y;
    }
}

TEST(UiDrawing, HalfFilledSpriteShowsTheLeftHalfOfTheSpriteUnsquashed) {
    SoftwareFrame frame;
    ASSERT_TRUE(frame.ok()) << SDL_GetError();
    UiScene ui;
    auto& image = ui.element("Bar", {0, 0}, kSize).addComponent<Image>();
    image.setSprite("split");  // left half red, right half blue
    image.setFillAmount(0.5f);
    frame.draw(ui.scene);
    EXPECT_TRUE(isRed(frame.atLayer(at(0.05f, 0.5f))));
    EXPECT_TRUE(isRed(frame.atLayer(at(0.45f, 0.5f))));  // a squashed sprite would be blue here
    EXPECT_TRUE(isBlack(frame.atLayer(at(0.55f, 0.5f))));
    EXPECT_TRUE(isBlack(frame.atLayer(at(0.95f, 0.5f))));
}

TEST(UiDrawing, ScrolledTextureRectangleWrapsAround) {
    SoftwareFrame frame;
    ASSERT_TRUE(frame.ok()) << SDL_GetError();
    UiScene ui;
    auto& reel = ui.element("Reel", {0, 0}, kSize).addComponent<RawImage>();
    reel.setTexture("split");
    reel.setUvRect({{0.5f, 0}, {1, 1}});  // starts at the texture's blue half, then repeats its red half
    frame.draw(ui.scene);
    EXPECT_TRUE(isBlue(frame.atLayer(at(0.1f, 0.5f))));
    EXPECT_TRUE(isBlue(frame.atLayer(at(0.45f, 0.5f))));
    EXPECT_TRUE(isRed(frame.atLayer(at(0.55f, 0.5f))));
    EXPECT_TRUE(isRed(frame.atLayer(at(0.9f, 0.5f))));
}

TEST(UiDrawing, CanvasGroupAlphaMultipliesDownTheTree) {
    struct AlphaCase {
        float outer, inner, image;
        int expected;  // white over black: the drawn red channel is 255 x alpha
    };
    const AlphaCase cases[] = {{1, 1, 1, 255}, {0.5f, 1, 1, 128}, {0.5f, 0.5f, 1, 64}, {0.5f, 1, 0.5f, 64}, {0, 1, 1, 0}};
    SoftwareFrame frame;
    ASSERT_TRUE(frame.ok()) << SDL_GetError();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.outer << " x " << c.inner << " x " << c.image);
        UiScene ui;
        Object& outer = ui.element("Outer", {0, 0}, kSize);
        outer.addComponent<CanvasGroup>().setAlpha(c.outer);
        Object& inner = ui.element("Inner", {0, 0}, kSize, &outer);
        inner.addComponent<CanvasGroup>().setAlpha(c.inner);
        auto& image = ui.element("Image", {0, 0}, kSize, &inner).addComponent<Image>();
        image.setAlpha(c.image);
        frame.draw(ui.scene);
        Rgba p = frame.atLayer({0, 0});
        EXPECT_NEAR(p.r, c.expected, 2);
        EXPECT_NEAR(p.g, c.expected, 2);
    }
}

TEST(UiDrawing, LaterCanvasesChildrenAndSiblingsDrawOnTop) {
    SoftwareFrame frame;
    ASSERT_TRUE(frame.ok()) << SDL_GetError();
    UiScene ui;
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    // In one canvas: a red parent with a blue child on its left half, then a
    // red sibling over the child's left part.
    Object& parent = ui.element("Parent", {0, 0}, {200, 100});
    parent.addComponent<Image>().setColor(red);
    ui.element("Child", {-50, 0}, {100, 100}, &parent).addComponent<Image>().setColor(blue);
    ui.element("Sibling", {-75, 0}, {50, 100}).addComponent<Image>().setColor(red);
    // A second canvas made earlier in the scene but sorted above: blue over everything on the right.
    Object& top = ui.scene.createObject("TopCanvas");
    top.transform().setAsFirstSibling();
    top.addComponent<Canvas>().setSortingOrder(1);
    ui.element("Cover", {75, 0}, {50, 100}, &top).addComponent<Image>().setColor(blue);

    frame.draw(ui.scene);
    EXPECT_TRUE(isRed(frame.atLayer({-90, 0})));   // sibling over the child
    EXPECT_TRUE(isBlue(frame.atLayer({-25, 0})));  // child over its parent
    EXPECT_TRUE(isRed(frame.atLayer({25, 0})));    // the parent alone
    EXPECT_TRUE(isBlue(frame.atLayer({90, 0})));   // the canvas sorted above

    // The order is kept from frame to frame, and follows a canvas sorted anew.
    Canvas& topCanvas = *top.getComponent<Canvas>();
    topCanvas.setSortingOrder(-1);
    frame.draw(ui.scene);
    EXPECT_TRUE(isRed(frame.atLayer({90, 0}))) << "sorted below the first canvas";
    topCanvas.setSortingOrder(0);
    frame.draw(ui.scene);
    EXPECT_TRUE(isRed(frame.atLayer({90, 0}))) << "a tie: earlier in the scene, drawn first";
    topCanvas.setSortingOrder(1);
    frame.draw(ui.scene);
    EXPECT_TRUE(isBlue(frame.atLayer({90, 0}))) << "sorted above again";
}
