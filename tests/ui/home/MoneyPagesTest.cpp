// The cash-out and gift pages: amounts and goals in the install's currency,
// the tips, the albums from the redeem ledger, the gift detail, and no
// shooting while a page is open.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/Exchange.h"
#include "game/GameManager.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "sdk/facade/QSDKManager.h"
#include "ui/SUIManager.h"
#include "ui/home/CatOut.h"
#include "ui/home/HomeScene.h"
#include "ui/home/RedeemGifts.h"

namespace hexpop::testing {
namespace {

using engine::Object;

// The path must lead to an object with a Text; neither is checked here.
const std::string& textAt(HomeScene& scene, SUIBase& screen, const std::string& path) {
    return scene.at(screen, path)->getComponent<engine::Text>()->text();
}

// Used in pairs below: the number must be in the text, and the placeholder "XX" of the translation
// must be gone.
bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(CashOutPage, ThailandWithSeventeenDiceKinds) {
    HomeScene scene({}, {}, {}, {{"cirCt", "TH"}});
    scene.home();
    Exchange& ledger = *scene.game().gm().exChange;
    // Kinds 0 to 16 get 1, 2, 3, 1, 2 and so on, 33 dice in all, and kind 17 stays at 0. The page
    // must show 17, so it counts the kinds held and not the dice. The ledger is filled before the
    // page opens because the amounts are read on entry.
    for (int kind = 0; kind < 17; ++kind) ledger.sumShaizi[static_cast<size_t>(kind)] = 1 + kind % 3;
    auto& page = static_cast<CatOut&>(scene.open(EUITYPE::CatOut));
    EXPECT_EQ(textAt(scene, page, "sheet/shaizi/bar/amount"), "17");
    scene.press(page, "sheet/shaizi/open");
    EXPECT_EQ(page.shaiziText->getComponent<engine::Text>()->text(), "17/18");
    const std::string& explanation = page.shaiziText->parent()->parent()->child(2).getComponent<engine::Text>()->text();
    EXPECT_TRUE(has(explanation, "฿30000")) << explanation;
    EXPECT_FALSE(has(explanation, "XX"));
    // The kind not held shows its silhouette, the others their picture.
    const auto* held = page.shaiziContent->child(0).child(0).getComponent<engine::Image>();
    // The children follow the order of the kinds, so index 17 is the eighteenth and missing one.
    const auto* missing = page.shaiziContent->child(17).child(0).getComponent<engine::Image>();
    EXPECT_EQ(held->color(), engine::Color::white());
    EXPECT_EQ(missing->color(), page.jianyingColor);
    EXPECT_EQ(missing->sprite(), page.shaiziJianying[17]);
    EXPECT_EQ(page.shaiziJdt->getComponent<engine::Image>()->fillAmount(), 17.f / 18);
}

TEST(CashOutPage, IndonesiaGoalsAndTips) {
    HomeScene scene({}, {}, {}, {{"cirCt", "ID"}});
    scene.home();
    // 0.25 * 14000 gives the Rp3500 below. By the same rate the goals of 4200000, 14000000 and
    // 21000000 stand for 300, 1000 and 1500.
    scene.game().gm().dollarNumber = 0.25f;
    auto& page = static_cast<CatOut&>(scene.open(EUITYPE::CatOut));
    EXPECT_EQ(textAt(scene, page, "sheet/dollar/bar/amount"), "Rp3500");
    EXPECT_EQ(textAt(scene, page, "sheet/dollar/bar/goal"), "/4200000");
    EXPECT_EQ(page.text1->text(), "Rp4200000");
    EXPECT_EQ(page.text3->text(), "Rp14000000");
    EXPECT_EQ(page.text5->text(), "Rp21000000");
    struct Tip { const char* button; const char* event; const char* number; };
    // The tips carry the bare number without the currency sign. The amazon row has a goal of its
    // own, 1000, which is not converted.
    for (const Tip t : {Tip{"sheet/dollar/cashOut", "0", "4200000"}, Tip{"sheet/amazon/cashOut", "1", "1000"},
                        Tip{"sheet/jinbi/cashOut", "2", "4200000"}}) {
        QSDKManager::clearSentEvents();
        scene.press(page, t.button);
        EXPECT_TRUE(page.tips->activeSelf());
        const std::string& tip = page.tips->child(1).getComponent<engine::Text>()->text();
        EXPECT_TRUE(has(tip, t.number) && !has(tip, "Rp")) << t.button << ": " << tip;
        // Each press sends exactly one event; its first value is the index of the row.
        ASSERT_EQ(QSDKManager::sentEvents().size(), 1u);
        EXPECT_EQ(QSDKManager::sentEvents()[0].value1, t.event);
        EXPECT_EQ(QSDKManager::sentEvents()[0].value2, "1");
    }
    // The tip grows, fades out and hides with its parts opaque again.
    scene.game().run(2.6);
    EXPECT_FALSE(page.tips->activeSelf());
    EXPECT_EQ(page.tips->child(1).getComponent<engine::Text>()->color().a, 1);
}

TEST(CashOutPage, AmountsAreReadOnceOnEntry) {
    HomeScene scene;
    scene.home();
    scene.game().gm().goldNumber = 1234;
    auto& page = static_cast<CatOut&>(scene.open(EUITYPE::CatOut));
    EXPECT_EQ(textAt(scene, page, "sheet/jinbi/bar/amount"), "1234");
    // Changes the balance behind the open page. The amount must stay at 1234 even after a frame,
    // which is why the other tests set their amounts before opening.
    scene.game().gm().goldNumber = 99;
    scene.game().frame();
    EXPECT_EQ(textAt(scene, page, "sheet/jinbi/bar/amount"), "1234");
}

// A page and the path of the button that closes it, relative to the page.
struct PageCase {
    EUITYPE type;
    const char* back;
};

class MoneyPage : public ::testing::TestWithParam<PageCase> {};

TEST_P(MoneyPage, TheLauncherDoesNotFireWhileItIsOpen) {
    HomeScene scene;
    scene.game().startFromHome();
    // The level needs a moment after the start before it lets the player shoot; the ASSERT below
    // makes sure that point is reached.
    scene.game().run(1.2);
    GameManager& gm = scene.game().gm();
    ASSERT_TRUE(gm.isShort) << "the level lets the player shoot";
    // Goes to the manager directly, because HomeScene::open would first run frames to wait for a
    // home screen that the started level has closed.
    SUIManager::Instance->OpenUI(GetParam().type);
    SUIBase& page = *scene.find(GetParam().type);
    // No frame has run since OpenUI, so opening the page itself must stop the shooting. The
    // closing side is checked after a frame.
    EXPECT_FALSE(gm.isShort);
    scene.press(page, GetParam().back);
    scene.game().frame();
    EXPECT_FALSE(scene.shown(GetParam().type));
    EXPECT_TRUE(gm.isShort);
}

INSTANTIATE_TEST_SUITE_P(Pages, MoneyPage,
                         ::testing::Values(PageCase{EUITYPE::CatOut, "sheet/back"},
                                           PageCase{EUITYPE::RedeemGifts, "back"}),
                         [](const auto& info) { return std::string(toString(info.param.type)); });

TEST(GiftPage, AGiftShowsItsPictureNameAndProgressFromTheLedger) {
    HomeScene scene;
    scene.home();
    Exchange& ledger = *scene.game().gm().exChange;
    // Index 3 ties together the ledger, the button "goods/3" and the picture my_sprite[3]. 2.5 of
    // 10 gives a fill of 0.25, which a float holds exactly, so the equality check is sound.
    ledger.maxObjNumber[3] = 10;
    ledger.currentObjNumber[3] = 2.5f;
    auto& page = static_cast<RedeemGifts&>(scene.open(EUITYPE::RedeemGifts));
    QSDKManager::clearSentEvents();
    scene.press(page, "goods/3");
    EXPECT_TRUE(page.tips->activeSelf());
    EXPECT_EQ(page.icon->sprite(), page.my_sprite[3]);
    EXPECT_EQ(page.jdt->fillAmount(), 0.25f);
    EXPECT_EQ(page.currentNumber->text(), "2.5/10");
    EXPECT_EQ(page.title->text(), "Tablet");
    EXPECT_TRUE(has(page.textChange->text(), "10") && !has(page.textChange->text(), "XX"));
    const auto& events = QSDKManager::sentEvents();
    // Opening a gift sends two events in a fixed order: the first has no value, the second has the
    // gift's index and a 1.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "c_redeemgifts");
    EXPECT_FALSE(events[0].value1);
    EXPECT_EQ(events[1].value1, "3");
    EXPECT_EQ(events[1].value2, "1");
    scene.press(page, "tips/panel/exchange");
    // The gift stands at 2.5 of 10, and asking for the exchange puts up the mask.
    EXPECT_TRUE(page.tipsMask->activeSelf());
    scene.press(page, "tips/panel/close");
    EXPECT_FALSE(page.tips->activeSelf());
    EXPECT_EQ(QSDKManager::sentEvents().back().name, "c_specific");
    EXPECT_EQ(QSDKManager::sentEvents().back().value1, "1");
}

}  // namespace
}  // namespace hexpop::testing
