// The drop of detached balls: after every shot, balls no longer hanging from
// the top row through touching balls tumble off the board, score double, and
// the camera and launcher scroll to follow the new lowest ball.
#include <cmath>
#include <iterator>

#include "audio/PAudiosManager.h"
#include "game/GameManager.h"
#include "game/ReadMapInfo.h"
#include "hud/MyMenu.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/storage/Template.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"
#include "shooter/PBtnShort.h"

namespace hexpop {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

namespace {
// The camera follows the board at this many units per second.
constexpr float kScrollSpeed = 4.5f;
constexpr float kFallSeconds = GameManager::kTumbleSeconds;
constexpr float kFallDepth = 3.f;
}  // namespace

void GameManager::selectTopBall() {
    topBall.clear();
    if (loadMap) appendBoardBalls(*loadMap, loadMap->curY - 1, loadMap->curY, kAnyKind, topBall);
}

void GameManager::selectAllBall() {
    thisAllBall.clear();
    if (loadMap) appendBoardBalls(*loadMap, 0, loadMap->curY, kAnyKind, thisAllBall);
}

int GameManager::fallColumn(int column, int offset, int columns) {
    const int left = column - offset;
    return (left >= 0 && left <= columns - 1) ? left : column + offset;
}

engine::Routine GameManager::selectLinkTopBall() {
    const double allowance = static_cast<double>(destroy_B.size()) * ringAllowance;
    if (allowance > 0) co_await engine::wait(allowance);

    findDetachedBalls();
    startRoutine("desLostLinkBall", desLostLinkBall());
    startRoutine("BoomImageAdd", BoomImageAdd());
    currentScore += ballScore * 2 * static_cast<int>(lostLink.size());
    refreshTopBarScore();
    if (!loadMap) co_return;
    loadMap->nowAllBallCrolor();

    Object* camera = loadMap->mainCamera.get();
    const float target = loadMap->moveNextY;
    if (camera && camera->transform().position().y != target) {
        moveCarmera = false;
        speed = std::abs(target - camera->transform().position().y) / kScrollSpeed;
        if (clickShortPoint)
            if (auto* swap = clickShortPoint->getComponent<PBtnShort>()) swap->isClick = false;
        engine::doMoveY(*camera, target, speed).setEase(engine::Ease::Linear);
        const float launcherDrop = ReadMapInfo::isTallDevice() ? 2.f : 1.f;
        engine::doMoveY(loadMap->shorts, target - 5 * loadMap->offsetY - launcherDrop, speed)
            .setEase(engine::Ease::Linear);
        co_await engine::wait(speed);
        selectAllBall();
    } else {
        speed = 0.1f;
        selectAllBall();
    }
}

void GameManager::findDetachedBalls() {
    linkTopBall.clear();
    lostLink.clear();
    if (!loadMap) return;
    BoardScratch& s = boardSearch_;
    s.prepare(*loadMap);
    s.link.reset(s.grid.cellCount());
    s.cells.clear();
    for (const BallRef& ball : thisAllBall) {
        const int cell = boardCellOf(*loadMap, ball.get());
        s.cells.push_back(cell);
        if (cell < 0) continue;  // gone already
        s.link.present[static_cast<size_t>(cell)] = 1;
        s.place(cell, ball.get(), recordOf(ball.get())->ballPostion);
    }
    s.topCells.clear();
    for (const BallRef& ball : topBall)
        if (const int cell = boardCellOf(*loadMap, ball.get()); cell >= 0) s.topCells.push_back(cell);

    s.link.run(s.grid, s.topCells);
    for (int cell : s.link.linked) linkTopBall.push_back(s.ballAt[static_cast<size_t>(cell)]);
    for (size_t k = 0; k < thisAllBall.size(); ++k) {
        const int cell = s.cells[k];
        if (cell >= 0 && !s.link.reached[static_cast<size_t>(cell)]) lostLink.push_back(thisAllBall[k]);
    }
}

engine::Routine GameManager::desLostLinkBall() {
    const BallList falling = lostLink;  // this drop's balls, whatever the next drop does
    for (const BallRef& ball : falling)
        if (ball) countGiftCard(*ball);
    if (!falling.empty()) PAudiosManager::play(&PAudiosManager::ground);
    for (const BallRef& ball : falling)
        if (ball) dropBall(*ball);
    co_await engine::wait(kFallSeconds);
    for (const BallRef& ball : falling) {
        if (!ball) continue;
        addScore100(ball->transform().position(), ball);
        engine::destroy(ball.get(), 3.f);
        ball->setActive(false);
    }
}

void GameManager::dropBall(Object& ball) {
    if (!loadMap) return;
    const BallRecord* record = recordOf(&ball);
    caseTheBallPro(record ? record->ballData->propsType : PropsType::None, &ball);

    if (auto* collider = ball.getComponent<engine::Collider>()) collider->setEnabled(false);
    tumbleBall(ball, headR);
}

void GameManager::tumbleBall(Object& ball, int& lastOffset) {
    const BallRecord* record = recordOf(&ball);
    // Two balls in a row never drift by the same number of columns.
    const int previous = lastOffset;
    do lastOffset = engine::Random::global().range(1, 6);
    while (lastOffset == previous);

    const int column = record ? record->x : 0, row = record ? record->y : 0;
    const Vec2 target = loadMap->cellCentre(fallColumn(column, lastOffset, loadMap->curX), row);
    const Vec3 at = ball.transform().position();
    ball.transform().setPosition({at.x, at.y, -0.2f});
    engine::doMoveX(ball, target.x, kFallSeconds).setEase(engine::Ease::Linear);
    auto fall = engine::doMoveY(ball, target.y - kFallDepth, kFallSeconds);
    // Without a curve from the scene the ball falls at an even pace.
    if (curve.empty()) fall.setEase(engine::Ease::Linear);
    else fall.setCurve(curve);
    emptyCellOf(*loadMap, ball, false);
}

// Each fallen ball sends an icon of its kind flying into the props bar's bomb
// button, and boomPwNumber fallen balls fill the bomb's power ring once.
engine::Routine GameManager::BoomImageAdd() {
    const BallList fallen = lostLink;  // this drop's balls, whatever the next drop does
    co_await engine::wait(0.3);
    engine::Ref<MyMenu> bar = MyMenu::find();
    if (!loadMap || LeveL <= loadMap->boomLevel || !bar || !bar->boomPw || bar->powerFull()) co_return;
    for (const BallRef& ball : fallen) {
        if (ball && bar) flyPowerIcon(*bar, *ball);
        co_await engine::wait(0.01);
    }
    if (!bar || !bar->boomPw) co_return;
    const float filled = bar->power() + static_cast<float>(fallen.size()) / boomPwNumber;
    engine::doFillAmount(*bar->boomPw, filled, 0.5f).setEase(engine::Ease::Linear).onComplete([bar] {
        if (bar) bar->showPowerReady(bar->powerFull());
    });
}

void GameManager::flyPowerIcon(MyMenu& bar, const Object& ball) {
    // The icon of each ball name, in the order of uiBall.
    static constexpr const char* kIconNames[] = {RED_Ball, YELLOW_Ball, GREEN_Ball, BULL_Ball, ZI_Ball, SHA_Ball, TIE_Ball};
    size_t index = 0;
    while (index < std::size(kIconNames) && ball.name != kIconNames[index]) ++index;
    if (index >= uiBall.size() || !uiBall[index]) return;
    Object* layer = bar.flyLayer();
    Object* bomb = bar.bombButton();
    if (!layer || !bomb) return;
    Object& icon = engine::instantiate(uiBall[index], layer);
    // Every icon starts over its ball on the screen, the sha and tie balls' too.
    icon.transform().setLocalPosition(layerPointOver(*layer, ball.transform().position()));
    engine::doScale(icon, {0.6f, 0.6f, 1}, 0.5f).setEase(engine::Ease::Linear);
    engine::Ref<Object> flying(&icon);
    engine::doMove(icon, bomb->transform().position(), 0.5f).setEase(engine::Ease::Linear).onComplete([flying] {
        if (flying) engine::destroy(flying.get());
    });
}

}  // namespace hexpop
