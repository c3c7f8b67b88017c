/*
 * Shows the move count as it stood on entry and turns the arrow from update(). Time adds up frame
 * by frame until nextTime, then the arrow's present angle decides which half of the turn comes
 * next.
 */
#include "ui/StepsNumber.h"

#include <cmath>
#include <string>

#include "game/GameManager.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tweens.h"
#include "ui/ScreenKit.h"

namespace hexpop {

void StepsNumber::resolve() {
    moveNum = need({0}, "moves label");
    jiantou = need({1}, "arrow");
}

void StepsNumber::OnEnter() {
    if (GameManager::Instance) screen::setText(moveNum, std::to_string(GameManager::Instance->moveNum));
    SUIBase::OnEnter();
}

void StepsNumber::update() {
    if (!jiantou) return;
    nowTime += object().scene().time().deltaTime;
    if (nowTime < nextTime) return;
    nowTime = 0;
    // The z part of the arrow's turn as a quaternion: 0 upright, 1 upside down.
    const float z = std::sin(jiantou->transform().localRotationZ() * 3.14159265f / 360.f);
    // The sine of half the angle tells the two rests apart: 0 degrees gives 0 and 180 gives 1. An
    // arrow caught between, say at 90 with about 0.71, matches neither branch and waits another
    // nextTime.
    if (z <= 0) {
        engine::doLocalRotate(*jiantou, 180, 0.5f).setEase(engine::Ease::Linear);
    } else if (z >= 1 - 1e-4f) {
        engine::Ref<engine::Object> arrow(jiantou);
        // Going on to 360 keeps the arrow turning the same way; the short step to 0 then readies
        // it for the next round.
        engine::doLocalRotate(*jiantou, 360, 0.5f, engine::RotateMode::Beyond360).setEase(engine::Ease::Linear).onComplete([arrow] {
            if (arrow) engine::doLocalRotate(*arrow, 0, 0.1f).setEase(engine::Ease::Linear);
        });
    }
}

}  // namespace hexpop
