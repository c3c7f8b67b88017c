// What the home screen, the cash-out and gift pages and the pots need of
// their templates: their type and layer, every widget field set, the child
// indexes their code reaches, and every button their code binds. Building
// and entering a screen logs "<screen>: no ..." for anything missing.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/ChildPath.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/home/CatOut.h"
#include "ui/home/HomeScene.h"
#include "ui/home/MainUI.h"
#include "ui/home/PActivity.h"
#include "ui/home/RedeemGifts.h"

namespace hexpop::testing {
namespace {

using engine::Object;

// Builds the screens from their templates inside a full HomeScene and checks them in two ways. The
// parameterized test enters each screen and searches the log for complaints about missing parts;
// the plain tests walk the fields, child indexes and list sizes that must fit together. A case
// pairs a screen type with the layer its template has to name.
struct ContractCase {
    EUITYPE type;
    EUILEVELTYPE layer;
};

class ScreenContract : public ::testing::TestWithParam<ContractCase> {};

TEST_P(ScreenContract, BuildsAndEntersWithNothingMissing) {
    std::string log;
    engine::Log::captureTo(&log);
    {
        // The scene is built and destroyed within the capture, so lines logged while it starts,
        // opens the screen or goes down are all searched.
        HomeScene scene({}, {}, {{"lucky_gold_switch", 1}, {"pot_switch", 1}});
        // The home screen is already up once the scene is built; the other types have to be
        // opened.
        SUIBase& screen = GetParam().type == EUITYPE::MainUI ? scene.home() : scene.open(GetParam().type);
        EXPECT_EQ(screen.UIType, GetParam().type);
        EXPECT_EQ(screen.UILevelType, GetParam().layer);
        EXPECT_EQ(screen.UIOutType, EUIOUTTYPE::Destroy) << "fresh content at each open";
        EXPECT_EQ(screen.object().name, toString(GetParam().type));
    }
    engine::Log::captureTo(nullptr);
    // The last pattern catches a complaint of any other kind in the form "<screen>: no ..."; the
    // narrower ones before it show which kind failed.
    for (const char* missing : {": no button", ": no child", ": no component", "no template", ": no "})
        EXPECT_EQ(log.find(missing), std::string::npos) << missing << "\n" << log;
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenContract,
                         ::testing::Values(ContractCase{EUITYPE::MainUI, EUILEVELTYPE::Main},
                                           ContractCase{EUITYPE::CatOut, EUILEVELTYPE::Middle},
                                           ContractCase{EUITYPE::RedeemGifts, EUILEVELTYPE::Middle},
                                           ContractCase{EUITYPE::Activity, EUILEVELTYPE::Middle}),
                         [](const auto& info) { return std::string(toString(info.param.type)); });

// A plain TEST, so it runs once and not per case. The parameterized suite is listed with the
// prefix "Screens/", which keeps the two apart.
TEST(ScreenContract, TheHomeScreensFieldsAndChildIndexes) {
    HomeScene scene;
    auto& home = static_cast<MainUI&>(scene.home());
    for (const auto* o : {&home.home, &home.shopping, &home.setting, &home.dollarBg, &home.goldBg, &home.btnHome,
                          &home.btnShopping, &home.btnSetting, &home.tuguan, &home.freeBtn, &home.audios,
                          &home.Vibration, &home.mute, &home.flyImage1, &home.flyImage2, &home.liuguang,
                          &home.Btn_rules, &home.rules, &home.rule1Img, &home.rule2Img, &home.shiwuduihuan,
                          &home.shareFlyDollar, &home.liheStartPoint})
        EXPECT_TRUE(*o) << "an object field is not set";
    EXPECT_TRUE(home.curLevel && home.dollarText && home.goldText && home.pro01 && home.pro02 && home.currentcyImg &&
                home.btn_Share && home.languageName);
    EXPECT_EQ(home.proIcon.size(), 4u);
    EXPECT_EQ(home.proSptires.size(), 4u);
    EXPECT_FALSE(home.funObjs.empty());
    EXPECT_EQ(home.allProBtn.size(), 9u) << "the free button and every buy and video button";
    EXPECT_TRUE(home.btn_Share->object().child(0).getComponent<engine::Text>()) << "btn_Share's amount text";
    // The offers are children 3 to 6 of the shopping page. Each has its buy button at child 0, and
    // the price is child 1 of that button.
    for (int offer = 3; offer <= 6; ++offer) {
        EXPECT_TRUE(engine::componentAt<engine::Image>(*home.shopping, {offer, 0}, "buy button")) << offer;
        EXPECT_TRUE(engine::componentAt<engine::Text>(*home.shopping, {offer, 0, 1}, "price")) << offer;
    }
}

TEST(ScreenContract, ThePagesChildIndexesAndLists) {
    HomeScene scene;
    auto& cash = static_cast<CatOut&>(scene.open(EUITYPE::CatOut));
    for (const auto* panel : {&cash.jinbi, &cash.dollar, &cash.amazon, &cash.shaizi, &cash.baoshi}) {
        // Stops at an unset panel, because the next lines dereference it.
        ASSERT_TRUE(*panel);
        EXPECT_TRUE(engine::componentAt<engine::Image>(**panel, {1, 0}, "bar fill"));
        EXPECT_TRUE(engine::componentAt<engine::Text>(**panel, {1, 1}, "amount"));
    }
    EXPECT_TRUE(engine::componentAt<engine::Text>(*cash.dollar, {1, 2}, "dollar goal"));
    EXPECT_TRUE(engine::componentAt<engine::Text>(*cash.tips, {1}, "tip text"));
    EXPECT_EQ(cash.shaiziContent->childCount(), 18);
    EXPECT_EQ(cash.baoshiContent->childCount(), 24);
    // The sprite lists match the child counts above, 18 and 24. Adding an entry to one side means
    // adding it to the other as well.
    EXPECT_EQ(cash.shaiziIcon.size(), 18u);
    EXPECT_EQ(cash.baoshiJianying.size(), 24u);
    // The explanation is reached from shaiziText, as child 2 of its grandparent, so moving that
    // text to another depth in the template breaks the path.
    EXPECT_TRUE(engine::componentAt<engine::Text>(*cash.shaiziText->parent()->parent(), {2}, "explanation"));
    EXPECT_EQ(cash.IconSmall.size(), 4u);

    auto& gifts = static_cast<RedeemGifts&>(scene.open(EUITYPE::RedeemGifts));
    EXPECT_EQ(gifts.my_sprite.size(), 12u);
    EXPECT_TRUE(gifts.icon && gifts.title && gifts.jdt && gifts.currentNumber && gifts.textChange && gifts.roundObj);
    EXPECT_TRUE(engine::componentAt<engine::Text>(*gifts.tipsMask, {1}, "notice text"));

    auto& pots = static_cast<PActivity&>(scene.open(EUITYPE::Activity));
    ASSERT_TRUE(pots.boxParent);
    // An assertion that stops the test, since the loop reaches the pots by index up to kPots.
    ASSERT_EQ(pots.boxParent->childCount(), PActivity::kPots);
    for (int i = 0; i < PActivity::kPots; ++i) {
        Object& pot = pots.boxParent->child(i);
        // Likewise fatal, because children 0 and 2 are taken by index just below.
        ASSERT_EQ(pot.childCount(), 4) << "pot " << i;
        EXPECT_TRUE(pot.child(0).getComponent<engine::Button>()) << "pot " << i << " opens on child 0";
        EXPECT_TRUE(pot.child(2).getComponent<engine::Image>()) << "pot " << i << " shows its content on child 2";
    }
    EXPECT_EQ(pots.targetParent->childCount(), PActivity::kPrizes);
    // One sprite per prize id, not per place in the row: the row shows kPrizes of them, and an id
    // can be any of kPrizeIds.
    EXPECT_EQ(pots.m_sprite.size(), static_cast<size_t>(PActivity::kPrizeIds));
    EXPECT_EQ(pots.proInfo.size(), 4u);
    EXPECT_TRUE(pots.countTimeText && pots.day && pots.tips && pots.instruction);
}

}  // namespace
}  // namespace hexpop::testing
