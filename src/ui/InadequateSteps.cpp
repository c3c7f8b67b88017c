/*
 * Runs the continue offer from its opening to one answer. OnEnter reads the stored count of
 * advert-button continues and wires that button either straight to the payout or to an advert
 * whose reward calls the payout. Both ways of paying and the refusal must take answered_ first, so
 * a late reward cannot pay after a gold purchase or a refusal. A paid answer adds moves and leaves
 * through playOn, while a refusal opens the failure screen and then closes this one.
 */
#include "ui/InadequateSteps.h"

#include "game/GameManager.h"
#include "game/ReadMapInfo.h"
#include "platform/core/Object.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "sdk/facade/QSDKManager.h"
#include "ui/LevelFlow.h"
#include "ui/SUIManager.h"

namespace hexpop {

using engine::Object;

namespace {
// With no map or no moves label, the count still changes and only the display is skipped.
void showMovesLeft(const GameManager& gm) {
    if (gm.loadMap && gm.loadMap->textMoveNumber)
        if (auto* label = gm.loadMap->textMoveNumber->getComponent<engine::Text>()) label->setText(std::to_string(gm.moveNum));
}
}  // namespace

void InadequateSteps::resolve() {
    bg_ = need({0}, "dimming background");
    panel_ = need({1}, "panel");
    need({1, 0}, "message");
    goldBtn_ = need({1, 1}, "gold button");
    adBadge_ = need({1, 2}, "advert badge");
    adBtn_ = need({1, 3}, "advert button");
    need({1, 3, 0}, "advert button label");
    closeBtn_ = need({1, 4}, "close button");
}

void InadequateSteps::OnEnter() {
    GameManager& gm = *GameManager::Instance;
    clickAddNumber = engine::PlayerPrefs::instance().getInt("clickAddNumber", 0);
    // At a count of 0 the button pays at once through clickAdd2, with no advert. From 1 on it goes
    // through showAd.
    if (clickAddNumber <= 0) {
        screen::setSprite(adBtn_, noAdIcon);
        adBtn_->child(0).transform().setLocalPosition({0, 0, 0});
        screen::onClick(adBtn_, [this] { clickAdd2(); });
        screen::show(adBadge_, false);
    } else {
        screen::setSprite(adBtn_, adIcon);
        screen::onClick(adBtn_, [this] { showAd(); });
        QSDKManager::OnUIShow(RewardAdsType::AddMove);
    }
    // Coins the player does not have cannot pay for the moves.
    screen::onClick(goldBtn_, [this] { clickAdd(); });
    // The alpha is only the look of a price out of reach; clickAdd checks the gold again itself.
    screen::setInteractable(goldBtn_, gm.gold >= kPrice);
    if (gm.gold < kPrice) screen::setAlpha(goldBtn_, 0.5f);
    screen::onClick(closeBtn_, [this] { clickClo(); });

    QSDKManager::Track513Commit("g_steps", std::to_string(gm.LeveL));
    gm.isShort = false;
    screen::setAlpha(bg_, 0);
    screen::fade(bg_, 1, 0.2f);
    // The panel starts at zero width and height so that the OutBack scale can pop it open.
    panel_->transform().setLocalScale({0, 0, 1});
    screen::scale(panel_, 1, 0.2f, engine::Ease::OutBack);
    screen::show(&panel_->child(0), true);
    SUIBase::OnEnter();
}

void InadequateSteps::addMoves() {
    GameManager& gm = *GameManager::Instance;
    gm.moveNum += kExtraMoves;
    showMovesLeft(gm);
    // Gold, free and advert continues each use up one resurrection, because they share this
    // method.
    gm.resurrectionNumber -= 1;
}

void InadequateSteps::showAd() {
    // The answer is not taken here, so while no reward has come the gold and close buttons still
    // work.
    engine::Ref<InadequateSteps> self(this);
    // The reward may be reported late, after the screen has gone: then it pays nothing.
    QSDKManager::OnAdClick(RewardAdsType::AddMove, [self] {
        if (self) self->clickAdd2();
    });
}

void InadequateSteps::clickAdd2() {
    if (!answered_.take()) return;
    GameManager& gm = *GameManager::Instance;
    QSDKManager::Track513Commit("c_steps_click", "1");
    clickAddNumber += 1;
    auto& prefs = engine::PlayerPrefs::instance();
    // Saved at once, so the free continue is not offered again after a restart.
    prefs.setInt("clickAddNumber", clickAddNumber);
    prefs.save();
    gm.isAd = false;
    screen::keySound();
    addMoves();
    playOn();
}

void InadequateSteps::clickAdd() {
    GameManager& gm = *GameManager::Instance;
    // The order of the test matters: a tap with too little gold must not use up the single answer.
    if (gm.gold < kPrice || !answered_.take()) return;
    QSDKManager::Track513Commit("c_steps_click");
    screen::keySound();
    addMoves();
    gm.gold -= kPrice;
    playOn();
}

// The screen fades out before it closes and gives the turn back, so the
// second tap of a quick double tap on its button lands on the screen, not
// on the board, where it would fire a ball.
void InadequateSteps::playOn() {
    screen::fade(bg_, 0, 0.2f).onComplete([self = engine::Ref<InadequateSteps>(this)] {
        if (!self) return;
        GameManager::Instance->isShort = true;
        SUIManager::Instance->CloseUI(EUITYPE::InadequateSteps);
    });
}

void InadequateSteps::clickClo() {
    if (!answered_.take()) return;
    QSDKManager::Track513Commit("c_steps_click", "0");
    screen::keySound();
    // openFailure may start the level again directly when the failure screen cannot be built.
    openFailure();
    SUIManager::Instance->CloseUI(EUITYPE::InadequateSteps);
}

void InadequateSteps::OnExit() {
    screen::fade(bg_, 0, 0.2f);
    screen::scale(panel_, {0, 0, 1}, 0.2f, engine::Ease::Linear);
    screen::show(&panel_->child(0), true);
    screen::show(&panel_->child(1), true);
    SUIBase::OnExit();
}

}  // namespace hexpop
