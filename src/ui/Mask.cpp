/*
 * Freezes the game for a short countdown before an interstitial. OnEnter sets the time scale to 0,
 * and update keeps polling the real-time clock, which does not depend on that scale. The advert's
 * callback closes the screen, and OnExit gives back both shooting and game time.
 */
#include "ui/Mask.h"

#include <string>

#include "game/GameManager.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "sdk/facade/QSDKManager.h"
#include "ui/SUIManager.h"
#include "ui/ScreenKit.h"

namespace hexpop {

void Mask::resolve() {
    tex_Time_ = need({1}, "countdown label");
    group_ = object().getComponent<engine::CanvasGroup>();
    if (!group_) markContractBroken("CanvasGroup on the screen");
}

void Mask::OnEnter() {
    GameManager& gm = *GameManager::Instance;
    QSDKManager::Track513Commit("s_leveldollar", std::to_string(gm.LeveL));
    object().scene().time().timeScale = 0;
    SUIBase::OnEnter();
    gm.isShort = false;
    targetTime = object().scene().time().realtimeSinceStartup + 1;
    screen::setText(tex_Time_, std::to_string(number));
    QSDKManager::OnUIShow(FullAdsType::DollarFull);
}

void Mask::update() {
    if (affectedByTimeScale) RunTime();
}

void Mask::RunTime() {
    const double now = object().scene().time().realtimeSinceStartup;
    if (now > targetTime && number > 0) {
        number -= 1;
        screen::setText(tex_Time_, std::to_string(number));
        // Counted from now, not from the old target, so one long frame takes off a single second.
        targetTime = now + 1;
    }
    if (number > 0) return;
    // Stops update from calling RunTime again, which would request the advert on each frame.
    affectedByTimeScale = false;
    engine::Log::info("关闭页面");
    // Only hidden: the screen stays open, and the game frozen, until the callback closes it.
    group_->setAlpha(0);
    engine::Ref<Mask> self(this);
    QSDKManager::OnAdClick(FullAdsType::DollarFull, [self] {
        if (self) self->closMaskUI();
    });
}

void Mask::closMaskUI() { SUIManager::Instance->CloseUI(EUITYPE::Mask); }

void Mask::OnExit() {
    SUIBase::OnExit();
    if (GameManager::Instance) GameManager::Instance->isShort = true;
    object().scene().time().timeScale = 1;
}

}  // namespace hexpop
