/*
 * Pays out a won level's dollars, plain or multiplied by a reel spin, and starts the next level on
 * exit. OnEnter stores the amount as pending, picks the reel's weights and sets up the buttons.
 * The two ways to pay, startRaw and nextGame, both claim paid_, so only the first of them goes
 * through. A spin runs from startRaw through spin and multipliedCount to iconFlight, while the
 * plain way goes from nextGame to iconFlight; balanceCount then closes the screen. Both ways share
 * gm.currentDollarNumber, which a spin overwrites with the multiplied amount.
 */
#include "ui/DollarDouble.h"

#include <string>

#include "audio/PAudiosManager.h"
#include "game/GameManager.h"
#include "game/GoldAndDollarRandomUtil.h"
#include "game/MyPool.h"
#include "hud/UITopMenu.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/TweenAwait.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "sdk/facade/QSDKManager.h"
#include "ui/LevelFlow.h"
#include "ui/SUIManager.h"

namespace hexpop {

using engine::Object;
using engine::Vec3;

namespace {

// The balance is reported in whole dollars, so 12.75 is sent as 12. LeveL has already moved on to
// the next level here, hence the minus 1 to name the one just won.
void reportDollars(const GameManager& gm) {
    QSDKManager::Track513Commit("get_dollar", std::to_string(static_cast<int>(gm.dollarNumber)), std::to_string(gm.LeveL - 1));
}

// The won level's dollars wait in the store while the screen is up, so that
// a game ended on this screen pays them in at its next start (the level is
// already counted as won by then); they are forgotten once paid.
void keepPendingPayout(float dollars) {
    screen::prefs().setFloat(GameManager::kPendingDollarsKey, dollars);
}
}  // namespace

void DollarDouble::resolve() {
    bg_ = need({0}, "dimming background");
    panel_ = need({1}, "main panel");
    need({1, 0, 0}, "header banner");
    gdt_ = need({1, 1}, "reel group");
    rawImage_ = need<engine::RawImage>({1, 1, 0}, "reel");
    multipleDollar_ = need({1, 2}, "multiplied amount");
    dollarText_ = need({1, 3}, "level dollars");
    freeBtn_ = need({1, 4}, "free spin button");
    multipleBtn_ = need({1, 5}, "advert spin button");
    fanbeiBtn_ = need({1, 6}, "doubling button");
    nextBtn_ = need({1, 7}, "next button");
    balance_ = need({2}, "balance display");
    balanceLabel_ = need({2, 0}, "balance label");
    paidBadge_ = need({2, 1}, "paid badge");
    icons_ = need({2, 2}, "flying icons");
    dollarSlider_ = need({3}, "balance flash");
}

void DollarDouble::OnEnter() {
    GameManager& gm = *GameManager::Instance;
    screen::onClick(freeBtn_, [this] { startRaw(); });
    screen::onClick(multipleBtn_, [this] { clickAD(); });
    screen::onClick(nextBtn_, [this] { clickNext(); });
    QSDKManager::Track513Commit("s_dollarup", std::to_string(gm.LeveL));
    // The count has to be read before checkFunOpen runs, since that chooses between the free and
    // the advert button by it.
    clickMultipleBtnNumber = screen::prefs().getInt("clickMultipleBtnNumber", 0);
    checkFunOpen();
    // The buttons are set up again when the remote values (the audit mode among them) arrive.
    QSDKManager::AddAbListener(AbAction(this, [this](bool) { checkFunOpen(); }));
    pulseButtons();
    QSDKManager::Track513Commit("s_doubled", std::to_string(gm.LeveL));
    keepPendingPayout(gm.currentDollarNumber);
    screen::setText(balanceLabel_, screen::dollarsText(gm.dollarNumber));
    screen::setText(dollarText_, screen::dollarsText(gm.currentDollarNumber));
    screen::setText(multipleDollar_, screen::dollarsText(gm.currentDollarNumber));
    caseMultiple();
    // The top bar's stars and score start again for the next level.
    if (UITopMenu* top = topBar()) top->resetForLevel();
    screen::setAlpha(bg_, 0);
    screen::fade(bg_, 0.85f, 0.3f);
    SUIBase::OnEnter();
    for (int k = 0; k < gm.object().childCount(); ++k) {
        Object& child = gm.object().child(k);
        if (child.name == GameManager::LIHUA && child.activeSelf()) MyPool::GetInstance().RecycleObj(child);
    }
}

void DollarDouble::checkFunOpen() {
    screen::show(gdt_, true);
    screen::show(fanbeiBtn_, false);
    // Before the first spin ever, only the free button is offered and the next button is not
    // brought in. From the second spin on, the advert button and the delayed next button stand
    // side by side.
    if (clickMultipleBtnNumber <= 0) {
        screen::show(freeBtn_, true);
        screen::show(multipleBtn_, false);
        return;
    }
    screen::show(freeBtn_, false);
    screen::show(multipleBtn_, true);
    screen::setSprite(multipleBtn_, adIcon);
    bringInNextButton();
    QSDKManager::OnUIShow(RewardAdsType::DoubleDollar);
    QSDKManager::OnUIShow(FullAdsType::getDollar);
}

// The plain payout becomes possible 1.5 s after the buttons are set up.
void DollarDouble::bringInNextButton() {
    screen::show(nextBtn_, true);
    screen::setInteractable(nextBtn_, false);
    // The fades can outlast the screen, so the callbacks hold a Ref and test it instead of using
    // the bare pointer.
    engine::Ref<Object> next(nextBtn_);
    screen::fade(nextBtn_, 0, 1).onComplete([next] {
        if (!next) return;
        screen::fade(next.get(), 1, 0.5f).onComplete([next] {
            if (next) screen::setInteractable(next.get(), true);
        });
    });
}

void DollarDouble::pulseButtons() {
    for (Object* button : {fanbeiBtn_, freeBtn_, multipleBtn_}) screen::breathe(button, 0.8f, 1);
}

// The table follows the balance as it stands on entry, before this level's dollars are added. Band
// 0 gives index 0 a weight of 10, band 8 gives it all 100, so there the reel can draw only the
// plain amount. The band must lie between 0 and 8, as it indexes the array directly.
void DollarDouble::caseMultiple() {
    const std::vector<int>* tables[9] = {&dollar0, &dollar1, &dollar2, &dollar3, &dollar4,
                                         &dollar5, &dollar6, &dollar7, &dollar8};
    curArray = *tables[GoldAndDollarRandomUtil::dollarBand(GameManager::Instance->dollarNumber)];
}

int DollarDouble::drawIndex() const {
    int sum = 0;
    for (int w : curArray) sum += w;
    // A table with nothing to draw from gives the plain amount instead of spinning for ever.
    if (sum <= 0) return 0;
    // Walks the running sum until it passes the draw. With dollar1 a draw of 45 passes 20 and 40
    // and stops at 60, which is index 2, or 1.2 times. A weight of 0 leaves the sum unchanged and
    // so is never chosen. A draw at or above the total matches nothing and is drawn again, which
    // keeps the odds in proportion to the weights.
    for (;;) {
        const int a = engine::Random::global().range(0, 101);
        int running = 0;
        for (size_t i = 0; i < curArray.size(); ++i) {
            running += curArray[i];
            if (a < running) return static_cast<int>(i);
        }
    }
}

int DollarDouble::fixedIndex(int drawn) const {
    const GameManager& gm = *GameManager::Instance;
    int index = drawn;
    // LeveL 2 means that level 1 was just won: its reel stops at index 7, 4 times the amount,
    // whatever was drawn.
    if (gm.LeveL == 2) index = 7;
    // With numerical set, the screens at LeveL 2 to 5 give 5, 3, 4 and 2.5 times the amount; this
    // comes second so that it overrides the 7 above. Later levels keep the draw.
    if (gm.numerical) {
        switch (gm.LeveL) {
            case 2: index = 8; break;
            case 3: index = 6; break;
            case 4: index = 7; break;
            case 5: index = 5; break;
            default: break;
        }
    }
    return index;
}

void DollarDouble::clickAD() {
    // The advert may end after this screen has gone, so its callback goes through a Ref. The
    // payout is not claimed until startRaw, which leaves both buttons usable if no advert is
    // shown.
    engine::Ref<DollarDouble> self(this);
    QSDKManager::OnAdClick(
        RewardAdsType::DoubleDollar,
        [self] {
            if (self) self->startRaw();
        },
        [] { engine::Log::info("AD>>>>>>>>no show"); });
}

void DollarDouble::startRaw() {
    // Claims the payout before anything else, so a second tap, or a next tap whose advert ends
    // later, can't pay again.
    if (!paid_.take()) return;
    PAudiosManager::play(&PAudiosManager::Bg_fb);
    // Counted and saved before the reel turns, so a game ended in mid-spin has still used up its
    // free spin.
    clickMultipleBtnNumber += 1;
    screen::prefs().setInt("clickMultipleBtnNumber", clickMultipleBtnNumber);
    screen::prefs().save();
    startRoutine("spin", spin());
}

engine::Routine DollarDouble::spin() {
    GameManager& gm = *GameManager::Instance;
    for (Object* button : {nextBtn_, multipleBtn_, freeBtn_}) screen::show(button, false);
    screen::setInteractable(nextBtn_, false);
    screen::setInteractable(multipleBtn_, false);
    // The result is settled before the reel moves; the same index picks both the stopping place in
    // point and the factor in kMultipliers, so the two tables must stay in step.
    const int index = fixedIndex(drawIndex());
    roundRawImage(point[static_cast<size_t>(index)]);
    // Half a second more than the spin itself, so the amount starts counting only after the reel
    // has stood still for a moment.
    co_await engine::wait(roundTime + 0.5);
    const float old = gm.currentDollarNumber;
    gm.currentDollarNumber = old * kMultipliers[index];
    co_await multipliedCount(old, gm.currentDollarNumber, gm.currentDollarNumber);
}

void DollarDouble::roundRawImage(float target) {
    const engine::Vec2 from = rawImage_->uvRect().min;
    // Whole numbers in the texture offset are full turns, and the fraction decides where the reel
    // stops. From 0 with 3 turns and a target of 0.6 it runs to 3.6. The target is added to the
    // present offset, so it matches the point table only when the reel starts from a whole number.
    const engine::Vec2 to{from.x + static_cast<float>(round) + target, 0};
    engine::Ref<engine::RawImage> reel(rawImage_);
    engine::TweenHandle spinning = engine::doFloat(*rawImage_, 0, 1, roundTime, [reel, from, to](float t) {
        if (reel) {
            engine::UiRect uv = reel->uvRect();
            uv.min = from + (to - from) * t;
            reel->setUvRect(uv);
        }
    });
    if (animationCurve.empty()) spinning.setEase(engine::Ease::OutCubic);
    else spinning.setCurve(animationCurve);
    spinning.onComplete([] { PAudiosManager::play(&PAudiosManager::Bg_fbStop); });
}

engine::Routine DollarDouble::multipliedCount(float start, float target, float step) {
    GameManager& gm = *GameManager::Instance;
    // Each step is a tenth of the multiplied amount. For 2 dollars tripled to 6 the label shows 2,
    // 2.6 and so on up to 5.6; the next value, 6.2, is past the target, so the exact amount is
    // written after the loop.
    for (float shown = start; shown <= target; shown += step / 10) {
        co_await engine::wait(0.06);
        screen::setText(multipleDollar_, screen::dollarsText(shown));
        PAudiosManager::play(&PAudiosManager::card_dollar);
    }
    screen::setText(multipleDollar_, screen::dollarsText(gm.currentDollarNumber));
    co_await engine::wait(0.2);
    // The balance is raised at once, while the label catches up only after the icons have flown,
    // so the old figure is kept for that count.
    const float before = gm.dollarNumber;
    gm.dollarNumber += gm.currentDollarNumber;
    keepPendingPayout(0);
    reportDollars(gm);
    screen::scale(panel_, 0, 0.5f, engine::Ease::InBack);
    PAudiosManager::play(&PAudiosManager::penqian);
    co_await engine::wait(0.5);
    // Shown once the panel has gone: as it shrinks it first swells over the
    // badge's place and its title would stand across the badge.
    screen::show(paidBadge_, true);
    screen::show(icons_, true);
    icons_->transform().setLocalScale({0, 0, 1});
    co_await engine::finished(screen::scale(icons_, 1, 1.5f, engine::Ease::Linear));
    co_await iconFlight(before, gm.currentDollarNumber);
}

void DollarDouble::clickNext() {
    engine::Ref<DollarDouble> self(this);
    // Both outcomes lead to nextGame, so a missing advert doesn't hold the player here; should
    // both callbacks run, the claim on paid_ lets only the first one pay.
    QSDKManager::OnAdClick(
        FullAdsType::getDollar,
        [self] {
            if (self) self->nextGame();
        },
        [self] {
            engine::Log::info("failureNextGame");
            if (self) self->nextGame();
        });
}

void DollarDouble::nextGame() {
    if (!paid_.take()) return;
    GameManager& gm = *GameManager::Instance;
    gm.desBallObj.clear();
    for (Object* button : {nextBtn_, multipleBtn_}) {
        screen::show(button, false);
        screen::setInteractable(button, false);
    }
    const float before = gm.dollarNumber;
    gm.dollarNumber += gm.currentDollarNumber;
    // The pending amount is cleared only once the balance holds it; otherwise the next start would
    // pay it a second time.
    keepPendingPayout(0);
    reportDollars(gm);
    screen::scale(panel_, 0, 0.5f, engine::Ease::InBack);
    screen::show(icons_, true);
    icons_->transform().setLocalScale({0, 0, 1});
    engine::Ref<DollarDouble> self(this);
    // The amount is copied now because the icons start later, from a callback, and the count must
    // show what was paid here.
    const float paid = gm.currentDollarNumber;
    screen::scale(icons_, 1, 0.8f, engine::Ease::Linear).onComplete([self, before, paid] {
        if (self) self->startRoutine("iconFlight", self->iconFlight(before, paid));
    });
}

engine::Routine DollarDouble::iconFlight(float balanceBefore, float paid) {
    if (UITopMenu* top = topBar()) {
        // The top bar gets the new total straight away; only this screen's own label counts up.
        if (top->dollarNumber) top->dollarNumber->setText(screen::dollarsText(GameManager::Instance->dollarNumber));
        top->deletCurrentDollar();
    }
    const Vec3 target = balance_->transform().position() - Vec3{30, 80, 0};
    engine::Ref<Object> balance(balance_), flash(dollarSlider_);
    // The moves are not awaited, so the icons leave 0.1 s apart and are in the air together. Each
    // one hides on landing and makes the balance pulse and flash.
    for (int k = 0; k < icons_->childCount(); ++k) {
        engine::Ref<Object> icon(&icons_->child(k));
        engine::doMove(*icon, target, 0.8f).setEase(engine::Ease::InBack).onComplete([icon, balance, flash] {
            if (icon) icon->setActive(false);
            screen::pulseOnce(balance.get(), 1.2f, 0.1f);
            screen::flash(flash.get());
        });
        co_await engine::wait(0.1);
    }
    co_await balanceCount(balanceBefore, balanceBefore + paid, paid);
}

engine::Routine DollarDouble::balanceCount(float start, float target, float step) {
    GameManager& gm = *GameManager::Instance;
    co_await engine::wait(0.2);
    float shown = start;
    // At most nine steps, so the count ends even when the amount is 0. From 10 with 2 paid the
    // label goes from 10 to 11.6 in steps of 0.2, and the line after the loop sets the true
    // balance.
    for (int steps = 0; steps < 9 && shown <= target; ++steps) {
        co_await engine::wait(0.06);
        screen::setText(balanceLabel_, screen::dollarsText(shown));
        PAudiosManager::play(&PAudiosManager::card_dollar);
        shown += step / 10;
    }
    screen::setText(balanceLabel_, screen::dollarsText(gm.dollarNumber));
    co_await engine::wait(0.5);
    gm.currentDollarNumber = 0;
    emptyBoardSnapshot();
    SUIManager::Instance->CloseUI(EUITYPE::DollarDouble);
}

void DollarDouble::onDestroy() {
    // The listener added in OnEnter captures a bare this and must not outlive the screen. It is
    // removed here as well as in OnExit, for a screen destroyed without being exited.
    QSDKManager::RemoveAbListener(AbAction(this, nullptr));
    SUIBase::onDestroy();
}

void DollarDouble::OnExit() {
    GameManager& gm = *GameManager::Instance;
    // Leaving before the payout ended still leaves the level's dollars in the balance.
    if (paid_.take()) gm.dollarNumber += gm.currentDollarNumber;
    keepPendingPayout(0);
    gm.currentDollarNumber = 0;
    startCurrentLevel();
    SUIBase::OnExit();
    QSDKManager::RemoveAbListener(AbAction(this, nullptr));
}

}  // namespace hexpop
