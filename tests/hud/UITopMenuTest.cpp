// The top bar: its template's layout contract, the coin count-up, the cash
// economy's features, and the pulse of a slot that icons reach.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameManager.h"
#include "game/GameSceneHarness.h"
#include "hud/UITopMenu.h"
#include "platform/core/ChildPath.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "sdk/bridge/QMgr.h"
#include "sdk/facade/QSDKManager.h"
#include "ui/SUIManager.h"

namespace hexpop::testing {
namespace {

using engine::Object;

// Opens the top bar on a running game scene for each test. The order matters: `game` is a member,
// so the scene is built before SetUp asks the SUIManager for the screen, and the log is captured
// before the screen opens.
class TopBar : public ::testing::Test {
protected:
    GameScene game;
    std::string log;
    UITopMenu* bar = nullptr;

    void SetUp() override {
        // Capturing first puts the messages logged while the bar opens into `log`, where the
        // layout test looks for "no child".
        engine::Log::captureTo(&log);
        SUIManager::Instance->OpenUI(EUITYPE::UITopMenu);
        auto* screen = SUIManager::Instance->find(EUITYPE::UITopMenu);
        // `bar` stays null when the screen is not found or carries no UITopMenu. The tests
        // therefore begin with ASSERT_TRUE(bar), which stops them before they use it.
        bar = screen ? screen->object().getComponent<UITopMenu>() : nullptr;
    }
    // `log` dies with the fixture, so the capture has to end here or later messages would be
    // written to a destroyed string.
    void TearDown() override { engine::Log::captureTo(nullptr); }
};

// The number lists are child indices walked down from the root: {1, 4, 0} is child 0 of child 4 of
// child 1. Reordering children in the template breaks this test even when nothing is removed.
TEST_F(TopBar, TheTemplateMeetsTheLayoutContract) {
    ASSERT_TRUE(bar);
    Object& root = bar->object();
    EXPECT_TRUE(root.getComponent<engine::CanvasGroup>());
    EXPECT_TRUE(engine::componentAt<engine::Image>(root, {1, 1, 1}, "progress fill"));
    for (int star : {2, 3, 4}) EXPECT_TRUE(engine::componentAt<engine::Image>(root, {1, 1, star}, "star"));
    EXPECT_TRUE(engine::componentAt<engine::Text>(root, {1, 2}, "level text"));
    EXPECT_TRUE(engine::componentAt<engine::Text>(root, {1, 4, 0}, "score text"));
    for (int star : {0, 1, 2}) EXPECT_TRUE(engine::childAt(root, {1, 5, star}, "flying star"));
    EXPECT_TRUE(engine::componentAt<engine::Button>(root, {2}, "pause button"));
    EXPECT_TRUE(engine::childAt(root, {3}, "win-run blocker"));
    EXPECT_TRUE(engine::childAt(root, {4}, "fly layer"));
    // Searched after the lookups above, so that a complaint from them counts as well as one from
    // the opening.
    EXPECT_EQ(log.find("no child"), std::string::npos) << log;

    for (const auto& label : {bar->goldNumber, bar->dollarNumber, bar->currentDollarNumber, bar->giftCardNumber})
        EXPECT_TRUE(label);
    for (const auto& flash : {bar->goldSlider, bar->dolladSlider, bar->zhuSlider, bar->debrisSlider}) {
        ASSERT_TRUE(flash);
        EXPECT_EQ(flash->color().a, 0.f) << "highlights rest invisible";
    }
    ASSERT_TRUE(bar->gold && bar->dollar && bar->zhudi && bar->Debris);
    // More than 3 children means that index 3 exists, which the cash economy test below reads with
    // child(3).
    EXPECT_GT(bar->gold->childCount(), 3) << "the coin counter's child 3 is the cash-only badge";
    EXPECT_GT(bar->dollar->childCount(), 3);
    EXPECT_TRUE(bar->Debris->getComponent<engine::Button>());
    EXPECT_FALSE(bar->funObj.empty());
}

// A pickup worth 3 coins steps the label by 0.3 and ends on the exact balance.
TEST_F(TopBar, TheCoinLabelCountsUpInTenStepsAfterTheFlight) {
    ASSERT_TRUE(bar);
    bar->countCoins(100, 103);
    std::vector<std::string> shown;
    // The text is sampled once per frame and kept when it differs from the last one, so the list
    // does not depend on how many frames a step stays up or how long the flight takes.
    for (int frame = 0; frame < 120; ++frame) {
        game.frame();
        const std::string& text = bar->goldNumber->text();
        if (shown.empty() || shown.back() != text) shown.push_back(text);
    }
    const std::vector<std::string> expected = {"100.3", "100.6", "100.9", "101.2", "101.5",
                                               "101.8", "102.1", "102.4", "102.7", "103"};
    // Guards the next line: with fewer than ten texts, end() minus ten would point before the
    // beginning.
    ASSERT_GE(shown.size(), expected.size());
    // Compares the tail, because the text shown before the count started may stand first in the
    // list. It also proves that nothing follows "103".
    EXPECT_EQ(std::vector<std::string>(shown.end() - static_cast<long>(expected.size()), shown.end()), expected);
}

TEST_F(TopBar, TheCashFeaturesShowOnlyWithTheCashEconomy) {
    ASSERT_TRUE(bar);
    // Off comes first, so the second pass has to bring back what the first one hid.
    for (bool on : {false, true}) {
        QSDKManager::setFunOpen(on);
        bar->checkFunOpen();
        EXPECT_EQ(bar->Debris->activeSelf(), on);
        EXPECT_EQ(bar->gold->child(3).activeSelf(), on);
        EXPECT_EQ(bar->dollar->child(3).activeSelf(), on);
        EXPECT_EQ(bar->dollar->getComponent<engine::Button>()->interactable, on);
        for (const auto& o : bar->funObj) EXPECT_EQ(o->activeSelf(), on);
    }
    // The switch is static and outlives the fixture, so it is put back to off for the tests that
    // follow.
    QSDKManager::setFunOpen(false);
}

// The switch turning on while the bar is shown: the "eid" notice shows the cash features.
TEST_F(TopBar, TheRewardEconomyArrivingLaterShowsTheCashFeatures) {
    ASSERT_TRUE(bar);
    QSDKManager::setFunOpen(false);
    bar->checkFunOpen();
    ASSERT_FALSE(bar->Debris->activeSelf());
    QSDKManager::setFunOpen(true);
    // checkFunOpen() is not called after the switch turns on, so the change seen below has to come
    // from the notice.
    QMgr::Instance().PostAbListener("eid", false);
    EXPECT_TRUE(bar->Debris->activeSelf());
    QSDKManager::setFunOpen(false);
}

// Icons arriving close together never leave the counter enlarged.
TEST_F(TopBar, OverlappingPulsesEndAtRest) {
    ASSERT_TRUE(bar);
    // The pulses start at 0, 0.05 and 0.1 seconds. The last one then has 0.55 seconds to finish
    // before the scale and the highlight are read. A pulse that took an already enlarged scale as
    // its resting size would end above 1.
    for (int i = 0; i < 3; ++i) {
        bar->pulse(TopBarSlot::LevelDollars);
        game.run(0.05);
    }
    game.run(0.5);
    EXPECT_FLOAT_EQ(bar->zhudi->transform().localScale().x, 1.f);
    EXPECT_FLOAT_EQ(bar->zhuSlider->color().a, 0.f);
}

}  // namespace
}  // namespace hexpop::testing
