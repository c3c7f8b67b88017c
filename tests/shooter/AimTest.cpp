// Aiming: the landing cell, the bounce trace, the aim band, the group
// preview, the aim colours and the dots.
#include <gtest/gtest.h>

#include <cmath>

#include "game/LevelData.h"
#include "platform/render/Material.h"
#include "platform/ui/CanvasGroup.h"
#include "ShooterFixture.h"

using namespace shooter_test;
using hexpop::kind::Bubble;
using hexpop::kind::Sha;

namespace {

// --- NearPoint ---

struct NearCase {
    const char* name;
    Vec3 point;
    std::vector<std::pair<int, int>> occupied;  // (column, row) holding a red ball
    std::vector<std::pair<int, int>> bubbles;
    int column, row;  // expected landing cell
};

const NearCase kNearCases[] = {
    {"the cell under the point", {6 * kR, 2 * kH, 0}, {}, {}, 3, 2},
    // (r, 0) is exactly r from cells (0,0) and (1,0): the lower column wins.
    {"a tie in a row goes to the lower column", {kR, 0, 0}, {}, {}, 0, 0},
    // (0, h) is exactly h from (0,0) and (0,2) once (0,1) is taken: the lower row wins.
    {"a tie across rows goes to the lower row", {0, kH, 0}, {{0, 1}}, {}, 0, 0},
    {"an occupied cell is passed over", {6 * kR + 0.05f, 2 * kH, 0}, {{3, 2}}, {}, 4, 2},
    {"a bubble's cell is free", {6 * kR, 2 * kH, 0}, {}, {{3, 2}}, 3, 2},
};

class NearPointCases : public ShooterFixture, public ::testing::WithParamInterface<NearCase> {};

}  // namespace

TEST_P(NearPointCases, FindsTheNearestFreeCellInScanOrder) {
    const NearCase& c = GetParam();
    makeBoard(11, 5);
    for (auto [column, row] : c.occupied) putBall(column, row, 1);
    for (auto [column, row] : c.bubbles) putBall(column, row, Bubble);
    const Vec3 at = shooter->NearPoint(c.point);
    EXPECT_TRUE(shooter->nearPointFound());
    EXPECT_EQ(shooter->x, c.column);
    EXPECT_EQ(shooter->y, c.row);
    const Vec2 centre = map->cellCentre(c.column, c.row);
    EXPECT_EQ(at, Vec3(centre.x, centre.y, 0));
}

