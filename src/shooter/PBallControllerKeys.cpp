// Aiming with the keyboard: the arrow keys turn an aim that stands for a
// pointer held inside the aim band, so the trace, the lines, the dots, the
// landing marker and the preview are the pointer's own; Space or Enter fires.
#include "platform/core/Input.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiEventSystem.h"
#include "shooter/PBallController.h"

namespace hexpop {

using engine::Vec2;

void PBallController::followKeys(const engine::Input& input, bool fireKey) {
    if (input.pointerDown) keysLead_ = false;
    const bool arrows = input.keyHeld("left") || input.keyHeld("right") || input.keyDown("left") || input.keyDown("right");
    if (!keysLead_ && (arrows || fireKey)) {
        // The keys go on from where the pointer last aimed.
        if (aimedOnce_) keys_.pointAt(aimPoint_, shooterOnScreen());
        keysLead_ = true;
    }
    keys_.update(input, object().scene().time().unscaledDeltaTime);
}

std::optional<Vec2> PBallController::keyAimPoint() {
    KeyboardAim::Bounds bounds;
    bounds.shooter = shooterOnScreen();
    bounds.width = engine::Input::kScreenWidth;
    bounds.bandLow = shortsHeight * engine::Input::kScreenHeight;
    bounds.bandHigh = kAimBandTop * engine::Input::kScreenHeight;
    keys_.clampTo(bounds);
    const Vec2 point = keys_.aimPoint(bounds);
    // A screen over the play field (a popup, the home screen) takes the
    // aim away from the keys as it does from a press on it.
    const auto* ui = object().scene().findSystem<engine::UiEventSystem>();
    if (ui && ui->raycastTop(point)) return std::nullopt;
    if (!inAimBand(point)) return std::nullopt;
    return point;
}

}  // namespace hexpop
