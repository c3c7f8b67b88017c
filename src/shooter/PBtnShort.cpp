/*
 * Swaps the launcher's two balls on a button click, a nearby tap or Tab, all of which end in
 * clickChangePoint(). That call shuts isClick, turns shooting and props off, and sends the balls
 * along three-point paths; the slots change hands once the second ball arrives. Prop loading and
 * the win run clear the same isClick to forbid swaps.
 */
#include "shooter/PBtnShort.h"

#include "audio/PAudiosManager.h"
#include "game/GameManager.h"
#include "platform/core/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiEventSystem.h"

namespace hexpop {

using engine::Vec3;

void PBtnShort::awake() {
    if (auto* button = object().getComponent<engine::Button>())
        button->onClick.addListener([this] { clickChangePoint(); });
}

void PBtnShort::update() {
    engine::Scene& scene = object().scene();
    const engine::Input& in = scene.input();
    // Only a tap or Tab swaps: most frames have neither and look nothing up.
    const bool tab = in.keyDown("tab");
    if (!tab && !in.pointerDown) return;
    engine::Camera* camera = engine::Camera::main(scene);
    if (!camera) return;
    auto& ui = scene.system<engine::UiEventSystem>();
    const Vec3 c = transform().position();
    // Tab swaps as a tap does: while the player may shoot and no screen
    // covers the launcher.
    if (tab) {
        const GameManager* gm = GameManager::Instance;
        if (gm && gm->isShort && !ui.raycastTop(camera->worldToScreenPoint(c).xy())) clickChangePoint();
        return;
    }
    if (!in.pointerDown || ui.isPointerOverUi()) return;
    Vec3 p = camera->screenToWorldPoint({in.pointerPosition.x, in.pointerPosition.y, 0});
    // Depth is left out and the edge counts: at radius 0.55 a tap offset by (0.3, 0.4) is 0.5 away
    // and swaps, (0.4, 0.4) is about 0.57 away and does not.
    if (engine::Vec2::distance({p.x, p.y}, {c.x, c.y}) <= tapRadius) clickChangePoint();
}

void PBtnShort::clickChangePoint() {
    if (!isClick) return;
    GameManager& gm = *GameManager::Instance;
    gm.isShort = false;
    gm.isPro = false;
    isClick = false;
    PAudiosManager::play(&PAudiosManager::switchs);

    auto pos = [](const engine::Ref<engine::Object>& o) { return o ? o->transform().position() : Vec3{}; };
    Vec3 t = pos(top), t2 = pos(top2);
    point1 = {t, pos(point1p2), {t2.x, t2.y, t2.z - 0.1f}};
    point2 = {t2, pos(point2p2), {t.x, t.y, t.z - 0.1f}};
    // Slot 0 is overwritten first in finish, so its ball is kept here for the whole flight.
    temp = gm.ballNumber[0];

    if (gm.ballNumber[0]) {
        engine::doPath(*gm.ballNumber[0], point1, 0.5f).setEase(engine::Ease::Linear);
        engine::doScale(*gm.ballNumber[0], {0.8f, 0.8f, 0.1f}, 0.5f).setEase(engine::Ease::Linear);
    }
    auto finish = [this] {
        GameManager& g = *GameManager::Instance;
        g.ballNumber[0] = g.ballNumber[1];
        g.ballNumber[1] = temp;
        isClick = true;
        g.isShort = true;
        g.isPro = true;
    };
    // This ball's path carries the completion call, since both flights last 0.5 seconds.
    if (gm.ballNumber[1]) {
        engine::doPath(*gm.ballNumber[1], point2, 0.5f).setEase(engine::Ease::Linear).onComplete(finish);
        engine::doScale(*gm.ballNumber[1], {1, 1, 0.1f}, 0.5f).setEase(engine::Ease::Linear);
    } else {
        // With slot 1 empty no path would report its end, and the swap would stay locked.
        finish();
    }
}

}  // namespace hexpop
