// The first level's hand: it sweeps while the aim line follows it from the
// muzzle, and the first press closes it on the same frame and aims.
#include <gtest/gtest.h>

#include <cmath>

#include "game/GameManager.h"
#include "hud/FirstGameFinger.h"
#include "hud/PropsGame.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/LineRenderer.h"
#include "shooter/PBallController.h"
#include "ui/SUIManager.h"

namespace hexpop::testing {
namespace {

// The first level, with room under its top row for the hand's aim.
const PropsLevel kFirstLevel{1, {row("TTTTTRRTTTR"), row(".........."), row("..........."), row(".........."),
                                 row("...........")},
                             8, {}};

// The level is up and its hand sweeps.
bool handSweeps(PropsGame& play) {
    if (!play.startLevel()) return false;
    play.wait(0.2);
    return play.showing(EUITYPE::FirstGameFinger);
}

TEST(FirstGameFinger, SweepsWithTheAimAndGoesOnTheFirstPress) {
    PropsGame play(kFirstLevel);
    ASSERT_TRUE(handSweeps(play));
    auto* hand = static_cast<FirstGameFinger*>(SUIManager::Instance->find(EUITYPE::FirstGameFinger));
    PBallController& shooter = *PBallController::Instance;
    const engine::LineRenderer& line = *shooter._lineRender;

    const float handBefore = hand->finger->transform().localPosition().x;
    for (int step = 0; step < 3; ++step) {
        play.wait(0.5);
        // The aim leaves the muzzle towards the fingertip's world point ("007").
        ASSERT_GE(line.positionCount(), 2);
        EXPECT_GT(line.startWidth, 0) << "shown, after the shooter's idle step cleared it";
        const engine::Vec3 muzzle = line.getPosition(0), first = line.getPosition(1);
        const engine::Vec3 target = hand->cube->transform().position();
        const engine::Vec3 launcher = shooter.transform().position();
        // The trace runs from the muzzle along launcher → target; its first
        // point is where the thin sphere touched, at most its radius off that ray.
        const engine::Vec2 along = engine::Vec2(target.x - launcher.x, target.y - launcher.y).normalized();
        const engine::Vec2 reach(first.x - muzzle.x, first.y - muzzle.y);
        EXPECT_GT(reach.x * along.x + reach.y * along.y, 0);
        EXPECT_LE(std::abs(reach.x * along.y - reach.y * along.x), FirstGameFinger::kTraceRadius + 1e-4f);
    }
    EXPECT_NE(hand->finger->transform().localPosition().x, handBefore) << "the hand sweeps";

    engine::Input& input = play.game().scene().input();
    input.press({200, 700});
    play.game().frame();
    EXPECT_FALSE(play.showing(EUITYPE::FirstGameFinger)) << "closed on the frame of the press";
    EXPECT_TRUE(shooter.aiming()) << "and the same press aims";
    input.release({200, 700});
    play.wait(2);
    EXPECT_EQ(play.gm().moveNum, 7) << "and fires";
    EXPECT_TRUE(shooter.isShexianliziShow);
}

// A keyboard player: the first arrow key closes the hand as a press does,
// the aim is the keys' from then on, and Space fires it.
TEST(FirstGameFinger, GoesOnTheFirstArrowKeyAndTheKeysAim) {
    PropsGame play(kFirstLevel);
    ASSERT_TRUE(handSweeps(play));
    PBallController& shooter = *PBallController::Instance;
    engine::Input& input = play.game().scene().input();
    input.pressKey("right");
    play.game().frame();
    input.releaseKey("right");
    EXPECT_FALSE(play.showing(EUITYPE::FirstGameFinger)) << "closed on the frame of the key";
    play.wait(0.3);
    ASSERT_TRUE(shooter.keysLead());
    EXPECT_TRUE(shooter.aiming());
    EXPECT_NEAR(shooter.keyboardAim().angle(), KeyboardAim::kStep, 1e-4f) << "a step right of straight up";
    input.pressKey("space");
    play.game().frame();
    input.releaseKey("space");
    play.wait(2);
    EXPECT_EQ(play.gm().moveNum, 7) << "and fires";
}

}  // namespace
}  // namespace hexpop::testing
