// The shooter's lifecycle, its once-a-frame step (aim, hammer or idle, then
// the fire step) and the queue advance after an ordinary shot.
#include "shooter/PBallController.h"

#include <algorithm>

#include "game/MyBallInfo.h"
#include "game/ReadMapInfo.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiEventSystem.h"
#include "shooter/PBtnShort.h"
#include "shooter/ShotSupport.h"

namespace hexpop {

using engine::Vec2;
using engine::Vec3;

PBallController* PBallController::Instance = nullptr;

namespace {
// The inner aim line sits on the shooter's fifth child, the aim particle on its sixth.
constexpr int kInnerLineChild = 4;
constexpr int kAimParticleChild = 5;

// A push out and back: what the neighbours of a landed ball do when the scene
// gives no curve of its own.
engine::AnimationCurve gentleWobble() {
    return engine::AnimationCurve({{0, 0, 0, 1.2f}, {0.3f, 0.12f, 0, 0}, {1, 0, 0, 0}});
}
}  // namespace

void PBallController::awake() {
    Instance = this;
    _lineRender = object().getComponent<engine::LineRenderer>();
    if (object().childCount() > kInnerLineChild)
        _lineRender2 = object().child(kInnerLineChild).getComponent<engine::LineRenderer>();
    setLineWidths(true);
    if (curve.empty()) curve = gentleWobble();
}

void PBallController::start() {
    if (object().childCount() > kAimParticleChild) shexianlizi = &object().child(kAimParticleChild);
    shortsHeight = ReadMapInfo::isTallDevice() ? 0.25f : 0.3f;
}

void PBallController::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

engine::Camera* PBallController::mainCamera() {
    if (!camera_) camera_ = engine::Camera::main(object().scene());
    return camera_.get();
}

// The band is the only dead zone; a press that began on a screen-layer
// control (a button, a popup) is not an aim either.
bool PBallController::pointerInAimBand() const {
    engine::Scene& scene = object().scene();
    if (!inAimBand(scene.input().pointerPosition)) return false;
    const auto* ui = scene.findSystem<engine::UiEventSystem>();
    return !(ui && ui->isPointerOverUi());
}

bool PBallController::inAimBand(engine::Vec2 screenPoint) const {
    const float height = screenPoint.y / engine::Input::kScreenHeight;
    return shortsHeight < height && height < kAimBandTop;
}

void PBallController::onApplicationPause(bool paused) {
    if (paused) pressVoided_ = true;
}

void PBallController::onApplicationFocus(bool focused) {
    if (!focused) pressVoided_ = true;
}

void PBallController::update() {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    const engine::Input& input = object().scene().input();
    // The press held when the app paused or lost the focus never aims or fires.
    if (pressVoided_ && input.pointerDown) pressVoided_ = false;
    if (pressVoided_ && (input.pointerHeld || input.pointerUp)) {
        idleFrame();
        return;
    }
    pressVoided_ = false;
    const bool fireKey = input.keyDown("space") || input.keyDown("return") || input.keyDown("keypad_enter");
    followKeys(input, fireKey);
    // Only a held or released pointer aims or fires (the band's test asks the
    // screen layer what lies under the pointer: not worth it every frame).
    const bool inBand = (input.pointerHeld || input.pointerUp) && pointerInAimBand();
    // On the pointer's release frame the release fires, not the keys.
    std::optional<Vec2> keyPoint;
    if (keysLead_ && !input.pointerHeld && !input.pointerUp && (gm->isShort || gm->isHammer)) keyPoint = keyAimPoint();

    if (input.pointerHeld && gm->isShort && inBand) aimAt(input.pointerPosition);
    else if (input.pointerHeld && gm->isHammer) hammerFrame();
    else if (keyPoint && gm->isShort) aimAt(*keyPoint);
    else if (keyPoint && gm->isHammer) hammerByKeys(*keyPoint, fireKey);
    else idleFrame();
    // On the frame of release the pointer no longer counts as held, so the
    // idle branch has just cleared the aids; the flight follows the trace of
    // the last aiming frame, which the outer line still holds. A fire key
    // fires the aim of this frame, whoever made it.
    if (input.pointerUp && gm->isShort && inBand) fireStep();
    else if (fireKey && aiming_ && gm->isShort) fireStep();
}

void PBallController::aimAt(Vec2 screenPoint) {
    aimPoint_ = screenPoint;
    aimedOnce_ = true;
    aimFrame();
}

void PBallController::fireStep() {
    GameManager& gm = *GameManager::Instance;
    DesGameChild();
    clearAim();
    const bool traced = _lineRender && _lineRender->positionCount() > 1;
    const BallRecord* fired = recordOf(gm.ballNumber[0].get());
    if (!traced || !fired) return;
    // Reported only when the prop ball really leaves.
    checkPro(*fired->ballData);
    BallMove(1);
}

engine::Routine PBallController::moveCarmeAndChangeBallPoint() {
    GameManager& gm = *GameManager::Instance;
    ReadMapInfo& map = *gm.loadMap;
    const auto& board = map.nowAllBallColro;
    if (gm.ballNumber[1] && !board.empty() &&
        std::find(board.begin(), board.end(), kindOf(gm.ballNumber[1])) == board.end()) {
        engine::destroy(gm.ballNumber[1]);
        gm.secondBall = false;
        gm.creatSecondBall();
    }
    co_await engine::wait(gm.speed);

    PBtnShort* swap = swapControl(gm);
    engine::Ref<engine::Object> moving = gm.ballNumber[1];
    if (moving && swap) {
        auto pos = [](const engine::Ref<engine::Object>& o) { return o ? o->transform().position() : Vec3{}; };
        swap->point2 = {pos(swap->top2), pos(swap->point2p2), pos(swap->top)};
        engine::doPath(*moving, swap->point2, 0.2f).setEase(engine::Ease::Linear).onComplete([moving] {
            GameManager& g = *GameManager::Instance;
            g.moveCarmera = true;
            if (g.moveNum > 0) g.isShort = true;
            g.isPro = true;
            if (PBtnShort* s = swapControl(g)) s->isClick = true;
            if (moving) {
                Vec3 p = moving->transform().position();
                moving->transform().setPosition({p.x, p.y, -0.3f});
            }
        });
        engine::doScale(*moving, {1, 1, 0.1f}, 0.2f).setEase(engine::Ease::Linear);
    }
    gm.ballNumber[0] = moving;
    gm.ballNumber[1] = nullptr;
    if (!map.allBallColor.empty()) gm.creatSecondBall();
}

}  // namespace hexpop
