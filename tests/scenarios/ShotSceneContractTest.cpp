// What the shooter needs of the game's scene and templates: the aim lines
// and particle at the launcher's child indexes, the muzzle and markers, the
// line materials, the dots' container, the laser beam, the bubble's
// component, the walls, and the hammer's strike animation.
#include <gtest/gtest.h>

#include "game/GameManager.h"
#include "game/GameSceneHarness.h"
#include "game/MyBallInfo.h"
#include "game/ReadMapInfo.h"
#include "platform/anim/ClipAnimator.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/storage/Resources.h"
#include "platform/storage/Template.h"
#include "shooter/MyBoomBall.h"
#include "shooter/PBallController.h"
#include "shooter/XLine.h"

namespace hexpop::testing {
namespace {

using engine::Object;

// Builds the game's scene afresh for each test and checks what shooting code would look up in it
// by object name, child index, layer or tag. The fixture resolves the launcher and its shooter;
// the tests read on from those, from the game's manager and map, or from templates they
// instantiate themselves. An ASSERT stands before code that would follow a null pointer or a child
// index out of range, while an EXPECT lets the remaining checks run.
constexpr float kR = 0.295f;

class ShotSceneContract : public ::testing::Test {
protected:
    // Members are initialised in the order declared, and each one here needs those above it: the
    // scene belongs to the game, the launcher is searched in the scene, and the shooter is taken
    // from the launcher.
    GameScene game;
    engine::Scene& scene = game.scene();
    Object* launcher = scene.find("Launcher");
    // Null when either the launcher or its controller is absent, so a test that has asserted the
    // shooter may also use the launcher.
    PBallController* shooter = launcher ? launcher->getComponent<PBallController>() : nullptr;
};

TEST_F(ShotSceneContract, TheLauncherCarriesBothAimLinesAndTheAimParticle) {
    ASSERT_TRUE(shooter) << "Launcher with a PBallController";
    EXPECT_TRUE(launcher->getComponent<engine::LineRenderer>()) << "the outer aim line on the launcher itself";
    // More than five children makes both indexes used below, 4 and 5, valid.
    ASSERT_GT(launcher->childCount(), 5);
    EXPECT_TRUE(launcher->child(4).getComponent<engine::LineRenderer>()) << "the inner aim line on child 4";
    const Object& particle = launcher->child(5);
    ASSERT_GT(particle.childCount(), 0) << "the aim particle (child 5) has its emitter on its first child";
    EXPECT_TRUE(particle.child(0).getComponent<engine::ParticleEmitter>());
}

TEST_F(ShotSceneContract, TheShooterKnowsItsMuzzleMarkersAndMaterials) {
    ASSERT_TRUE(shooter);
    EXPECT_TRUE(shooter->shortTop) << "shortTop";
    ASSERT_TRUE(shooter->nearPotint) << "nearPotint";
    EXPECT_TRUE(shooter->nearPotint->getComponent<MyBallInfo>()) << "nearPotint carries a MyBallInfo";
    EXPECT_TRUE(shooter->boomPotint) << "boomPotint";
    EXPECT_TRUE(shooter->ligthningPoint) << "ligthningPoint";
    // Pointers to members let one loop check the six materials on the same shooter.
    for (auto line : {&PBallController::redLine, &PBallController::yellowLine, &PBallController::greenLine,
                      &PBallController::blueLine, &PBallController::ziLine, &PBallController::whitLine})
        EXPECT_TRUE(shooter->*line) << "a line material is missing";
    EXPECT_TRUE(scene.find(GameManager::DIAN_Ball)) << "a root object \"dian\" holds the dots";
}

TEST_F(ShotSceneContract, TheLaserBeamIsAnXLineWithItsLineAndImpact) {
    ASSERT_TRUE(game.gm().laserBall) << "GameManager.laserBall";
    Object& beam = engine::instantiate(game.gm().laserBall, nullptr);
    const auto* line = beam.getComponent<XLine>();
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->Line);
    EXPECT_TRUE(line->FXef);
}

TEST_F(ShotSceneContract, BubbleBallsAreTriggersTheTraceDoesNotSee) {
    Object& bubble = engine::instantiate(engine::Resources::loadTemplate("balls/pao"), nullptr);
    EXPECT_TRUE(bubble.getComponent<MyBoomBall>());
    const auto* collider = bubble.getComponent<engine::CircleCollider>();
    ASSERT_TRUE(collider);
    EXPECT_TRUE(collider->isTrigger());
    // The mask holds layers 8 and 10, so the bubble's layer must be neither; the walls below are
    // required to be on 10.
    EXPECT_FALSE(engine::maskContains(engine::layerMask({8, 10}), bubble.layer()));
}

TEST_F(ShotSceneContract, TheWallFacesAndTheCeilingAreWhereTheTraceExpectsThem) {
    const Object* left = scene.find("Walls/LeftWall");
    const Object* right = scene.find("Walls/RightWall");
    const Object* ceiling = game.map().hightWall.get();
    ASSERT_TRUE(left && right && ceiling);
    // Gives the x of a wall's vertical face: the centre plus half the box width, with side +1 for
    // the right face and -1 for the left.
    auto face = [](const Object& wall, float side) {
        const auto* box = wall.getComponent<engine::BoxCollider>();
        return wall.transform().position().x + side * box->size().x * 0.5f;
    };
    // The inner faces stand at -0.295 and 21 * 0.295 = 6.195, which leaves 22 * kR = 6.49 between
    // them.
    EXPECT_NEAR(face(*left, +1), -kR, 1e-4f);
    EXPECT_NEAR(face(*right, -1), 21 * kR, 1e-4f);
    EXPECT_EQ(left->layer(), 10);
    EXPECT_EQ(right->layer(), 10);
    EXPECT_EQ(ceiling->layer(), 10);
    EXPECT_EQ(ceiling->tag, "ball");
}

TEST_F(ShotSceneContract, TheHammerButtonPlaysTheStrike) {
    Object& bar = engine::instantiate(engine::Resources::loadTemplate("UIPrefabs/MyMenu"), nullptr);
    ASSERT_GT(bar.childCount(), 1);
    // This "5" is an object's name, whereas child(5) below is an index, so the sixth child in
    // order.
    const Object* hammer = bar.child(1).findChild("5");
    ASSERT_TRUE(hammer && hammer->childCount() > 5) << "the hammer button \"5\" has its strike as child 5";
    EXPECT_TRUE(hammer->child(5).getComponent<engine::ClipAnimator>());
}

}  // namespace
}  // namespace hexpop::testing
