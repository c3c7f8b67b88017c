// The home screen: where its buttons lead, the free props of the day, the
// props bought with coins, what the reward-economy switch and the pot switch
// show, the share button and the sound switches.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "game/GameClock.h"
#include "game/GameManager.h"
#include "game/ReadMapInfo.h"
#include "locale/Localization.h"
#include "platform/core/Input.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "sdk/analytics/QebAb.h"
#include "sdk/bridge/LocalAbContent.h"
#include "sdk/bridge/QMgr.h"
#include "sdk/facade/QSDKManager.h"
#include "sdk/share/ShareMgr.h"
#include "ui/home/HomeScene.h"
#include "ui/home/MainUI.h"

namespace hexpop::testing {
namespace {

using Events = std::vector<std::string>;

// Compares whole strings as HomeScene::events() builds them, so an event that carries a value must
// be given with it, as in "c_index 2".
bool contains(const Events& events, const std::string& e) { return std::find(events.begin(), events.end(), e) != events.end(); }

int count(const std::vector<std::string>& list, const std::string& e) {
    return static_cast<int>(std::count(list.begin(), list.end(), e));
}

// The object must carry an Image; the component is used without a check.
const std::string& spriteOf(const engine::Ref<engine::Object>& o) { return o->getComponent<engine::Image>()->sprite(); }

// Maps a prop index, as dayProIndex holds it, to its stock in the GameManager. The order of the
// array is the rule: 0 boomNumber, 1 caiqiuNumber, 2 lightningNmber, 3 laserNumber.
int propsOf(GameManager& gm, int prop) {
    const int stock[4] = {gm.boomNumber, gm.caiqiuNumber, gm.lightningNmber, gm.laserNumber};
    return stock[prop];
}

struct ButtonCase {
    const char* path;
    EUITYPE opens;  // MainUI: nothing opens
    const char* event;
    // gtest finds this by its name and prints the path for a failed case instead of the bytes of
    // the struct.
    friend void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.path; }
};

class HomeButton : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(HomeButton, LeadsWhereItShouldWithItsEvent) {
    const ButtonCase& c = GetParam();
    // The money entries need lucky_gold_switch, and the pot needs its own switch and a level that
    // has been reached. A pot_open_level of 1 lets a fresh store show it.
    HomeScene scene({}, {}, {{"lucky_gold_switch", 1}, {"pot_switch", 1}, {"pot_open_level", 1}});
    SUIBase& home = scene.home();
    // Events sent while the game started and home opened must not count as the button's.
    QSDKManager::clearSentEvents();
    ASSERT_TRUE(scene.press(home, c.path)) << c.path;
    scene.game().frame();
    EXPECT_TRUE(contains(scene.events(), c.event)) << c.path;
    // MainUI as the expected screen just skips this check. The btnDebris case does open a screen,
    // which the test of the pieces below covers.
    if (c.opens != EUITYPE::MainUI) {
        EXPECT_TRUE(scene.shown(c.opens)) << toString(c.opens);
        EXPECT_TRUE(scene.shown(EUITYPE::MainUI)) << "home stays below";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Entries, HomeButton,
    ::testing::Values(ButtonCase{"home/btnZf", EUITYPE::CatOut, "c_index 6"},
                      ButtonCase{"top/dollarBg", EUITYPE::CatOut, "c_index 1"},
                      ButtonCase{"top/goldBg", EUITYPE::CatOut, "c_index 1"},
                      ButtonCase{"home/shiwuduihuan", EUITYPE::RedeemGifts, "c_index 5"},
                      ButtonCase{"home/tuguan", EUITYPE::Activity, "c_index 4"},
                      ButtonCase{"home/btnDebris", EUITYPE::MainUI, "c_index 5"},
                      ButtonCase{"setting/privacy", EUITYPE::MainUI, "c_option 3"},
                      ButtonCase{"setting/terms", EUITYPE::MainUI, "c_option 4"},
                      ButtonCase{"setting/contacts", EUITYPE::MainUI, "c_option 5"}),
    [](const auto& info) {
        // gtest allows letters, digits and underscores in a parameter name, so "home/btnZf"
        // becomes "home_btnZf".
        std::string name = info.param.path;
        std::replace(name.begin(), name.end(), '/', '_');
        return name;
    });

TEST(HomeScreen, StartPlaysTheStoredLevelAndClosesHome) {
    // The key is spelled as the game's store spells it. Its value 3 must come out twice: as the
    // level text on home and as the id of the level that is loaded.
    HomeScene scene({}, {{"hightScore", 3}});
    SUIBase& home = scene.home();
    EXPECT_EQ(static_cast<MainUI&>(home).curLevel->text(), "3");
    QSDKManager::clearSentEvents();
    ASSERT_TRUE(scene.press(home, MainUI::kStartButtonPath));
    scene.game().frame();
    EXPECT_TRUE(contains(scene.events(), "c_index 0"));
    EXPECT_EQ(scene.game().map().curLeveData.levelId, 3);
    EXPECT_FALSE(scene.shown(EUITYPE::MainUI));
}

// The collection pieces open over home and close again, by their close button
// or by a tap on the shade beside the panel; a tap on the panel keeps them.
TEST(HomeScreen, ThePiecesOpenFromHomeAndCloseByTheirButtonOrTheShade) {
    HomeScene scene;
    SUIBase& home = scene.home();
    // Unlike HomeScene::press this goes through the input system, so what lies at the point
    // decides who gets the tap. The input counts y from the bottom, hence the subtraction. The
    // frame between press and release lets the game see the finger down before it lifts, and the
    // half second gives a screen time to open or close.
    const auto tap = [&](float x, float yFromTop) {
        engine::Input& input = scene.game().scene().input();
        const engine::Vec2 at{x, engine::Input::kScreenHeight - yFromTop};
        input.press(at);
        scene.game().frame();
        input.release(at);
        scene.game().run(0.5);
    };
    // ASSERT macros return from the function they stand in, so this lambda has to return void.
    const auto openPieces = [&] {
        ASSERT_TRUE(scene.press(home, "home/btnDebris"));
        scene.game().run(0.5);
        ASSERT_TRUE(scene.shown(EUITYPE::Debris));
    };
    openPieces();
    tap(360, 640);
    EXPECT_TRUE(scene.shown(EUITYPE::Debris)) << "a tap on the pieces themselves";
    ASSERT_TRUE(scene.press(*scene.find(EUITYPE::Debris), "panel/close"));
    scene.game().run(0.5);
    EXPECT_FALSE(scene.shown(EUITYPE::Debris));
    EXPECT_TRUE(scene.shown(EUITYPE::MainUI));

    openPieces();
    tap(360, 1100);
    EXPECT_FALSE(scene.shown(EUITYPE::Debris)) << "a tap on the shade below the panel";
    EXPECT_TRUE(scene.shown(EUITYPE::MainUI));
}

TEST(HomeScreen, TheTabsShowOnePanelEachWithTheirEvents) {
    HomeScene scene;
    auto& home = static_cast<MainUI&>(scene.home());
    EXPECT_TRUE(home.home->activeSelf());
    // Cleared once, so the list at the end covers all three tab presses.
    QSDKManager::clearSentEvents();
    scene.press(home, "tabs/btnShopping");
    EXPECT_TRUE(home.shopping->activeSelf());
    EXPECT_FALSE(home.home->activeSelf() || home.setting->activeSelf());
    EXPECT_EQ(spriteOf(home.btnShopping), home.clickShoppingImage);
    EXPECT_EQ(spriteOf(home.btnHome), home.idleHomeImage);
    scene.press(home, "tabs/btnSetting");
    EXPECT_TRUE(home.setting->activeSelf());
    scene.press(home, "tabs/btnHome");
    EXPECT_TRUE(home.home->activeSelf());
    // Comparing the whole list checks the order too, and fails on an extra or repeated event,
    // which contains() would let pass.
    EXPECT_EQ(scene.events(), (Events{"c_index 2", "s_shop", "c_index 3"}));
}

TEST(HomeScreen, TheFirstTakeOfTheDayIsFreeTheSecondAsksForAVideo) {
    HomeScene scene;
    auto& home = static_cast<MainUI&>(scene.home());
    GameManager& gm = scene.game().gm();
    EXPECT_EQ(spriteOf(home.freeBtn), home.freeIcon);
    // Read before the first take, because these two indices tell which stocks in the GameManager
    // have to grow. The draw is random, so the test cannot name the props itself.
    const int first = home.dayProIndex[0], second = home.dayProIndex[1];
    EXPECT_NE(first, second) << "two different props";
    // Days are stored as one number, year * 10000 + month * 100 + day. The scene's default date
    // gives 20240000 + 100 + 31 = 20240131.
    EXPECT_EQ(homePrefs().getInt("freeProFresh"), 20240131);

    scene.press(home, "shopping/free/freeBtn");
    EXPECT_EQ(propsOf(gm, first), 1);
    EXPECT_EQ(propsOf(gm, second), 1);
    EXPECT_EQ(gm.saveDay, 20240131);
    // Both the field and the store must hold the day, or a restart would bring the free take back.
    EXPECT_EQ(homePrefs().getInt("saveDay"), 20240131);
    EXPECT_EQ(count(QSDKManager::adCalls(), "OnAdClick:ShopFree"), 0) << "free, no video";
    EXPECT_EQ(spriteOf(home.freeBtn), home.adFreeIcon) << "the art changes at once";

    // The same button now takes the other way, since saveDay is today. No frame runs before the
    // checks, so the video's reward is paid within the press, and the first prop goes from 1 to 2.
    scene.press(home, "shopping/free/freeBtn");
    EXPECT_EQ(count(QSDKManager::adCalls(), "OnAdClick:ShopFree"), 1);
    EXPECT_EQ(propsOf(gm, first), 2) << "the do-nothing video pays";
    EXPECT_EQ(gm.clickFreePro, 2);
    scene.game().run(2.5);  // the flights land and give the buttons back
    for (const auto& button : home.allProBtn) EXPECT_TRUE(button->interactable);
}

TEST(HomeScreen, WithTheFreePropsSwitchOffEveryTakeAsksForAVideo) {
    // With the switch at 0 the very first take already goes to a video, although nothing has been
    // taken today.
    HomeScene scene({}, {}, {{"free_props_ad", 0}});
    auto& home = static_cast<MainUI&>(scene.home());
    EXPECT_EQ(spriteOf(home.freeBtn), home.adFreeIcon);
    scene.press(home, "shopping/free/freeBtn");
    EXPECT_EQ(count(QSDKManager::adCalls(), "OnAdClick:ShopFree"), 1);
    // Nothing free was given, so the day of the free take stays unset at 0.
    EXPECT_EQ(scene.game().gm().saveDay, 0);
}

TEST(HomeScreen, TheDailyDrawKeepsForTheDayAndChangesTheNextDay) {
    // The stored day equals the scene's default date, so home must take props 3 and 1 from the
    // store instead of drawing new ones.
    HomeScene scene({}, {{"freeProFresh", 20240131}, {"proId1", 3}, {"proId2", 1}});
    auto& home = static_cast<MainUI&>(scene.home());
    EXPECT_EQ(home.dayProIndex[0], 3);
    EXPECT_EQ(home.dayProIndex[1], 1);
    EXPECT_EQ(home.pro01->sprite(), home.proIcon[3]);
    // One day after 31 January is 1 February, so the stored number goes from 20240131 to 20240201
    // and the month change is covered as well.
    GameClock::advance(GameClock::kSecondsPerDay);
    home.checkRandowmPro();
    EXPECT_EQ(homePrefs().getInt("freeProFresh"), 20240201);
    // The new draw may repeat yesterday's props, so the one thing to rely on is that the two
    // differ from each other.
    EXPECT_NE(home.dayProIndex[0], home.dayProIndex[1]);
}

// One balance with its two outcomes, kept apart because the price decides the purchase and a fixed
// limit decides the art.
struct BuyCase {
    int gold;
    bool bought;
    bool greenArt;
};

TEST(HomeScreen, BuyingWithCoinsAtTheLimitsOfThePriceAndTheArt) {
    // 3 lasers cost cost1; the art is green from 5000 coins whatever the price.
    for (const BuyCase c : {BuyCase{6000, true, true}, BuyCase{5999, false, true}, BuyCase{4999, false, false}}) {
        HomeScene scene({}, {{"goldNumber", c.gold}});
        auto& home = static_cast<MainUI&>(scene.home());
        // Set on the open screen, so the case does not depend on the price in the template.
        home.cost1 = 6000;
        scene.press(home, "tabs/btnShopping");
        EXPECT_EQ(spriteOf(scene.at(home, "shopping/laser/buy")), c.greenArt ? home.lvIcon : home.huiIcon) << c.gold;
        QSDKManager::clearSentEvents();
        scene.press(home, "shopping/laser/buy");
        GameManager& gm = scene.game().gm();
        EXPECT_EQ(gm.laserNumber, c.bought ? 3 : 0) << c.gold;
        EXPECT_EQ(gm.goldNumber, c.bought ? c.gold - 6000 : c.gold);
        // The event reports a purchase, so a refused press must not send it.
        EXPECT_EQ(contains(scene.events(), "shop_buy 3"), c.bought);
        EXPECT_EQ(home.goldText->text(), std::to_string(gm.goldNumber)) << "the balance is shown again";
    }
    // The other way round: a price below the limit of the art. 4999 coins pay the 4000 and leave
    // 999, and the art is grey before and after.
    HomeScene cheap({}, {{"goldNumber", 4999}});
    auto& home = static_cast<MainUI&>(cheap.home());
    home.cost2 = 4000;
    cheap.press(home, "tabs/btnShopping");
    cheap.press(home, "shopping/bomb/buy");
    EXPECT_EQ(cheap.game().gm().boomNumber, 3) << "bought although the art is grey";
    EXPECT_EQ(spriteOf(cheap.at(home, "shopping/bomb/buy")), home.huiIcon);
}

TEST(HomeScreen, PropsForAVideoGoThroughTheShopPlacement) {
    HomeScene scene;
    auto& home = static_cast<MainUI&>(scene.home());
    // Pressed without opening the shop tab, which works because press() invokes the listener
    // directly.
    scene.press(home, "shopping/rainbow/ad");
    // The placement has the same name as that of the free button, so a count of it covers both.
    EXPECT_EQ(count(QSDKManager::adCalls(), "OnAdClick:ShopFree"), 1);
    EXPECT_EQ(scene.game().gm().caiqiuNumber, 3);
}

TEST(HomeScreen, TheEconomySwitchShowsTheMoneyAndMovesTheShareButton) {
    for (bool open : {false, true}) {
        // 1 turns the economy on and 2 turns it off; 0 is not the value for off here.
        HomeScene scene({}, {}, {{"lucky_gold_switch", open ? 1 : 2}});
        auto& home = static_cast<MainUI&>(scene.home());
        EXPECT_EQ(home.dollarBg->activeSelf(), open) << "a fun object";
        EXPECT_EQ(home.shiwuduihuan->activeSelf(), open);
        EXPECT_EQ(home.goldBg->getComponent<engine::Button>()->interactable, open);
        EXPECT_EQ(home.goldBg->child(2).activeSelf(), open);
        // The share button takes its x from one of two markers: liheStartPoint with the money
        // shown, currentcyImg without it.
        const auto& place = open ? home.liheStartPoint->transform() : home.currentcyImg->object().transform();
        EXPECT_EQ(home.btn_Share->object().transform().localPosition().x, place.localPosition().x);
        // A second check, as when the remote values arrive, binds nothing twice.
        home.checkWz();
        QSDKManager::clearSentEvents();
        scene.press(home, "top/dollarBg");
        // The press reaches the listeners even while the object is hidden. A count of 0 therefore
        // shows that nothing is bound with the switch off, and a count of 1 that the second
        // checkWz() did not bind again.
        EXPECT_EQ(count(scene.events(), "c_index 1"), open ? 1 : 0);
    }
}

TEST(HomeScreen, ThePotShowsFromItsLevelWhenSwitchedOn) {
    struct Case { int level; int potSwitch; bool shown; };
    // Without pot_open_level the pot starts at level 5, so 4 and 5 are the two sides of the limit.
    // Level 9 would be high enough, but a switch of 2 keeps the pot hidden.
    for (const Case c : {Case{4, 1, false}, Case{5, 1, true}, Case{9, 2, false}}) {
        HomeScene scene({}, {{"hightScore", c.level}}, {{"pot_switch", c.potSwitch}});
        auto& home = static_cast<MainUI&>(scene.home());
        EXPECT_EQ(home.tuguan->activeSelf(), c.shown) << "level " << c.level << " switch " << c.potSwitch;
    }
}

// A share component that counts what it is asked.
struct CountingShare : ShareDefaultProxy {
    // Points to the test's array of two, which must outlive this component. Slot 0 counts calls
    // with `from` 1 and slot 1 counts calls with another value.
    int* entered;
    explicit CountingShare(int* e) : entered(e) {}
    void EnterShare(int from) override { entered[from == 1 ? 0 : 1]++; }
};

TEST(HomeScreen, TheShareServicesNoticesReachTheButtonAndAPressEntersSharingOnce) {
    int entered[2] = {0, 0};
    // ShareMgr is shared by the whole process, so the test starts from a clean one and resets it
    // again at the end, before `entered` goes out of scope.
    ShareMgr::Instance().reset();
    ShareMgr::Instance().useShare(std::make_unique<CountingShare>(entered));
    {
        // Lives in its own block so that the game and its home screen are gone before the final
        // reset of ShareMgr.
        HomeScene scene({}, {}, {{"lucky_gold_switch", 1}}, {{"cirCt", "ID"}});
        LocalAbContent::Instance().setValue(QebAb::kAuditGroup, QebAb::kAuditKey, 0);  // sharing is allowed
        auto& home = static_cast<MainUI&>(scene.home());
        ShareMgr::Instance().OnShareCallback(ShareType::StateChage, 0, 0, 0, true, false, 2.5);
        EXPECT_TRUE(home.btn_Share->object().activeSelf());
        // The amount 2.5 is shown in the install's currency: 2.5 * 14000 = 35000 for "ID".
        EXPECT_EQ(home.btn_Share->object().child(0).getComponent<engine::Text>()->text(), "Rp35000");
        EXPECT_TRUE(contains(scene.events(), "s_share_icon"));
        // Entering the screen again (as a return from a level does) adds nothing twice.
        home.OnExit();
        home.OnEnter();
        QSDKManager::clearSentEvents();
        home.btn_Share->onClick.invoke();
        EXPECT_EQ(count(scene.events(), "c_share_icon"), 1);
        // EnterShare came once with `from` 1, although the screen was entered twice.
        EXPECT_EQ(entered[0], 1);
        EXPECT_EQ(homePrefs().getString("breathingBtnShare"), "1");
        // The reward of type 3 goes on to the second step.
        ShareMgr::Instance().OnShareCallback(ShareType::RewardAnim, 3, 1, 0, true, false, 2.5);
        EXPECT_EQ(entered[1], 1);
        // The same notice with its fifth argument false takes the button away again.
        ShareMgr::Instance().OnShareCallback(ShareType::StateChage, 0, 0, 0, false, false, 0);
        EXPECT_FALSE(home.btn_Share->object().activeSelf());
    }
    ShareMgr::Instance().reset();
}

TEST(HomeScreen, TheEconomySwitchArrivingWhileHomeIsShownShowsTheMoney) {
    HomeScene scene;
    auto& home = static_cast<MainUI&>(scene.home());
    // The scene starts without a remote value, so the switch is off; otherwise the checks below
    // would prove nothing.
    ASSERT_FALSE(home.dollarBg->activeSelf());
    QSDKManager::setRemoteValue("lucky_gold_switch", 1);
    QSDKManager::setFunOpen(true);
    // The notice goes out after the value and the flag are set, so whatever answers it finds the
    // new state. Nothing calls checkWz() here: the screen has to react by itself.
    QMgr::Instance().PostAbListener(QebAb::kFunGroup, false);
    scene.game().frame();
    EXPECT_TRUE(home.dollarBg->activeSelf());
    EXPECT_TRUE(home.dollarBg->getComponent<engine::Button>()->interactable);
    EXPECT_EQ(home.btn_Share->object().transform().localPosition().x, home.liheStartPoint->transform().localPosition().x);
}

TEST(HomeScreen, TheSoundSwitchesFlipStoreAndShowTheirArt) {
    HomeScene scene;
    auto& home = static_cast<MainUI&>(scene.home());
    QSDKManager::clearSentEvents();
    scene.press(home, "setting/soundRow/audios");
    // The store starts without this key, so the first press makes it 1 and the second puts it back
    // to 0. The second art belongs to 1.
    EXPECT_EQ(homePrefs().getInt("settingAudios"), 1);
    EXPECT_EQ(spriteOf(home.audios), home.audios2);
    scene.press(home, "setting/soundRow/audios");
    EXPECT_EQ(homePrefs().getInt("settingAudios"), 0);
    scene.press(home, "setting/musicRow/mute");
    EXPECT_EQ(homePrefs().getInt("settingMute"), 1);
    EXPECT_EQ(spriteOf(home.mute), home.mute2);
    scene.press(home, "setting/vibrationRow/Vibration");
    EXPECT_EQ(homePrefs().getInt("settingVibration"), 1);
    // The number in c_option tells which switch was pressed and not its new state: both presses on
    // the sound send 1, while music sends 0 and vibration 2.
    EXPECT_EQ(scene.events(), (Events{"c_option 1", "c_option 1", "c_option 0", "c_option 2"}));
}

TEST(HomeScreen, TheLanguageButtonStepsThroughTheSixAndEveryLabelFollowsAtOnce) {
    HomeScene scene;
    auto& home = static_cast<MainUI&>(scene.home());
    EXPECT_EQ(home.languageName->text(), "English");
    // Three steps from English, which is the start; the three presses at the end complete the
    // round of six.
    const char* steps[] = {"Português", "Tiếng Việt", "ไทย"};
    for (const char* name : steps) {
        scene.press(home, "setting/language");
        EXPECT_EQ(home.languageName->text(), name);
    }
    EXPECT_EQ(homePrefs().getInt("Language"), LanguageId::Thai);
    // The labels shown follow at once; the others (the shop tab's) as they are shown.
    for (const char* tab : {"tabs/btnSetting", "tabs/btnShopping"}) {
        scene.press(home, tab);
        std::vector<LocalizationText*> labels;
        home.object().getComponentsInChildren<LocalizationText>(labels, false);
        // Keeps the loop below from passing on an empty or nearly empty list.
        ASSERT_GT(labels.size(), 8u);
        for (const LocalizationText* label : labels) {
            EXPECT_EQ(label->text(), Localization::GetValue(label->key)) << label->key;
            // The right words are not enough: Thai text needs a font that has its glyphs, so the
            // font must change with the language.
            EXPECT_NE(label->font().find("NotoSansThai"), std::string::npos) << label->key << " keeps " << label->font();
        }
    }
    scene.press(home, "tabs/btnSetting");
    for (int k = 0; k < 3; ++k) scene.press(home, "setting/language");
    EXPECT_EQ(home.languageName->text(), "English") << "after the sixth comes the first";
}

}  // namespace
}  // namespace hexpop::testing

