// The launcher's two balls: the colours of the next ball, the queue advance
// after a shot, and the swap on a tap at the next ball.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <vector>

#include "game/GameManager.h"
#include "game/GameSceneHarness.h"
#include "game/MyBallInfo.h"
#include "game/ReadMapInfo.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "shooter/PBallController.h"
#include "shooter/PBtnShort.h"

namespace hexpop::testing {
namespace {

// A second launch: the loading screen closes by itself after 2 s to the home screen.
const char* kSecondLaunchPrefs = R"({"string": {"firstGame": "firstGame"}})";

int kindOf(const engine::Ref<engine::Object>& ball) {
    const MyBallInfo* info = ball ? ball->getComponent<MyBallInfo>() : nullptr;
    return info ? info->ballType() : 0;
}

struct DrawCase {
    std::vector<int> colours;
    uint64_t seed;
    friend void PrintTo(const DrawCase& c, std::ostream* os) {
        *os << c.colours.size() << " colours, seed " << c.seed;
    }
};

class NextBallColour : public ::testing::TestWithParam<DrawCase> {};

TEST_P(NextBallColour, NeverThePreviousNextBallsColourWhileAnotherRemains) {
    const DrawCase& c = GetParam();
    GameScene game(HEXPOP_SOURCE_ASSETS, c.seed);
    GameManager& gm = game.gm();
    game.map().allBallColor = c.colours;
    std::set<int> drawn;
    int previous = 0;
    for (int k = 0; k < 400; ++k) {
        gm.creatSecondBall();
        const int colour = gm.pSecond;
        EXPECT_EQ(kindOf(gm.ballNumber[1]), colour);
        EXPECT_NE(std::find(c.colours.begin(), c.colours.end(), colour), c.colours.end()) << colour;
        if (c.colours.size() >= 2) {
            EXPECT_NE(colour, previous) << "draw " << k;
        }
        previous = colour;
        drawn.insert(colour);
        engine::destroy(gm.ballNumber[1]);
        if (k % 50 == 0) game.scene().flushDestroyed();
    }
    EXPECT_EQ(drawn.size(), c.colours.size()) << "every colour turns up";
}

INSTANTIATE_TEST_SUITE_P(Colours, NextBallColour,
                         ::testing::Values(DrawCase{{1, 2}, 7}, DrawCase{{1, 2}, 99}, DrawCase{{4, 5, 6}, 3},
                                           DrawCase{{1, 2, 4, 5, 6}, 11},
                                           DrawCase{{5}, 5}));  // one colour: both slots get it

// A started level with its intro over: shooting and swapping allowed.
class StartedLevel : public ::testing::Test {
protected:
    GameScene game{HEXPOP_SOURCE_ASSETS, 42, kSecondLaunchPrefs};
    PBtnShort* swap = nullptr;

    void SetUp() override {
        ASSERT_TRUE(game.startFromHome());
        game.run(1.2);  // the camera and launcher intro
        ASSERT_TRUE(game.gm().isShort) << "the level did not start";
        ASSERT_TRUE(game.gm().ballNumber[0] && game.gm().ballNumber[1]);
        swap = game.gm().clickShortPoint->getComponent<PBtnShort>();
        ASSERT_NE(swap, nullptr);
    }

    // A tap on the screen where the swap control is.
    void tapSwapControl() {
        engine::Camera* camera = engine::Camera::main(game.scene());
        const engine::Vec3 at = camera->worldToScreenPoint(swap->transform().position());
        game.scene().input().press({at.x, at.y});
        game.frame();
        game.scene().input().release({at.x, at.y});
        game.frame();
    }
};

TEST_F(StartedLevel, ASwapExchangesTheBallsInHalfASecondAndIgnoresTapsMeanwhile) {
    GameManager& gm = game.gm();
    const engine::Ref<engine::Object> first = gm.ballNumber[0], next = gm.ballNumber[1];

    tapSwapControl();  // two frames; the swap starts with the first
    EXPECT_FALSE(swap->isClick);
    EXPECT_FALSE(gm.isShort);
    EXPECT_FALSE(gm.isPro);
    game.run(0.2);
    tapSwapControl();  // ignored: the swap still runs
    swap->clickChangePoint();  // ignored as well
    game.run(0.15);  // about 0.42 s in
    EXPECT_EQ(gm.ballNumber[0], first) << "the slots change only when the swap ends";
    EXPECT_EQ(gm.ballNumber[1], next);

    game.run(0.15);  // about 0.57 s in
    EXPECT_EQ(gm.ballNumber[0], next);
    EXPECT_EQ(gm.ballNumber[1], first);
    EXPECT_TRUE(swap->isClick);
    EXPECT_TRUE(gm.isShort);
    EXPECT_TRUE(gm.isPro);
    const engine::Vec3 top = swap->top->transform().position(), top2 = swap->top2->transform().position();
    EXPECT_NEAR(next->transform().position().x, top.x, 1e-3);
    EXPECT_NEAR(next->transform().position().y, top.y, 1e-3);
    EXPECT_NEAR(first->transform().position().x, top2.x, 1e-3);
    EXPECT_NEAR(first->transform().position().y, top2.y, 1e-3);
    EXPECT_NEAR(next->transform().localScale().x, 1.f, 1e-3);
    EXPECT_NEAR(first->transform().localScale().x, 0.8f, 1e-3);

    game.run(0.2);
    swap->clickChangePoint();  // a new swap after the first one ended works
    game.run(0.55);
    EXPECT_EQ(gm.ballNumber[0], first);
    EXPECT_EQ(gm.ballNumber[1], next);
}

TEST_F(StartedLevel, TheQueueAdvanceReplacesANextBallWhoseColourLeftTheBoard) {
    GameManager& gm = game.gm();
    ReadMapInfo& map = game.map();
    const int gone = kindOf(gm.ballNumber[1]);
    const int remaining = gone == 1 ? 2 : 1;
    map.nowAllBallColro = {remaining};
    map.allBallColor = {remaining};
    gm.speed = 0.1f;
    gm.isShort = false;
    swap->isClick = false;

    PBallController::Instance->startRoutine("advance", PBallController::Instance->moveCarmeAndChangeBallPoint());
    // Replaced at once, at full next-ball size.
    const engine::Ref<engine::Object> replacement = gm.ballNumber[1];
    EXPECT_EQ(kindOf(replacement), remaining);
    EXPECT_NEAR(replacement->transform().localScale().x, 0.8f, 1e-3);

    game.run(0.1 + 0.25);  // the wait, then 0.2 s along the path into the first slot
    EXPECT_EQ(gm.ballNumber[0], replacement);
    EXPECT_EQ(kindOf(gm.ballNumber[1]), remaining);
    EXPECT_NE(gm.ballNumber[1], replacement);
    const engine::Vec3 top = swap->top->transform().position();
    EXPECT_NEAR(replacement->transform().position().x, top.x, 1e-3);
    EXPECT_NEAR(replacement->transform().position().y, top.y, 1e-3);
    EXPECT_NEAR(replacement->transform().position().z, -0.3f, 1e-3);
    EXPECT_TRUE(gm.isShort);
    EXPECT_TRUE(swap->isClick);
}

TEST_F(StartedLevel, StartingALevelAgainAllowsTheSwap) {
    swap->isClick = false;  // as during a flight
    game.frame();
    ASSERT_TRUE(game.map().startLevel());
    EXPECT_TRUE(swap->isClick);
}

}  // namespace
}  // namespace hexpop::testing
