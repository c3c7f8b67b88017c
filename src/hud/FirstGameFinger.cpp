/*
 * Ping-pongs a UI hand between two x positions with chained tweens, and after each update turns
 * its screen position into a world direction for the shooter's aim line. The sweep ends come from
 * the hand's resting x, so awake and start must run before the first sweep. Two flags steer it:
 * move admits one sweep at a time, and closing_ stops new sweeps and the aim drawing.
 */
#include "hud/FirstGameFinger.h"

#include "platform/core/ChildPath.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "shooter/PBallController.h"
#include "ui/SUIManager.h"

namespace hexpop {

using engine::Vec3;

namespace {
constexpr const char* kAimTarget = "007";
constexpr float kHopHeight = 20;
}  // namespace

void FirstGameFinger::awake() {
    finger = engine::childAt(object(), {0}, "sweeping hand");
    finger2 = engine::childAt(object(), {1}, "hopping hand");
}

void FirstGameFinger::OnEnter() {
    shorts = PBallController::Instance;
    // The shooter's idle step leaves the aim particle on while the hand aims.
    if (shorts) shorts->isShexianliziShow = false;
    SUIBase::OnEnter();
}

void FirstGameFinger::OnExit() {
    if (shorts) shorts->isShexianliziShow = true;
    SUIBase::OnExit();
}

void FirstGameFinger::start() {
    // A hand resting at x 0 gets ends -300 and 300, with the first hop going to -150.
    const float x = finger ? finger->transform().localPosition().x : 0.f;
    leftX = x - kSweep;
    rightX = x + kSweep;
    startMovex = leftX;
    fingerMovex = leftX + kHopBehind;
    cube = object().scene().find(kAimTarget);
}

void FirstGameFinger::update() {
    if (object().scene().input().pointerHeld) clickClos();
    if (closing_) return;
    if (shorts) shorts->GetMaterial();
    if (move) sweep();
}

// Out to one end in two seconds, the second hand hopping after; then back.
void FirstGameFinger::sweep() {
    if (!finger) return;
    // Cleared until the tween completes, otherwise update would start another sweep every frame.
    move = false;
    engine::doLocalMoveX(*finger, startMovex, kSweepSeconds).setEase(engine::Ease::Linear).onComplete([this] {
        // startMovex still holds the end just reached: arriving at -300 sets the next sweep to 300
        // and the hop to 150.
        const bool wentRight = startMovex != leftX;
        startMovex = wentRight ? leftX : rightX;
        fingerMovex = wentRight ? leftX + kHopBehind : rightX - kHopBehind;
        move = true;
    });
    if (finger2) {
        const Vec3 at = finger2->transform().localPosition();
        engine::doLocalJump(*finger2, {fingerMovex, at.y, at.z}, kHopHeight, 1, kSweepSeconds);
    }
}

void FirstGameFinger::lateUpdate() {
    if (closing_ || !shorts || !finger) return;
    auto* hand = finger->getComponent<engine::RectTransform>();
    engine::Camera* camera = engine::Camera::main(object().scene());
    if (!hand || !camera) return;
    // The world point under the fingertip.
    const engine::Vec2 tip = hand->localPointToScreenPoint({0, 0});
    Vec3 target = camera->screenToWorldPoint({tip.x, tip.y, 0});
    // Flattened so the marker and the direction stay in the launcher's 2D plane.
    target.z = 0;
    if (cube) cube->transform().setPosition(target);
    const Vec3 launcher = shorts->transform().position();
    const Vec3 direction = Vec3(target.x - launcher.x, target.y - launcher.y, 0).normalized();
    shorts->drawAimAlong(direction, kTraceRadius);
}

void FirstGameFinger::clickClos() {
    // A held press arrives on successive frames; only the first may request the close.
    if (closing_) return;
    closing_ = true;
    if (SUIManager::Instance) SUIManager::Instance->CloseUI(this);
}

}  // namespace hexpop
