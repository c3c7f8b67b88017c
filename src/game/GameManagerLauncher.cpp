// The launcher queue's operations on the game state: the ball that fires next
// (slot 0) and the next ball (slot 1), drawn from the colours near the launcher.
#include "game/GameManager.h"
#include "game/ReadMapInfo.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/storage/Template.h"
#include "platform/tween/Tweens.h"

namespace hexpop {

using engine::Object;
using engine::Vec3;

namespace {
// The balls' parent is the third child of shorts; with fewer children the result is null and
// callers leave the new ball without a parent.
Object* launcherBallContainer(ReadMapInfo* map) {
    if (!map || !map->shorts || map->shorts->childCount() < 3) return nullptr;
    return &map->shorts->child(2);
}
}  // namespace

// Kinds count from 1, so b = 1 takes allBall[0]; at() throws for 0 or a kind past the end of the
// list.
Object& GameManager::CreatBall(int b) {
    Object& ball = engine::instantiate(allBall.at(static_cast<size_t>(b - 1)), nullptr);
    ball.transform().setPosition(transform().position());
    ball.transform().setRotationZ(0);
    return ball;
}

// The colour list is refreshed first because both draws read it; loadMap must already be set.
void GameManager::ballStart() {
    loadMap->nowAllBallCrolor();
    creatOneBall();
    creatSecondBall();
}

void GameManager::creatOneBall() {
    const auto& colours = loadMap->allBallColor;
    // With no colours to draw from, slot 0 keeps what it held.
    if (colours.empty()) return;
    int c = colours[static_cast<size_t>(engine::Random::global().range(0, static_cast<int>(colours.size())))];
    Object& ball = CreatBall(c);
    Vec3 slot = shorts1 ? shorts1->transform().position() : Vec3{};
    ball.transform().setPosition({slot.x, slot.y, -0.3f});
    if (Object* container = launcherBallContainer(loadMap)) ball.transform().setParent(&container->transform());
    ball.transform().setLocalScale({1, 1, 0.1f});
    ballNumber[0] = &ball;
    ball.tag = "move";
}

void GameManager::creatSecondBall() {
    const auto& colours = loadMap->allBallColor;
    if (colours.empty()) return;
    auto draw = [&] {
        return colours[static_cast<size_t>(engine::Random::global().range(0, static_cast<int>(colours.size())))];
    };
    int c = draw();
    // A pSecond of 0 means no earlier draw, as kinds start at 1. Otherwise the same kind never
    // comes twice running here: with colours 2 and 5 and pSecond 2, it redraws until 5. This needs
    // two different kinds in the list.
    if (colours.size() >= 2 && pSecond != 0)
        while (c == pSecond) c = draw();
    pSecond = c;
    Object& ball = CreatBall(pSecond);
    Vec3 slot = shorts2 ? shorts2->transform().position() : Vec3{};
    ball.transform().setPosition({slot.x, slot.y, -0.3f});
    // The first ball appears at its waiting size of 0.8; later ones grow to it from nothing.
    if (secondBall) {
        ball.transform().setLocalScale({0, 0, 0});
        engine::doScale(ball, {0.8f, 0.8f, 0.1f}, 0.2f).setEase(engine::Ease::Linear);
    } else {
        ball.transform().setLocalScale({0.8f, 0.8f, 0.1f});
        secondBall = true;
    }
    if (Object* container = launcherBallContainer(loadMap)) ball.transform().setParent(&container->transform());
    ballNumber[1] = &ball;
    ball.tag = "move";
}

}  // namespace hexpop