namespace hexpop::testing {
namespace {

// MyMenu's onDestroy does not call the screen base's: the base's language
// listener must go with the screen all the same (the sanitizer build sees a
// listener left behind).
TEST(ScreenLanguage, AScreenThatIsGoneIsNotToldOfALanguageChange) {
    HomeScene scene;
    ASSERT_TRUE(scene.game().startFromHome());
    SUIBase* menu = scene.find(EUITYPE::MyMenu);
    ASSERT_TRUE(menu);
    // Destroys the object directly instead of closing the screen, and the frame after it lets the
    // destruction finish before the language changes.
    scene.game().scene().destroy(menu->object());
    scene.game().frame();
    Localization::SetLanguage(LanguageId::Thai);
    scene.game().frame();
    // Shows just that the change went through. The real check is that SetLanguage reaches no
    // listener of the destroyed menu.
    EXPECT_EQ(Localization::current(), LanguageId::Thai);
}

TEST(ScreenLanguage, AListenerListensWhileItLives) {
    int told = 0;
    {
        LanguageListener first([&] { ++told; });
        // The move hands the registration over: `first` becomes inactive and `moved` alone is
        // told. If both still listened, the broadcast would count 2.
        LanguageListener moved = std::move(first);
        EXPECT_FALSE(first.active());
        LocalizationEvent::BroadCast(LocalizationEventType::ChangeLanguage);
    }
    // `moved` ended with the block, so this broadcast must leave the count at 1.
    LocalizationEvent::BroadCast(LocalizationEventType::ChangeLanguage);
    EXPECT_EQ(told, 1);
}

}  // namespace
}  // namespace hexpop::testing
