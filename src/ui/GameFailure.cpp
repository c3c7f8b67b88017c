/*
 * Shows the lost level and leads on to a retry or to the home screen. Each button first claims
 * left_, then asks for its advert, whose callback restarts the level or goes home. OnEnter grows
 * the panel from nothing and OnExit shrinks it again.
 */
#include "ui/GameFailure.h"

#include <string>

#include "audio/PAudiosManager.h"
#include "game/GameManager.h"
#include "platform/core/Object.h"
#include "sdk/facade/QSDKManager.h"
#include "ui/LevelFlow.h"
#include "ui/SUIManager.h"

namespace hexpop {

void GameFailure::resolve() {
    bg_ = need({0}, "dimming background");
    panel_ = need({1}, "panel");
    levelLabel_ = need({1, 0}, "level label");
    retryBtn_ = need({1, 1}, "retry button");
    homeBtn_ = need({1, 2}, "home button");
}

void GameFailure::OnEnter() {
    GameManager& gm = *GameManager::Instance;
    screen::onClick(retryBtn_, [this] { clickAgain(); });
    screen::onClick(homeBtn_, [this] { clickHome(); });
    QSDKManager::OnUIShow(FullAdsType::LoseHome);
    QSDKManager::OnUIShow(FullAdsType::LoseAgain);
    PAudiosManager::play(&PAudiosManager::defeat);
    gm.isShort = false;
    screen::setAlpha(bg_, 0);
    screen::fade(bg_, 1, 0.2f);
    panel_->transform().setLocalScale({0, 0, 1});
    screen::scale(panel_, 1, 0.2f, engine::Ease::OutBack);
    screen::setText(levelLabel_, std::to_string(gm.LeveL));
    SUIBase::OnEnter();
}

void GameFailure::clickAgain() {
    // Claimed before the advert, not after it, so that while it runs neither a second tap nor the
    // home button can start another way out.
    if (!left_.take()) return;
    engine::Ref<GameFailure> self(this);
    QSDKManager::OnAdClick(FullAdsType::LoseAgain, [self] {
        if (self) self->tryAgain();
    });
}

void GameFailure::tryAgain() {
    // The clean-up comes before the start, so the level doesn't begin on what the lost game left
    // behind.
    retryCleanUp();
    startCurrentLevel();
    SUIManager::Instance->CloseUI(EUITYPE::GameFailure);
}

// This way does not touch left_, so it works even after a button has claimed it.
void GameFailure::clo() {
    screen::keySound();
    startCurrentLevel();
    SUIManager::Instance->CloseUI(EUITYPE::GameFailure);
}

void GameFailure::clickHome() {
    if (!left_.take()) return;
    engine::Ref<GameFailure> self(this);
    QSDKManager::OnAdClick(FullAdsType::LoseHome, [self] {
        if (self) self->adHome();
    });
}

void GameFailure::adHome() { goHome(EUITYPE::GameFailure); }

void GameFailure::OnExit() {
    screen::fade(bg_, 0, 0.2f);
    screen::scale(panel_, {0, 0, 1}, 0.2f, engine::Ease::Linear);
    SUIBase::OnExit();
}

}  // namespace hexpop
