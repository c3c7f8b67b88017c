// The props bar in play, through the real scene and the pointer: choosing a
// prop and firing it, taking it back, the hammer, the bomb's power ring, the
// unlock gift and guide, and taps at moments that must not choose anything.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/GameManager.h"
#include "game/ReadMapInfo.h"
#include "hud/MyMenu.h"
#include "hud/PropsGame.h"
#include "platform/core/Input.h"
#include "platform/core/Object.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "shooter/PBallController.h"
#include "shooter/PropShot.h"
#include "shooter/ShotSupport.h"

namespace hexpop::testing {
namespace {

int storedInt(const char* key) { return engine::PlayerPrefs::instance().getInt(key, -1); }

struct FiredProp {
    const char* name;
    int button;
    const char* stockKey;
    LevelRows rows;
    int moves;
    int dx;
    std::vector<std::pair<int, int>> burst;  // cells (column, rows below the top) the prop empties
    std::pair<int, int> kept;                // a cell it leaves
};

const FiredProp kFiredProps[] = {
    {"Bomb", 1, "boomNumber", {row("RRRRRRRRRRR"), row("..........")}, 9, kRightOfUp, {{4, 0}, {5, 0}, {6, 0}, {7, 0}},
     {0, 0}},
    {"Rainbow", 2, "caiqiuNumber", {row("TTTTTRYYTTR")}, 10, kRightOfUp, {{5, 0}, {6, 0}, {7, 0}}, {10, 0}},
    {"Lightning", 3, "lightningNmber", {row("TTTTTRRTTTR"), row("T........T")}, 9, kRightOfUp, {{0, 1}, {9, 1}},
     {5, 0}},
    {"Laser", 4, "laserNumber", {row("RRRR.R.RRRR"), row(".........."), row(".....Y.....")}, 8, 0,
     {{5, 0}, {5, 2}}, {3, 0}},
};

class PropFromTheBar : public ::testing::TestWithParam<FiredProp> {};

TEST_P(PropFromTheBar, IsFiredSpendsOneAndHandsTheLauncherBack) {
    const FiredProp& c = GetParam();
    PropsGame play({10, c.rows, c.moves, {{c.stockKey, 2}, {"proIndex", 4}}});
    ASSERT_TRUE(play.startLevel());
    play.tapProp(c.button);
    ASSERT_EQ(play.bar().selectedProp(), c.button);
    EXPECT_EQ(kindOf(play.gm().ballNumber[0]), propTable()[static_cast<size_t>(c.button - 1)].ballKind);
    EXPECT_EQ(play.gm().*propTable()[static_cast<size_t>(c.button - 1)].stock, 2) << "nothing is spent on choosing";

    play.shootUp(c.dx);
    play.wait(2);
    for (auto [column, fromTop] : c.burst) EXPECT_EQ(play.kindFromTop(column, fromTop), 0) << column << "," << fromTop;
    EXPECT_NE(play.kindFromTop(c.kept.first, c.kept.second), 0);
    EXPECT_EQ(play.gm().*propTable()[static_cast<size_t>(c.button - 1)].stock, 1);
    EXPECT_EQ(storedInt(c.stockKey), 1);
    EXPECT_EQ(play.bar().stockLabel(c.button - 1), "1");
    EXPECT_EQ(play.bar().selectedProp(), 0);
    EXPECT_TRUE(kind::isColour(kindOf(play.gm().ballNumber[0]))) << "the colour ball is back";
    EXPECT_EQ(play.gm().moveNum, c.moves - 1);
    EXPECT_TRUE(play.gm().isShort);
}

INSTANTIATE_TEST_SUITE_P(Props, PropFromTheBar, ::testing::ValuesIn(kFiredProps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PropsBar, ChoosingAPropAgainTakesItBackUnspent) {
    PropsGame play({10, {row("TTTTTRRTTTR")}, 10, {{"boomNumber", 2}}});
    ASSERT_TRUE(play.startLevel());
    const BallRef launcherBall = play.gm().ballNumber[0];
    play.tapProp(1);
    ASSERT_EQ(play.bar().selectedProp(), 1);
    play.tapProp(1);
    EXPECT_EQ(play.bar().selectedProp(), 0);
    EXPECT_EQ(play.gm().ballNumber[0], launcherBall) << "the same colour ball is back in the launcher";
    EXPECT_TRUE(play.gm().ballNumber[0]->activeSelf());

    play.shootUp(kRightOfUp);
    play.wait(2);
    EXPECT_EQ(play.gm().currentScore, 150) << "a colour shot: three reds";
    EXPECT_EQ(play.gm().boomNumber, 2);
    EXPECT_EQ(play.bar().stockLabel(0), "2");
}

// The one top ball two ties hang from: a press beside the board leaves the
// hammer armed, the press on the ball strikes it (+50) and the ties fall (+100 each).
TEST(PropsBar, TheHammerFromTheBarMissesThenStrikes) {
    PropsGame play({10, {row("TTTT.R.TTTR"), row("....T....."), row("....T......")}, 8, {{"hammerNumber", 1}}});
    ASSERT_TRUE(play.startLevel());
    play.tapProp(5);
    ASSERT_EQ(play.bar().selectedProp(), 5);
    EXPECT_TRUE(play.gm().isHammer);
    EXPECT_FALSE(play.gm().isShort);

    play.tap(play.screenOfCell(4, 0));  // the gap beside the ball
    play.wait(1.5);
    EXPECT_TRUE(play.gm().isHammer) << "a miss leaves it armed";
    EXPECT_EQ(play.gm().hammerNumber, 1);

    play.tap(play.screenOfCell(5, 0));
    play.wait(2);
    EXPECT_EQ(play.kindFromTop(5, 0), 0);
    EXPECT_EQ(play.kindFromTop(4, 2), 0);
    EXPECT_EQ(play.gm().currentScore, 50 + 200);
    EXPECT_EQ(play.gm().hammerNumber, 0);
    EXPECT_EQ(play.bar().stockLabel(kHammerProp), "empty");
    EXPECT_FALSE(play.gm().isHammer);
    EXPECT_EQ(play.bar().selectedProp(), 0);
    EXPECT_TRUE(play.gm().isShort);
    EXPECT_EQ(play.gm().moveNum, 8) << "a strike is no move";
}

// A level started again (the restart, the next level) while a prop is chosen
// takes it back first: nothing is spent and nothing stays half chosen.
TEST(PropsBar, ALevelStartedAgainTakesTheChosenPropBack) {
    PropsGame play({10, {row("TTTTTRRTTTR")}, 10, {{"boomNumber", 2}}});
    ASSERT_TRUE(play.startLevel());
    play.tapProp(1);
    ASSERT_EQ(play.bar().selectedProp(), 1);
    ASSERT_TRUE(play.map().startLevel());
    EXPECT_EQ(play.bar().selectedProp(), 0);
    EXPECT_FALSE(propSelected());
    play.wait(1.2);  // the intro
    EXPECT_TRUE(kind::isColour(kindOf(play.gm().ballNumber[0])));
    EXPECT_EQ(play.gm().boomNumber, 2);
    play.shootUp(kRightOfUp);
    play.wait(2);
    EXPECT_EQ(play.gm().currentScore, 150) << "an ordinary colour shot";
}

TEST(PropsGuide, ALevelStartedAgainUnderItsGuideShowsItAfresh) {
    PropsGame play({3, {row("TTTTTRRTTTR")}, 10, {}});
    ASSERT_TRUE(play.startLevel());
    play.wait(0.5);
    play.tap(360, 640);  // the card: now the info panel waits for the bomb
    ASSERT_TRUE(play.map().startLevel());
    EXPECT_FALSE(play.bar().guideTapPoint()) << "no guide while the level slides in";
    play.wait(1.5);
    ASSERT_TRUE(play.bar().guideTapPoint()) << "its own guide, from the card";
    play.wait(0.4);
    play.tap(*play.bar().guideTapPoint());
    play.wait(0.4);
    play.tap(*play.bar().guideTapPoint());
    play.wait(0.4);
    EXPECT_EQ(play.bar().selectedProp(), 1);
    EXPECT_EQ(play.gm().boomNumber, 3) << "the gift came once";
}

// Three reds burst where the shot lands and the ten ties that hang from them
// fall: enough to fill the bomb's power ring once.
const LevelRows kTenHanging = {row("RTTTTRR...."), row("......TTTT"), row(".......TTTT"),
                               row("........TT")};

struct PowerCase {
    const char* name;
    int bombs;
};
class PowerRing : public ::testing::TestWithParam<PowerCase> {};

TEST_P(PowerRing, FilledByADropPaysTheNextBombBeforeTheStock) {
    const int bombs = GetParam().bombs;
    PropsGame play({4, kTenHanging, 9, {{"boomNumber", bombs}, {"proIndex", 1}}});
    ASSERT_TRUE(play.startLevel());
    play.shootUp(kRightOfUp);
    size_t icons = 0;
    for (int frame = 0; frame < 90; ++frame) {
        play.wait(GameScene::kFrame);
        icons = std::max(icons, static_cast<size_t>(play.bar().flyLayer()->childCount()));
    }
    EXPECT_EQ(icons, 10u) << "one icon for each fallen ball";
    EXPECT_EQ(play.bar().flyLayer()->childCount(), 0) << "the icons are gone once they arrived";
    ASSERT_FLOAT_EQ(play.bar().power(), 1);
    EXPECT_EQ(play.bar().stockLabel(0), "") << "a full ring shows neither count nor empty badge";

    play.tapProp(1);
    ASSERT_EQ(play.bar().selectedProp(), 1) << "a full ring lets the bomb be chosen";
    play.shootUp(kRightOfUp);
    play.wait(2);
    EXPECT_FLOAT_EQ(play.bar().power(), 0);
    EXPECT_EQ(play.gm().boomNumber, bombs);
    EXPECT_EQ(play.bar().selectedProp(), 0);
}

INSTANTIATE_TEST_SUITE_P(Bombs, PowerRing, ::testing::Values(PowerCase{"NoneInStock", 0}, PowerCase{"TwoInStock", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Taps the guide's card, then its prop: the prop is chosen for its free use.
void finishGuide(PropsGame& play) {
    for (int step = 0; step < 2; ++step) {
        play.wait(0.4);
        ASSERT_TRUE(play.bar().guideTapPoint());
        play.tap(*play.bar().guideTapPoint());
    }
    play.wait(0.4);
}

TEST(PropsBar, OnTheBombsOwnLevelADropFillsNoRing) {
    PropsGame play({3, kTenHanging, 9, {{"proIndex", 1}, {"boomNumber", 3}}});
    ASSERT_TRUE(play.startLevel());
    finishGuide(play);
    play.tapProp(1);  // the colour ball back
    play.shootUp(kRightOfUp);
    play.wait(2);
    EXPECT_EQ(play.gm().currentScore, 150 + 1000) << "three burst, ten fell";
    EXPECT_FLOAT_EQ(play.bar().power(), 0);
    EXPECT_EQ(play.bar().flyLayer()->childCount(), 0);
}

// --- the unlock level ---

struct GiftCase {
    const char* name;
    int proIndexBefore, bombsAfter;
};
class UnlockGift : public ::testing::TestWithParam<GiftCase> {};

TEST_P(UnlockGift, ComesOnceOnThePropsLevel) {
    const GiftCase& c = GetParam();
    PropsGame play({3, {row("TTTTTRRTTTR")}, 10, {{"proIndex", c.proIndexBefore}}});
    ASSERT_TRUE(play.startLevel());
    EXPECT_EQ(play.gm().boomNumber, c.bombsAfter);
    EXPECT_EQ(play.gm().proIndex, 1);
    EXPECT_EQ(storedInt("proIndex"), 1);
    if (c.bombsAfter > 0) {
        EXPECT_EQ(storedInt("boomNumber"), c.bombsAfter) << "the gift is stored at once";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, UnlockGift,
                         ::testing::Values(GiftCase{"FirstTime", 0, 3}, GiftCase{"AlreadyGiven", 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The guide waits for the card to be tapped, then for the bomb itself: a tap
// anywhere else does nothing, and the level cannot be played until then. Its
// end chooses the bomb for its free use.
TEST(PropsGuide, EndsOnlyOnTheTapOnItsProp) {
    PropsGame play({3, {row("TTTTTRRTTTR")}, 10, {}});
    ASSERT_TRUE(play.startLevel());
    EXPECT_FALSE(play.gm().isShort);
    play.wait(0.5);
    play.shootUp(kRightOfUp);  // no shot: the card takes the press and turns into the info panel
    play.wait(0.5);
    EXPECT_FALSE(play.gm().isShort);
    EXPECT_EQ(play.gm().moveNum, 10) << "no shot through the guide";
    play.tap(360, 580);  // the board, under the guide
    play.tapProp(2);     // another prop
    play.wait(0.5);
    EXPECT_FALSE(play.gm().isShort);
    ASSERT_TRUE(play.bar().guideTapPoint()) << "still waiting";

    play.tapProp(1);
    play.wait(0.3);
    EXPECT_FALSE(play.bar().guideTapPoint());
    EXPECT_EQ(play.bar().selectedProp(), 1);
    EXPECT_TRUE(play.gm().isShort);
    play.shootUp(kRightOfUp);
    play.wait(2);
    EXPECT_EQ(play.gm().boomNumber, 3) << "free on its own level";
    EXPECT_EQ(play.gm().moveNum, 9);
}

// The level lowers the bar, shade and all; the guide's shade still reaches the
// top edge, so it dims the top bar whole instead of leaving a bright band
// across its upper half.
TEST(PropsGuide, ItsShadeDimsTheWholeScreen) {
    PropsGame play({3, {row("TTTTTRRTTTR")}, 10, {}});
    ASSERT_TRUE(play.startLevel());
    play.wait(0.5);
    auto* rect = play.bar().object().getComponent<engine::RectTransform>();
    auto* shade = play.bar().object().getComponent<engine::Image>();
    ASSERT_TRUE(rect && shade);
    ASSERT_TRUE(shade->enabled());
    const auto covers = [&](float x, float yFromTop) {
        return rect->containsScreenPoint({x, engine::Input::kScreenHeight - yFromTop});
    };
    EXPECT_TRUE(covers(360, 1)) << "the top edge, behind the top bar";
    EXPECT_TRUE(covers(100, 40)) << "the level's name";
    EXPECT_TRUE(covers(360, 1279)) << "the bottom edge";
}

// --- taps that must not choose ---

// A tap on the bomb (and its key) at a moment that must not choose it: no
// bomb is loaded, none is spent, and the bar shows nothing chosen.
enum class Moment { InFlight, InTheBurst, InTheWinRun, InTheIntro, UnderAPopup };
struct WrongMoment {
    const char* name;
    Moment moment;
    LevelRows rows;
    int moves;
};

const WrongMoment kWrongMoments[] = {
    {"WhileTheBallFlies", Moment::InFlight, {row("TTTTTRRTTTR"), row(".........."), row("..........."),
                                             row(".........."), row("...........")}, 8},
    {"WhileTheBurstPlays", Moment::InTheBurst, {row("TTTTTRRTTTR")}, 10},
    {"DuringTheWinRun", Moment::InTheWinRun, {row("TTTTTRRTTTT")}, 6},
    {"DuringTheLevelsIntro", Moment::InTheIntro, {row("TTTTTRRTTTR")}, 10},
    {"UnderAPopup", Moment::UnderAPopup, {row("TTTTTRRTTTR")}, 10},
};

class TapAtTheWrongMoment : public ::testing::TestWithParam<WrongMoment> {};

TEST_P(TapAtTheWrongMoment, ChoosesNothingAndSpendsNothing) {
    const WrongMoment& c = GetParam();
    PropsGame play({10, c.rows, c.moves, {{"boomNumber", 2}}});
    if (c.moment == Moment::InTheIntro) {
        ASSERT_TRUE(play.game().startFromHome());
        play.wait(0.5);  // the board is laid out, the launcher still slides in
        ASSERT_GT(play.map().curY, 0);
        ASSERT_FALSE(play.gm().isShort);
    } else {
        ASSERT_TRUE(play.startLevel());
    }
    switch (c.moment) {
        case Moment::InFlight: play.shootUp(kRightOfUp); break;
        case Moment::InTheBurst:
            play.shootUp(kRightOfUp);
            play.wait(0.35);
            ASSERT_EQ(play.gm().currentScore, 150) << "the group has burst";
            break;
        case Moment::InTheWinRun:
            play.shootUp(kRightOfUp);
            play.wait(1);
            ASSERT_TRUE(PBallController::Instance->isRoutineRunning("shortBall"));
            break;
        case Moment::InTheIntro: break;
        case Moment::UnderAPopup:
            play.tapProp(2);  // no rainbow: the shop
            ASSERT_TRUE(play.showing(EUITYPE::UIShoppingProType));
            break;
    }
    play.tapProp(1);
    play.bar().pickProp(1);
    EXPECT_EQ(play.bar().selectedProp(), 0);
    EXPECT_NE(kindOf(play.gm().ballNumber[0]), kind::Bomb);
    play.wait(3);
    EXPECT_EQ(play.gm().boomNumber, 2);
    EXPECT_EQ(play.bar().selectedProp(), 0);
}

INSTANTIATE_TEST_SUITE_P(Moments, TapAtTheWrongMoment, ::testing::ValuesIn(kWrongMoments),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PropsBar, TheHammerCannotBeTakenBackWhileItsStrikeIsResolved) {
    PropsGame play({10, {row("TTTT.R.TTTR"), row("....T....."), row("....T......")}, 8, {{"hammerNumber", 2}}});
    ASSERT_TRUE(play.startLevel());
    play.tapProp(5);
    play.tap(play.screenOfCell(5, 0));
    play.tapProp(5);  // during the swing
    play.wait(2);
    EXPECT_EQ(play.gm().hammerNumber, 1) << "the strike is spent";
    EXPECT_EQ(play.kindFromTop(5, 0), 0);
    EXPECT_EQ(play.bar().selectedProp(), 0);
    EXPECT_TRUE(play.gm().isShort);
}

TEST(PropsBar, AStockTheStoreHoldsBelowZeroIsNone) {
    PropsGame play({10, {row("TTTTTRRTTTR")}, 10, {{"boomNumber", -5}}});
    ASSERT_TRUE(play.startLevel());
    EXPECT_EQ(play.gm().boomNumber, 0);
    EXPECT_EQ(play.bar().stockLabel(0), "empty");
    play.tapProp(1);
    EXPECT_TRUE(play.showing(EUITYPE::UIShoppingProType)) << "none to choose: the shop";
    EXPECT_EQ(play.bar().selectedProp(), 0);
}

}  // namespace
}  // namespace hexpop::testing