INSTANTIATE_TEST_SUITE_P(Aim, NearPointCases, ::testing::ValuesIn(kNearCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& ch : name) if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

TEST_F(ShooterFixture, NearPointWithNoFreeCellInReachKeepsTheLastCell) {
    makeBoard(11, 3);
    shooter->x = 7;
    shooter->y = 1;
    EXPECT_EQ(shooter->NearPoint({0, 500, 0}), Vec3(0, 0, 0));
    EXPECT_FALSE(shooter->nearPointFound());
    EXPECT_EQ(shooter->x, 7);
    EXPECT_EQ(shooter->y, 1);
}

// --- the bounce trace ---

// From the muzzle at (10r, -2) towards the upper left at 45 degrees on an
// empty board whose ceiling is far up: the 0.2 sphere touches the left wall
// face at x = -r after its centre has moved 22r - 0.2 ... minus the first half.
TEST_F(ShooterFixture, TraceBouncesOffTheWallFacesAndEndsAtTheCeiling) {
    makeBoard(11, 30);
    frame();
    const Vec3 start = muzzle();
    const auto points = shooter->GetRenderPoints(start, Vec3(-1, 1, 0).normalized(), 50, 10);
    ASSERT_EQ(points.size(), 4u);
    const float firstRise = kMiddle + kR - 0.2f;  // how far the centre moves before the first contact
    const float crossing = 22 * kR - 0.2f;        // from one wall face to the other
    EXPECT_NEAR(points[0].x, -kR, 1e-4f);
    EXPECT_NEAR(points[0].y, start.y + firstRise, 1e-3f);
    EXPECT_NEAR(points[1].x, 21 * kR, 1e-4f);
    EXPECT_NEAR(points[1].y, points[0].y + crossing, 1e-3f);
    EXPECT_NEAR(points[2].x, -kR, 1e-4f);
    const float ceilingFace = kH * 30 - kR - 0.01f;
    EXPECT_NEAR(points[3].y, ceilingFace, 1e-3f);
}

TEST_F(ShooterFixture, TraceStopsAtItsCastAndLengthBudgets) {
    makeBoard(11, 30);
    frame();
    const Vec3 start = muzzle();
    const Vec3 upLeft = Vec3(-1, 1, 0).normalized();
    EXPECT_EQ(shooter->GetRenderPoints(start, upLeft, 50, 2).size(), 2u);
    // The first wall is about 4.3 units away along the aim.
    EXPECT_TRUE(shooter->GetRenderPoints(start, upLeft, 4.f, 10).empty());
}

// --- the aim band ---

struct BandCase {
    float height;  // pointer height as a fraction of the screen
    bool aims;
};

class AimBand : public ShooterFixture, public ::testing::WithParamInterface<BandCase> {};

TEST_P(AimBand, AimsAndFiresOnlyStrictlyInsideTheBand) {
    makeBoard(11, 9);
    putBall(5, 8, 1);
    loadLauncherBall(1);
    gm->isShort = true;
    frame();  // start: the band begins at 0.3 here
    const Vec2 pointer{360, GetParam().height * engine::Input::kScreenHeight};
    press(pointer);
    frame();
    EXPECT_EQ(shooter->aiming(), GetParam().aims);
    release(pointer);
    frame();
    // A shot in the air has taken shooting away.
    EXPECT_EQ(gm->isShort, !GetParam().aims);
}

INSTANTIATE_TEST_SUITE_P(Aim, AimBand,
                         ::testing::Values(BandCase{0.3f, false}, BandCase{0.8f, false}, BandCase{0.31f, true},
                                           BandCase{0.79f, true}, BandCase{0.1f, false}));

TEST_F(ShooterFixture, ATraceThatHitsNothingCannotBeFired) {
    makeBoard(11, 9);
    loadLauncherBall(1);
    gm->isShort = true;
    shooter->maxDistance = 1;  // nothing lies within one unit of the muzzle
    aimAndFire({360, 600});
    EXPECT_TRUE(gm->isShort);
    EXPECT_EQ(gm->ballNumber[0]->tag, "move");
}

// --- the aim frame and the group preview ---

// Aiming almost straight up lands in cell (5,3) under the red pair (5,4), (6,4);
// tilted the other way it lands in (4,3).
class AimPreview : public ShooterFixture {
protected:
    const Vec2 rightOfCentre{380, 700};
    const Vec2 alsoRight{385, 700};
    const Vec2 leftOfCentre{335, 700};

    void SetUp() override {
        ShooterFixture::SetUp();
        makeBoard(11, 9);
        red1 = &putBall(5, 4, 1);
        red2 = &putBall(6, 4, 1);
        shaOnRed = &putBall(7, 4, Sha);
        shaOnSha = &putBall(8, 4, Sha);
        loneSha = &putBall(1, 4, Sha);
        putBall(0, 4, 5);  // blue, beside the lone sha
        loadLauncherBall(1);
        gm->isShort = true;
        frame();
    }
    Object *red1 = nullptr, *red2 = nullptr, *shaOnRed = nullptr, *shaOnSha = nullptr, *loneSha = nullptr;
};

TEST_F(AimPreview, MarksTheGroupAndTheShaBallsReachedThroughIt) {
    press(rightOfCentre);
    frame();
    EXPECT_EQ(shooter->x, 5);
    EXPECT_EQ(shooter->y, 3);
    ASSERT_TRUE(shooter->nearPotint->activeSelf());
    EXPECT_EQ(shooter->nearPotint->transform().position(), Vec3(map->cellCentre(5, 3)));
    EXPECT_GE(shooter->_lineRender->positionCount(), 2);
    EXPECT_GT(shooter->_lineRender->startWidth, 0);
    EXPECT_TRUE(marked(red1));
    EXPECT_TRUE(marked(red2));
    EXPECT_TRUE(marked(shaOnRed));
    EXPECT_TRUE(marked(shaOnSha));
    EXPECT_FALSE(marked(loneSha));

    release(rightOfCentre);
    frame();
    EXPECT_FALSE(marked(red1));
    EXPECT_FALSE(shooter->nearPotint->activeSelf());
    EXPECT_EQ(shooter->_lineRender->startWidth, 0);
}

TEST_F(AimPreview, OneTouchingBallOfTheColourMarksNothing) {
    red2->getComponent<hexpop::MyBallInfo>()->record->ballData->ballType = 2;  // red1 is now alone
    press(rightOfCentre);
    frame();
    EXPECT_EQ(shooter->x, 5);
    EXPECT_EQ(shooter->y, 3);
    EXPECT_FALSE(marked(red1));
    EXPECT_FALSE(marked(shaOnRed));
}

TEST_F(AimPreview, IsRecomputedOnlyWhenTheLandingCellChanges) {
    press(rightOfCentre);
    frame();
    ASSERT_TRUE(marked(red1));
    red1->child(0).setActive(false);  // a recomputation would mark it again
    moveTo(alsoRight);
    frame();
    EXPECT_EQ(shooter->x, 5);
    EXPECT_FALSE(marked(red1));
    moveTo(leftOfCentre);
    frame();
    moveTo(rightOfCentre);
    frame();
    EXPECT_TRUE(marked(red1));
}

// Moving the aim moves the dots along the new trace: the same objects, one
// on every trace point after the muzzle, none made or left over.
TEST_F(AimPreview, DotsFollowTheTraceAsTheSameObjects) {
    Object& dots = *scene.find("dian");
    press(rightOfCentre);
    frame();
    ASSERT_EQ(shooter->dianTx.size(), static_cast<size_t>(shooter->_lineRender->positionCount() - 1));
    const hexpop::BallList before = shooter->dianTx;
    const engine::Vec3 firstAt = before.front()->transform().position();
    moveTo(alsoRight);
    frame();
    frame();  // anything destroyed is gone at the end of a frame
    ASSERT_TRUE(before.front());
    EXPECT_EQ(shooter->dianTx.front(), before.front());
    EXPECT_NE(before.front()->transform().position(), firstAt) << "the first bounce point moved";
    ASSERT_EQ(shooter->dianTx.size(), static_cast<size_t>(shooter->_lineRender->positionCount() - 1));
    for (size_t k = 0; k < shooter->dianTx.size(); ++k)
        EXPECT_EQ(shooter->dianTx[k]->transform().position(), shooter->_lineRender->getPosition(static_cast<int>(k) + 1));
    EXPECT_EQ(dots.childCount(), static_cast<int>(shooter->dianTx.size()));
}

// --- aim colours ---

TEST_F(ShooterFixture, AimLinesTakeTheLaunchBallsColourAndSpecialBallsKeepTheLast) {
    struct Colour {
        engine::Ref<engine::Material> PBallController::*line;
        int ballKind;
        engine::Color particle;
    };
    auto material = [&](const char* name) {
        return engine::Ref<engine::Material>(&scene.createObject(name).addComponent<engine::Material>());
    };
    shooter->redLine = material("red");
    shooter->yellowLine = material("yellow");
    shooter->greenLine = material("green");
    shooter->blueLine = material("blue");
    shooter->ziLine = material("zi");
    shooter->whitLine = material("white");
    frame();
    const Colour colours[] = {
        {&PBallController::redLine, 1, {192 / 255.f, 8 / 255.f, 25 / 255.f, 1}},
        {&PBallController::yellowLine, 2, {200 / 255.f, 187 / 255.f, 10 / 255.f, 1}},
        {&PBallController::greenLine, 3, {0, 209 / 255.f, 31 / 255.f, 1}},
        {&PBallController::blueLine, 5, {0, 241 / 255.f, 1, 1}},
        {&PBallController::ziLine, 7, {251 / 255.f, 84 / 255.f, 244 / 255.f, 1}},
    };
    auto* emitter = shooter->shexianlizi->child(0).getComponent<engine::ParticleEmitter>();
    for (const Colour& c : colours) {
        Object& ball = loadLauncherBall(c.ballKind);
        shooter->GetMaterial();
        EXPECT_EQ(shooter->_lineRender->material, shooter->*c.line) << ball.name;
        EXPECT_EQ(shooter->_lineRender2->material, shooter->whitLine);
        EXPECT_EQ(emitter->startColor, c.particle) << ball.name;
    }
    loadLauncherBall(hexpop::kind::Bomb);
    shooter->GetMaterial();
    EXPECT_EQ(shooter->_lineRender->material, shooter->ziLine);
}

// The rainbow previews every kind near the landing cell, even a single
// touching ball; that mark goes when the press ends.
TEST_F(AimPreview, RainbowPreviewMarksASingleTouchingBallAndClearsIt) {
    red2->getComponent<hexpop::MyBallInfo>()->record->ballData->ballType = 2;
    loadLauncherBall(hexpop::kind::Rainbow);
    press(leftOfCentre);  // (4,3): red1 is the only ball touching it
    frame();
    EXPECT_TRUE(marked(red1));
    EXPECT_FALSE(marked(red2));
    const Vec2 belowTheBand{335, 100};
    moveTo(belowTheBand);
    release(belowTheBand);
    frame();
    EXPECT_FALSE(marked(red1));
    EXPECT_TRUE(gm->isShort);  // nothing was fired
}

TEST_F(AimPreview, TheTopBarFadesOutWhileAiming) {
    Object& bar = scene.createObject("UITopMenu");
    auto& group = bar.addComponent<engine::CanvasGroup>();
    gm->topMenuUi = &bar;
    press(rightOfCentre);
    runFor(0.25f);
    EXPECT_EQ(group.alpha(), 0);
    const Vec2 belowTheBand{380, 100};
    moveTo(belowTheBand);
    release(belowTheBand);
    runFor(0.25f);
    EXPECT_EQ(group.alpha(), 1);
}
