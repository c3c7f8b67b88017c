// The templates of the props bar, the props shop and the first-game hand meet
// the layout their screens look up when they are built.
#include <gtest/gtest.h>

#include <string>

#include "game/GameSceneHarness.h"
#include "hud/FirstGameFinger.h"
#include "hud/MyMenu.h"
#include "hud/UIShoppingProType.h"
#include "platform/anim/ClipAnimator.h"
#include "platform/core/ChildPath.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/storage/Resources.h"
#include "platform/storage/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace hexpop::testing {
namespace {

using engine::Object;

// The log captures into a member that is destroyed before game, because it is declared after it.
// TearDown therefore ends the capture while both still exist; otherwise a message written as the
// scene closes would go to a dead string.
class HudTemplate : public ::testing::Test {
protected:
    GameScene game;
    std::string log;

    void SetUp() override { engine::Log::captureTo(&log); }
    void TearDown() override { engine::Log::captureTo(nullptr); }

    // Building the template makes the screen look up its parts, and a failed lookup shows only as
    // a message in the log, hence the two searches. They are EXPECTs because a gtest ASSERT cannot
    // be used in a function that returns a value.
    Object& build(const std::string& type) {
        Object& screen = engine::instantiate(engine::Resources::loadTemplate("UIPrefabs/" + type), nullptr);
        EXPECT_EQ(log.find("no child"), std::string::npos) << log;
        EXPECT_EQ(log.find("no component"), std::string::npos) << log;
        return screen;
    }
    // The path lists child indices from the root down: {1, 2} is the third child of the second
    // child. Reordering a template's children therefore breaks these tests just as it breaks the
    // screens.
    static Object* at(Object& root, std::initializer_list<int> path) { return engine::findChildAt(root, path); }
};

TEST_F(HudTemplate, PropsBarHasItsButtonsMaskLocksGuidesAndLayers) {
    Object& bar = build("MyMenu");
    ASSERT_TRUE(bar.getComponent<MyMenu>());
    EXPECT_FALSE(bar.getComponent<engine::Image>()->enabled()) << "the guides' shade starts off";
    for (int i = 0; i < kPropCount; ++i) {
        Object* button = at(bar, {1, i});
        ASSERT_TRUE(button);
        // Names count from 1 while the indices count from 0, so the child at index 0 has to be
        // called "1".
        EXPECT_EQ(button->name, std::to_string(i + 1)) << "a button is found again by its name";
        EXPECT_TRUE(button->getComponent<engine::Button>());
        EXPECT_FALSE(at(*button, {MyMenu::kSelectedChild})->getComponent<engine::Image>()->enabled());
        EXPECT_TRUE(at(*button, {MyMenu::kCountChild})->getComponent<engine::Text>());
        EXPECT_TRUE(at(bar, {3, i})) << "lock " << i;
        EXPECT_TRUE(at(bar, {4, i, 0})->getComponent<engine::Button>()) << "guide intro " << i;
        EXPECT_TRUE(at(bar, {4, i, 0, 0})) << "guide card " << i;
        EXPECT_TRUE(at(bar, {4, i, 1, 1})->getComponent<engine::Button>()) << "guide tap target " << i;
    }
    EXPECT_EQ(at(bar, {1, 5})->name, "Mask");
    auto* ring = at(bar, {1, 0, 0, 0})->getComponent<engine::Image>();
    EXPECT_EQ(ring->fillMethod(), engine::FillMethod::Radial360);
    // A radial image draws only the share given by its fill amount, so at 0 the ring starts out
    // invisible.
    EXPECT_EQ(ring->fillAmount(), 0);
    EXPECT_TRUE(at(bar, {1, 4, 5})->getComponent<engine::ClipAnimator>()) << "the hammer's strike";
    EXPECT_TRUE(at(bar, {5})) << "the power icons' layer";
    EXPECT_TRUE(at(bar, {6, 0})->getComponent<engine::Text>()) << "the share button's label";
    // Stops the test here if the layer is missing, since the next two lines dereference it.
    ASSERT_TRUE(at(bar, {7})) << "the dollars that fly into the share button";
    EXPECT_FALSE(at(bar, {7})->activeSelf());
    EXPECT_GT(at(bar, {7})->childCount(), 0);
}

TEST_F(HudTemplate, PropsShopHasOneHiddenPanelPerProp) {
    Object& shop = build("UIShoppingProType");
    ASSERT_TRUE(shop.getComponent<UIShoppingProType>());
    EXPECT_TRUE(at(shop, {0})->getComponent<engine::Image>()) << "the shade";
    EXPECT_TRUE(at(shop, {1, 1})->getComponent<engine::Button>()) << "close";
    for (int i = 0; i < kPropCount; ++i) {
        // The shade and the part that holds the close button take children 0 and 1, so the panel
        // of prop i is child 2 + i.
        Object* panel = at(shop, {2 + i});
        ASSERT_TRUE(panel);
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_TRUE(at(*panel, {0, 0})->getComponent<engine::Image>()) << "the prop's icon";
        // The hammer's panel keeps its video button as an inactive child, so the children after it
        // have the same indices in every panel.
        EXPECT_EQ(at(*panel, {3})->activeSelf(), i != kHammerProp) << "a video button on all but the hammer's";
        // The price is text in the template but a constant in the code; this keeps the two equal.
        EXPECT_EQ(at(*panel, {4, 1})->getComponent<engine::Text>()->text(), std::to_string(kPropPackPrice));
        const std::string pack = at(*panel, {0, 1})->getComponent<engine::Text>()->text();
        EXPECT_NE(pack.find(std::to_string(propTable()[static_cast<size_t>(i)].packSize)), std::string::npos);
    }
}

TEST_F(HudTemplate, FirstGameFingerTakesNoPresses) {
    Object& finger = build("FirstGameFinger");
    ASSERT_TRUE(finger.getComponent<FirstGameFinger>());
    std::vector<engine::Graphic*> graphics;
    finger.getComponentsInChildren<engine::Graphic>(graphics, true);
    // Without any graphic the loop below would pass while checking nothing.
    ASSERT_FALSE(graphics.empty());
    // One graphic that took presses could swallow the player's first press, which has to reach the
    // shooter and start the aim while the hand is still up.
    for (const engine::Graphic* g : graphics) EXPECT_FALSE(g->raycastTarget) << g->object().name;
}

}  // namespace
}  // namespace hexpop::testing
