/*
 * Checks how anchors, pivot, size and position become a rectangle on the screen layer, how points
 * convert between that rectangle and the screen, and how an image takes its size from its sprite
 * file. Expected numbers are worked out for a layer with its origin in the middle of the screen
 * and y pointing up. Each case builds its own UiScene, while the assets folder and the sprite
 * sizes are shared by the whole process and must be put back by the test that changes them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "UiFixture.h"
#include "platform/storage/Paths.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteSizes.h"

using namespace engine;
using uitest::UiScene;

namespace {

struct LayoutCase {
    const char* name;
    // sizeDelta is added to the span between the anchors, and position offsets the pivot from
    // them. Stretched over 400 x 200 with -20, the size is 380 x 180. For the top-left corner the
    // anchor is (-200, 100), so the pivot lands on (-195, 95) and 50 x 30 hangs right and down
    // from it.
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Vec2 expectMin, expectMax;  // on the screen layer
};

// The parent is 400 x 200, centred on the screen: x -200..200, y -100..100.
const LayoutCase kLayouts[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -20}, {100, 50}, {-40, -45}, {60, 5}},
    {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {-190, -90}, {190, 90}},
    {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 30}, {-195, 65}, {-145, 95}},
    {"stretched across, pivot at the bottom", {0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 10}, {0, 40}, {-200, 10}, {200, 50}},
    {"pivot at the bottom-right", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}, {0, 0}, {80, 20}, {-80, 0}, {0, 20}},
};

}  // namespace

TEST(RectLayout, AnchorsPivotPositionAndSizeDeltaPlaceTheRectangle) {
    for (const auto& c : kLayouts) {
        SCOPED_TRACE(c.name);
        UiScene ui;
        Object& parent = ui.element("Parent", {0, 0}, {400, 200});
        Object& child = ui.element("Child", {0, 0}, {0, 0}, &parent);
        auto& rect = *child.getComponent<RectTransform>();
        rect.setAnchorMin(c.anchorMin);
        rect.setAnchorMax(c.anchorMax);
        rect.setPivot(c.pivot);
        rect.setSizeDelta(c.sizeDelta);
        rect.setAnchoredPosition(c.position);

        auto corners = rect.layerCorners();  // bottom-left, top-left, top-right, bottom-right
        // Nothing is rotated here, so two opposite corners settle the whole rectangle.
        EXPECT_NEAR(corners[0].x, c.expectMin.x, 1e-3f);
        EXPECT_NEAR(corners[0].y, c.expectMin.y, 1e-3f);
        EXPECT_NEAR(corners[2].x, c.expectMax.x, 1e-3f);
        EXPECT_NEAR(corners[2].y, c.expectMax.y, 1e-3f);
    }
}

TEST(RectLayout, AnchoredPositionIsTheTransformsLocalPosition) {
    UiScene ui;
    Object& bar = ui.element("Bar", {0, -80}, {300, 60});
    auto& rect = *bar.getComponent<RectTransform>();
    EXPECT_EQ(bar.transform().localPosition(), (Vec3{0, -80, 0}));

    // A tween or game code moving the Transform moves what is drawn and hit.
    bar.transform().setLocalPosition({100, 200, 0});
    EXPECT_EQ(rect.anchoredPosition(), (Vec2{100, 200}));
    EXPECT_EQ(rect.pivotLayerPosition(), (Vec2{100, 200}));
    // The bar is 300 wide, so 149 from its centre is just inside the right edge. It now covers y
    // 170 to 230, which leaves its old centre outside.
    EXPECT_TRUE(rect.containsScreenPoint(layerToScreen({100 + 149, 200})));
    EXPECT_FALSE(rect.containsScreenPoint(layerToScreen({0, -80})));
}

TEST(RectLayout, ScreenPointsConvertThroughParentsRotationAndScale) {
    UiScene ui;
    Object& parent = ui.element("Parent", {100, 0}, {200, 200});
    parent.transform().setLocalRotationZ(90);
    parent.transform().setLocalScale({2, 2, 1});
    Object& child = ui.element("Child", {10, 0}, {20, 20}, &parent);
    auto& rect = *child.getComponent<RectTransform>();

    // The child's pivot: 10 units along the parent's x axis, which points up and is doubled.
    EXPECT_NEAR(rect.pivotLayerPosition().x, 100, 1e-3f);
    EXPECT_NEAR(rect.pivotLayerPosition().y, 20, 1e-3f);

    // The point goes the same way as the pivot: 5 is doubled to 10 and turned upwards, on top of
    // the pivot's 20. The layer's origin is at (360, 640) on the screen.
    Vec2 screen = rect.localPointToScreenPoint({5, 0});
    EXPECT_NEAR(screen.x, 360 + 100, 1e-3f);
    EXPECT_NEAR(screen.y, 640 + 20 + 10, 1e-3f);
    Vec2 local;
    ASSERT_TRUE(rect.screenPointToLocalPoint(screen, local));
    EXPECT_NEAR(local.x, 5, 1e-3f);
    EXPECT_NEAR(local.y, 0, 1e-3f);

    // A scale of 0 squashes the rectangle to a point and has no inverse, so the conversion must
    // report failure instead of dividing by zero.
    parent.transform().setLocalScale({0, 0, 1});
    EXPECT_FALSE(rect.screenPointToLocalPoint(screen, local));
}

TEST(RectLayout, NativeSizeIsTheSizeTheSpriteFileDeclares) {
    // The process id keeps test processes running at the same time out of each other's folder.
    auto assets = std::filesystem::temp_directory_path() / ("hexpop-ui-assets-" + std::to_string(::getpid()));
    std::filesystem::create_directories(assets / "sprites");
    std::ofstream(assets / "sprites" / "sized.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="256px" height="112px"><rect/></svg>)";
    // With no width or height, the size has to come from the last two numbers of the viewBox.
    std::ofstream(assets / "sprites" / "boxed.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 48"><rect/></svg>)";
    Paths::setAssetsDir(assets.string());
    // Sizes remembered from another assets folder must not answer for this one.
    SpriteSizes::instance().clear();

    UiScene ui;
    Object& icon = ui.element("Icon", {0, 0}, {10, 10});
    auto& image = icon.addComponent<Image>();
    auto& rect = *icon.getComponent<RectTransform>();
    rect.setAnchorMin({0, 0});
    rect.setAnchorMax({1, 1});  // stretched anchors collapse to one point
    image.setSprite("sized");
    image.setNativeSize();
    EXPECT_EQ(rect.size(), (Vec2{256, 112}));
    image.setSprite("boxed");
    image.setNativeSize();
    EXPECT_EQ(rect.size(), (Vec2{64, 48}));
    // There is no such file, so no size is known and the rectangle keeps the one it had.
    image.setSprite("absent");
    image.setNativeSize();
    EXPECT_EQ(rect.size(), (Vec2{64, 48}));

    // Put back before the folder is deleted, or later tests would look for sprites in a folder
    // that no longer exists.
    Paths::setAssetsDir("");
    SpriteSizes::instance().clear();
    std::filesystem::remove_all(assets);
}
