// The screens around the end of a level, played through the real scene: a
// won level goes on to the next one (through the dollar doubling when
// dollars were collected, and the box when its bar is full), a lost one
// offers one continue and then the failure screen, the pause screen, and
// rewards that pay once however often they are asked for.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "audio/PAudiosManager.h"
#include "game/ReadMapInfo.h"
#include "platform/anim/ClipAnimator.h"
#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "sdk/analytics/QebAb.h"
#include "sdk/bridge/LocalAbContent.h"
#include "ui/DollarDouble.h"
#include "ui/InadequateSteps.h"
#include "ui/LevelEndFixture.h"
#include "ui/UIWin.h"

namespace hexpop::testing {
namespace {

using engine::PlayerPrefs;

// Child paths of the buttons, as the templates' contracts give them.
const std::vector<int> kWinNext{1, 5}, kWinBox{1, 2, 1};
const std::vector<int> kDoubleFree{1, 4}, kDoubleSpin{1, 5}, kDoubleTake{1, 7};
const std::vector<int> kContinueGold{1, 1}, kContinueAdvert{1, 3}, kContinueRefuse{1, 4};
const std::vector<int> kFailureRetry{1, 1};
const std::vector<int> kBoxCollect{1, 8}, kBoxAgain{1, 9};

bool started(GameScene& game, int level) {
    return game.map().curLeveData.levelId == level && game.gm().isShort && !GameManager::Instance->openWin;
}

class LevelEnd : public LevelEndFixture {};

TEST_F(LevelEnd, AWinCountsStarsAndCoinsInAndTheNextButtonStartsTheNextLevel) {
    launch({1});
    winLevel();
    const int earned = gm().xxNumber, reward = gm().currentGold;
    ASSERT_GE(earned, 1);
    EXPECT_EQ(reward, 29 + 10);  // the moves left when the last colour went: all ten
    // The next button takes presses once the stars have landed and the count-up runs.
    ASSERT_TRUE(runUntil([&] { return pressable(EUITYPE::UIWin, kWinNext); }, 5, false));
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(child(EUITYPE::UIWin, {1, 6, 3 + k, 0})->activeSelf(), k < earned) << "star " << k + 1;
    EXPECT_FALSE(child(EUITYPE::UIWin, {1, 4})->activeSelf()) << "no dollars, no dollar label";
    ASSERT_TRUE(runUntil([&] { return shownAs<UIWin>(EUITYPE::UIWin)->goldCredited(); }, 5, false));
    EXPECT_EQ(gm().gold, reward);
    EXPECT_EQ(child(EUITYPE::UIWin, {2, 1})->getComponent<engine::Text>()->text(), std::to_string(reward));

    tap(EUITYPE::UIWin, kWinNext);
    ASSERT_TRUE(runUntil([&] { return started(*game, 2); }, 5, false));
    EXPECT_EQ(gm().LeveL, 2);
    EXPECT_EQ(shown(EUITYPE::DollarDouble), nullptr);
    EXPECT_EQ(eventCount("finish_level"), 1);
    auto& prefs = PlayerPrefs::instance();
    EXPECT_EQ(prefs.getInt("hightScore", 0), 2);
    EXPECT_EQ(prefs.getInt("gold", 0), reward);
    EXPECT_EQ(prefs.getInt("allXxNumber", 0), 1);
}

struct DoublingCase {
    const char* name;
    int spinsBefore;                    // "clickMultipleBtnNumber"
    std::vector<int> button;  // what the player presses
    const char* advert;                 // the placement that press asks for ("" none)
    float paid;                         // dollars into the balance for the level's 0.5
};

class Doubling : public LevelEndFixture, public ::testing::WithParamInterface<DoublingCase> {};

// Winning level 1 always multiplies by four.
const DoublingCase kDoublingCases[] = {
    {"TheFirstSpinIsFree", 0, kDoubleFree, "", 2.0f},
    {"LaterSpinsAreForTheRewardedAdvert", 1, kDoubleSpin, "OnAdClick:DoubleDollar", 2.0f},
    {"TheNextButtonPaysThePlainAmountBehindAnInterstitial", 1, kDoubleTake, "OnAdClick:getDollar", 0.5f},
};

TEST_P(Doubling, PaysTheLevelsDollarsIntoTheBalanceAndStartsTheNextLevel) {
    const DoublingCase& c = GetParam();
    launch({1, {{"clickMultipleBtnNumber", c.spinsBefore}}});
    gm().currentDollarNumber = 0.5f;  // the level's dollar pickups so far
    winLevel();
    EXPECT_TRUE(child(EUITYPE::UIWin, {1, 4})->activeSelf()) << "the level's dollars show";
    tapWhenReady(EUITYPE::UIWin, kWinNext);
    ASSERT_TRUE(runUntil([&] { return shown(EUITYPE::DollarDouble) != nullptr; }, 3, false));
    EXPECT_FLOAT_EQ(PlayerPrefs::instance().getFloat("currentDollarNumber", 0), 0.5f) << "the payout waits in the store";
    EXPECT_EQ(child(EUITYPE::DollarDouble, kDoubleFree)->activeSelf(), c.spinsBefore == 0);
    EXPECT_EQ(child(EUITYPE::DollarDouble, kDoubleSpin)->activeSelf(), c.spinsBefore > 0);
    EXPECT_EQ(adCalled("OnUIShow:DoubleDollar"), c.spinsBefore > 0) << "no advert announced before the first spin";
    if (c.spinsBefore > 0) {
        // The plain payout waits 1.5 s.
        game->run(1.0);
        EXPECT_FALSE(pressable(EUITYPE::DollarDouble, kDoubleTake));
    }
    tapWhenReady(EUITYPE::DollarDouble, c.button);
    ASSERT_TRUE(runUntil([&] { return shown(EUITYPE::DollarDouble) == nullptr && started(*game, 2); }, 20, false));
    if (*c.advert) {
        EXPECT_TRUE(adCalled(c.advert));
    }
    EXPECT_FLOAT_EQ(gm().dollarNumber, c.paid);
    EXPECT_FLOAT_EQ(gm().currentDollarNumber, 0);
    auto& prefs = PlayerPrefs::instance();
    EXPECT_FLOAT_EQ(prefs.getFloat("dollarNumber", 0), c.paid);
    EXPECT_FLOAT_EQ(prefs.getFloat("currentDollarNumber", -1), 0) << "nothing waits once paid";
    EXPECT_EQ(prefs.getInt("clickMultipleBtnNumber", 0), c.spinsBefore + (c.paid > 0.5f ? 1 : 0));
}

// The game ended on the dollar doubling (the level already counted as won):
// its dollars are paid in as they are at the next start.
TEST_F(LevelEnd, AGameEndedOnTheDoublingPaysTheLevelsDollarsAtTheNextStart) {
    launch({2, {}, {{"currentDollarNumber", 0.7f}, {"dollarNumber", 1.0f}}});
    EXPECT_FLOAT_EQ(gm().dollarNumber, 1.7f);
    EXPECT_FLOAT_EQ(gm().currentDollarNumber, 0);
    auto& prefs = PlayerPrefs::instance();
    EXPECT_FLOAT_EQ(prefs.getFloat("dollarNumber", 0), 1.7f);
    EXPECT_FLOAT_EQ(prefs.getFloat("currentDollarNumber", -1), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, Doubling, ::testing::ValuesIn(kDoublingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelEnd, TheFirstContinueIsFreeAndTheNextOutOfMovesFails) {
    launch({4});
    ASSERT_TRUE(runUntil([&] { return shown(EUITYPE::InadequateSteps) != nullptr; }, 30));
    EXPECT_FALSE(child(EUITYPE::InadequateSteps, {1, 2})->activeSelf()) << "no advert badge on the free continue";
    EXPECT_FALSE(adCalled("OnUIShow:AddMove"));
    tapWhenReady(EUITYPE::InadequateSteps, kContinueAdvert);
    EXPECT_EQ(gm().moveNum, 5);
    EXPECT_EQ(gm().resurrectionNumber, 0);
    EXPECT_FALSE(adCalled("OnAdClick:AddMove"));
    EXPECT_EQ(PlayerPrefs::instance().getInt("clickAddNumber", 0), 1);
    ASSERT_TRUE(runUntil([&] { return gm().isShort; }, 3, false)) << "shooting resumes";

    // Five more shots, and then no second offer.
    ASSERT_TRUE(runUntil([&] { return shown(EUITYPE::GameFailure) != nullptr; }, 60));
    EXPECT_EQ(shown(EUITYPE::InadequateSteps), nullptr);
    tapWhenReady(EUITYPE::GameFailure, kFailureRetry);
    EXPECT_TRUE(adCalled("OnAdClick:LoseAgain"));
    ASSERT_TRUE(runUntil([&] { return started(*game, 4); }, 5, false));
    EXPECT_EQ(gm().LeveL, 4);
    EXPECT_EQ(gm().moveNum, 1);
    EXPECT_EQ(gm().resurrectionNumber, 1);
}

// The dollars picked up in a lost attempt are not paid again with those of
// the retry (its dollar balls are all back on the board).
TEST_F(LevelEnd, ARetryStartsWithoutTheLostAttemptsDollars) {
    launch({4, {{"clickAddNumber", 1}}});
    gm().currentDollarNumber = 0.4f;  // as the attempt's dollar pickups leave it
    ASSERT_TRUE(runUntil([&] { return shown(EUITYPE::InadequateSteps) != nullptr; }, 30));
    tapWhenReady(EUITYPE::InadequateSteps, kContinueRefuse);
    tapWhenReady(EUITYPE::GameFailure, kFailureRetry);
    ASSERT_TRUE(runUntil([&] { return started(*game, 4); }, 5, false));
    EXPECT_FLOAT_EQ(gm().currentDollarNumber, 0);
}

struct ContinueAnswer {
    const char* name;
    int gold, continuesBefore;
    std::vector<int> button;
    int movesAfter, goldAfter;
    bool failure;
};

class ContinueOffer : public LevelEndFixture, public ::testing::WithParamInterface<ContinueAnswer> {};

const ContinueAnswer kContinueAnswers[] = {
    {"ForTheRewardedAdvert", 0, 1, kContinueAdvert, 5, 0, false},
    {"ForCoins", 250, 1, kContinueGold, 5, 150, false},
    {"Refused", 250, 1, kContinueRefuse, 0, 250, true},
};

TEST_P(ContinueOffer, IsAnsweredOnce) {
    const ContinueAnswer& c = GetParam();
    launch({4, {{"gold", c.gold}, {"clickAddNumber", c.continuesBefore}}});
    ASSERT_TRUE(runUntil([&] { return shown(EUITYPE::InadequateSteps) != nullptr; }, 30));
    EXPECT_TRUE(child(EUITYPE::InadequateSteps, {1, 2})->activeSelf()) << "the advert badge shows";
    EXPECT_TRUE(adCalled("OnUIShow:AddMove"));
    tapWhenReady(EUITYPE::InadequateSteps, c.button, 10, 2);  // a double tap
    game->run(0.5);
    // The continue is taken once, and the second tap does not shoot.
    EXPECT_EQ(gm().resurrectionNumber, c.failure ? 1 : 0);
    EXPECT_EQ(gm().moveNum, c.movesAfter);
    EXPECT_EQ(gm().gold, c.goldAfter);
    EXPECT_EQ(shown(EUITYPE::InadequateSteps), nullptr);
    EXPECT_EQ(shown(EUITYPE::GameFailure) != nullptr, c.failure);
    if (!c.failure) {
        EXPECT_TRUE(gm().isShort);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ContinueOffer, ::testing::ValuesIn(kContinueAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

// A player's double tap on a button that gives the turn back: the second
// press comes 0.15 s after the first release and is held 0.1 s, long enough
// for the screen to have gone under it. It must not shoot.
struct DoubleTapCase {
    const char* name;
    int level;
    std::vector<int> button;
};

class DoubleTap : public LevelEndFixture, public ::testing::WithParamInterface<DoubleTapCase> {
protected:
    void doubleTap(EUITYPE type, const std::vector<int>& path) {
        ASSERT_TRUE(runUntil([&] { return pressable(type, path); }, 30, false)) << toString(type) << " button never ready";
        game->run(kPopInSeconds);
        engine::Object* b = child(type, path);
        auto* rect = b->getComponent<engine::RectTransform>();
        const engine::Vec2 at = rect->localPointToScreenPoint(rect->rect().center());
        scene().input().press(at);
        game->run(0.08);
        scene().input().release(at);
        game->run(0.15);
        scene().input().press(at);
        game->run(0.1);
        scene().input().release(at);
        game->run(0.5);
    }
};

TEST_P(DoubleTap, TheSecondTapOnTheButtonDoesNotShoot) {
    const DoubleTapCase& c = GetParam();
    launch({c.level, {{"clickAddNumber", 0}}});
    EUITYPE type = EUITYPE::UISetting;
    if (c.level == 4) {
        ASSERT_TRUE(runUntil([&] { return shown(EUITYPE::InadequateSteps) != nullptr; }, 30));
        type = EUITYPE::InadequateSteps;
    } else {
        ASSERT_TRUE(runUntil([&] { return gm().isShort; }, 5, false));
        SUIManager::Instance->OpenUI(EUITYPE::UISetting);
    }
    const int moves = c.level == 4 ? 5 : gm().moveNum;
    doubleTap(type, c.button);
    EXPECT_EQ(shown(type), nullptr);
    EXPECT_TRUE(gm().isShort) << "the turn is the player's again";
    EXPECT_EQ(gm().moveNum, moves) << "the second tap fired a ball";
    // A tap of its own afterwards shoots as ever.
    const engine::Vec2 aim{360, 1280 - 580};
    scene().input().press(aim);
    game->run(0.1);
    scene().input().release(aim);
    EXPECT_TRUE(runUntil([&] { return gm().moveNum == moves - 1; }, 3, false));
}

INSTANTIATE_TEST_SUITE_P(Buttons, DoubleTap,
                         ::testing::Values(DoubleTapCase{"FreeContinue", 4, kContinueAdvert},
                                           DoubleTapCase{"PauseResume", 1, {1, 4}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The box bar on the win screen counts the win it celebrates: from a fresh
// install the second win fills it (then three more, then five at a time).
struct BoxBarCase {
    int level, winsBefore;
    float fill;
};

class BoxBar : public LevelEndFixture, public ::testing::WithParamInterface<BoxBarCase> {};

TEST_P(BoxBar, CountsTheWinItShows) {
    const BoxBarCase& c = GetParam();
    launch({c.level, {{"allXxNumber", c.winsBefore}}});
    winLevel();
    EXPECT_FLOAT_EQ(child(EUITYPE::UIWin, {1, 2, 0})->getComponent<engine::Image>()->fillAmount(), c.fill);
    EXPECT_EQ(child(EUITYPE::UIWin, {6})->activeSelf(), c.fill >= 1) << "the hint over the full box";
    EXPECT_EQ(gm().allXxNumber, c.winsBefore + 1);
}

INSTANTIATE_TEST_SUITE_P(Wins, BoxBar,
                         ::testing::Values(BoxBarCase{1, 0, 0.5f}, BoxBarCase{2, 1, 1.f}));

TEST_F(LevelEnd, AFullBarOpensTheBoxWhoseFirstExtraOpeningIsFree) {
    // Two wins on the bar of level 1 fill it.
    launch({1, {{"allXxNumber", 2}}});
    winLevel();
    EXPECT_TRUE(child(EUITYPE::UIWin, {6})->activeSelf()) << "the hint over the full box";
    tapWhenReady(EUITYPE::UIWin, kWinBox);
    ASSERT_NE(shown(EUITYPE::OpenBox), nullptr);
    EXPECT_EQ(gm().allXxNumber, 1);
    EXPECT_EQ(eventCount("s_box"), 1);

    auto* box = child(EUITYPE::OpenBox, {1, 0})->getComponent<engine::ClipAnimator>();
    ASSERT_TRUE(runUntil([&] { return box->playing() == "animation1-11"; }, 2, false));
    ASSERT_TRUE(runUntil([&] { return box->playing() == "animation1-daiji"; }, 3, false));
    for (int card = 0; card < 3; ++card)
        EXPECT_FALSE(child(EUITYPE::OpenBox, {1, 2 + card, 1})->getComponent<engine::Text>()->text().empty()) << "card " << card;
    EXPECT_EQ(eventCount("box_stop"), 3);
    EXPECT_FALSE(child(EUITYPE::OpenBox, kBoxCollect)->activeSelf()) << "the first box closes only after its free second opening";

    tapWhenReady(EUITYPE::OpenBox, kBoxAgain, 10, 2);  // a second tap opens nothing more
    EXPECT_EQ(PlayerPrefs::instance().getInt("clickAdNumber", 0), 1);
    EXPECT_FALSE(adCalled("OnAdClick:OpenBox"));
    ASSERT_TRUE(runUntil([&] { return eventCount("box_stop") == 6; }, 2, false));
    tapWhenReady(EUITYPE::OpenBox, kBoxCollect, 15);
    EXPECT_TRUE(adCalled("OnAdClick:BoxRewards"));
    ASSERT_TRUE(runUntil([&] { return started(*game, 2); }, 5, false));
    EXPECT_EQ(gm().LeveL, 2);
    EXPECT_EQ(eventCount("box_stop"), 6);
}

struct RatingCase {
    int level;
    bool prompt;
};

class RatingPrompt : public LevelEndFixture, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(RatingPrompt, OpensOverTheDoublingAfterItsLevels) {
    launch({GetParam().level});
    gm().currentDollarNumber = 0.3f;  // the level's dollar pickups so far
    LocalAbContent::Instance().setValue(QebAb::kRateGroup, QebAb::kRateKey, 1);
    winLevel();
    tapWhenReady(EUITYPE::UIWin, kWinNext);
    ASSERT_TRUE(runUntil([&] { return shown(EUITYPE::DollarDouble) != nullptr; }, 3, false));
    ASSERT_EQ(shown(EUITYPE::UIFiveStar) != nullptr, GetParam().prompt);
    if (!GetParam().prompt) return;
    // The doubling's banner gives way while the prompt is up.
    EXPECT_FALSE(child(EUITYPE::DollarDouble, {1, 0, 0})->activeSelf());
    tapWhenReady(EUITYPE::UIFiveStar, {1, 2, 4});  // five stars
    EXPECT_TRUE(child(EUITYPE::UIFiveStar, {1, 3})->activeSelf()) << "the rate button";
    tapWhenReady(EUITYPE::UIFiveStar, {1, 5}, 5);
    EXPECT_EQ(shown(EUITYPE::UIFiveStar), nullptr);
    EXPECT_TRUE(child(EUITYPE::DollarDouble, {1, 0, 0})->activeSelf());
}

// Winning level 2 (the first box threshold) prompts; level 1 does not.
INSTANTIATE_TEST_SUITE_P(Levels, RatingPrompt, ::testing::Values(RatingCase{2, true}, RatingCase{1, false}));

TEST_F(LevelEnd, EscPausesAndResumesAndTheTogglesRememberTheirState) {
    launch({1});
    ASSERT_TRUE(runUntil([&] { return gm().isShort; }, 5, false));
    scene().input().keysDown.insert("escape");
    game->frame();
    ASSERT_NE(shown(EUITYPE::UISetting), nullptr);
    EXPECT_FALSE(gm().isShort);
    EXPECT_TRUE(gm().settingObjRest);

    PAudiosManager& audio = *PAudiosManager::Instance;
    for (int press = 1; press <= 2; ++press) {
        tapWhenReady(EUITYPE::UISetting, {1, 0});
        const bool on = press % 2 == 0;
        EXPECT_EQ(audio.sound, on);
        EXPECT_EQ(PlayerPrefs::instance().getInt("settingAudios", -1), on ? 0 : 1);
        EXPECT_EQ(child(EUITYPE::UISetting, {1, 0})->getComponent<engine::Image>()->sprite(), on ? "toggle_on" : "toggle_off");
    }
    tapWhenReady(EUITYPE::UISetting, {1, 6});
    EXPECT_TRUE(audio.audioManage && audio.audioManage->mute) << "the music is off";

    scene().input().keysDown.insert("escape");
    game->frame();
    game->run(0.4);
    EXPECT_EQ(shown(EUITYPE::UISetting), nullptr);
    EXPECT_TRUE(gm().isShort);
    EXPECT_FALSE(gm().settingObjRest);
}

struct PauseExit {
    const char* name;
    std::vector<int> button;
    const char* advert;
    bool home;  // the home screen opens (else the level starts again)
};

class PauseScreen : public LevelEndFixture, public ::testing::WithParamInterface<PauseExit> {};

TEST_P(PauseScreen, RestartAndHomeLeaveTheLevelBehindTheirInterstitials) {
    launch({1});
    gm().currentDollarNumber = 0.4f;  // the level's dollar pickups so far
    ASSERT_TRUE(runUntil([&] { return gm().isShort; }, 5, false));
    // As the top bar's pause button does.
    SUIManager::Instance->OpenUI(EUITYPE::UISetting);
    tapWhenReady(EUITYPE::UISetting, GetParam().button);
    EXPECT_TRUE(adCalled(GetParam().advert));
    EXPECT_FLOAT_EQ(gm().currentDollarNumber, 0) << "the level's dollars are given up";
    if (GetParam().home) {
        ASSERT_TRUE(runUntil([&] { return shown(EUITYPE::MainUI) != nullptr; }, 2, false));
        for (EUITYPE bar : {EUITYPE::UITopMenu, EUITYPE::MyMenu, EUITYPE::UIScore}) EXPECT_EQ(shown(bar), nullptr);
        EXPECT_EQ(game->map().m_point->parent()->childCount(), 1) << "the board is cleared";
        startFromHome();
    }
    ASSERT_TRUE(runUntil([&] { return started(*game, 1) && gm().moveNum == 10; }, 5, false));
    EXPECT_EQ(shown(EUITYPE::UISetting), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Buttons, PauseScreen,
                         ::testing::Values(PauseExit{"Restart", {1, 2}, "OnAdClick:PausRest", false},
                                           PauseExit{"Home", {1, 3}, "OnAdClick:PausHome", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelEnd, APauseWhileAimingNeverFiresOnResume) {
    launch({1});
    ASSERT_TRUE(runUntil([&] { return gm().isShort; }, 5, false));
    const engine::Vec2 aim{360, 1280 - 580};  // inside the aim band
    scene().input().press(aim);
    game->run(0.1);
    for (bool focusLoss : {false, true}) {
        if (focusLoss) scene().broadcastApplicationFocus(false);
        else scene().broadcastApplicationPause(true);
        game->frame();
        if (focusLoss) scene().broadcastApplicationFocus(true);
        else scene().broadcastApplicationPause(false);
        scene().input().release(aim);
        game->run(0.5);
        EXPECT_EQ(gm().moveNum, 10) << (focusLoss ? "focus loss" : "pause");
        EXPECT_TRUE(gm().isShort);
        scene().input().press(aim);  // held again for the second round
        game->run(0.1);
    }
    // A fresh press fires as ever.
    scene().input().release(aim);
    game->frame();
    scene().input().press(aim);
    game->run(0.1);
    scene().input().release(aim);
    EXPECT_TRUE(runUntil([&] { return gm().moveNum == 9; }, 3, false));
}

struct BadWinScreen {
    const char* name;
    std::string templateText;  // "" for none
    const char* logged;
};

class BadTemplate : public LevelEndFixture, public ::testing::WithParamInterface<BadWinScreen> {};

// The shipped win screen without its next button.
std::string winScreenWithoutNextButton() {
    nlohmann::json doc = nlohmann::json::parse(readFile(std::string(HEXPOP_SOURCE_ASSETS) + "/UIPrefabs/UIWin.json"));
    auto& panel = doc["children"][1]["children"];
    panel.erase(panel.begin() + 5);
    return doc.dump();
}

TEST_P(BadTemplate, AWinWithoutItsScreenStillGoesOnToTheNextLevel) {
    const BadWinScreen& c = GetParam();
    launch({1}, assets({{"UIWin", c.templateText}}));
    std::string log;
    engine::Log::captureTo(&log);
    const bool next = runUntil([&] { return started(*game, 2); }, 60);
    engine::Log::captureTo(nullptr);
    ASSERT_TRUE(next) << log;
    EXPECT_NE(log.find(c.logged), std::string::npos) << log;
    EXPECT_EQ(gm().LeveL, 2);
    EXPECT_GT(gm().gold, 0) << "the level's coins are paid all the same";
}

INSTANTIATE_TEST_SUITE_P(Cases, BadTemplate,
                         ::testing::Values(BadWinScreen{"Missing", "", "no screen template UIPrefabs/UIWin"},
                                           BadWinScreen{"BrokenContract", winScreenWithoutNextButton(),
                                                        "screen template UIPrefabs/UIWin breaks its layout contract"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelEnd, EveryRewardPaysOnceWhenAskedTwice) {
    launch({1});
    gm().currentDollarNumber = 0.5f;  // the level's dollar pickups so far
    winLevel();
    auto* win = shownAs<UIWin>(EUITYPE::UIWin);
    ASSERT_TRUE(runUntil([&] { return pressable(EUITYPE::UIWin, kWinNext); }, 5, false));
    win->clickNextLeveL();
    win->clickNextLeveL();
    ASSERT_TRUE(runUntil([&] { return shown(EUITYPE::DollarDouble) != nullptr; }, 3, false));
    EXPECT_EQ(gm().LeveL, 2);
    auto* doubling = shownAs<DollarDouble>(EUITYPE::DollarDouble);
    doubling->startRaw();
    doubling->startRaw();  // a second tap, or the advert's reward reported again
    doubling->nextGame();  // and the plain payout on top
    ASSERT_TRUE(runUntil([&] { return shown(EUITYPE::DollarDouble) == nullptr; }, 20, false));
    EXPECT_FLOAT_EQ(gm().dollarNumber, 2.0f);
    EXPECT_EQ(PlayerPrefs::instance().getInt("clickMultipleBtnNumber", 0), 1);
}

}  // namespace
}  // namespace hexpop::testing
