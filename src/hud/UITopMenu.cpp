/*
 * Drives the top bar: the level, the score, the progress bar with its three stars, and the
 * counters for coins, dollars and the gift card. The changeScore message sets the fill moving, and
 * once the fill arrives, flyStar sends off the stars that were reached and are not lit yet;
 * resetForLevel clears this for the next level. Counter texts are either written directly by
 * showCounters or counted up by routines that first wait for the flying icons. checkFunOpen
 * switches the cash elements on entry and again when its listener is called.
 */
#include "hud/UITopMenu.h"

#include "audio/PAudiosManager.h"
#include "game/GameManager.h"
#include "game/MyPool.h"
#include "game/ReadMapInfo.h"
#include "locale/Localization.h"
#include "locale/Money.h"
#include "locale/NumberText.h"
#include "platform/core/ChildPath.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "sdk/analytics/QebAb.h"
#include "sdk/facade/QSDKManager.h"
#include "ui/SUIManager.h"

namespace hexpop {

using engine::Object;

namespace {

// Fractions of the target score that changeScore computes, in the order of the stars.
constexpr float kStarThresholds[3] = {0.15f, 0.55f, 1.0f};
// The coin count waits for the icon's flight (0.2 + 0.3 + 0.8 s) and steps
// ten times, 0.01 s apart.
constexpr double kCountDelay = 1.3;
constexpr double kCountStep = 0.01;
constexpr int kCountSteps = 10;
// The child of the coin and dollar counters shown only with the cash economy.
constexpr int kCashOnlyChild = 3;

void setText(engine::Text* label, const std::string& s) {
    if (label) label->setText(s);
}

// Works with or without a placeholder in the translation: "Level {0}" and plain "Level" both give
// "Level 3" for level 3.
std::string levelText(int level) {
    std::string text = Localization::GetValue("top_level");
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(level));
    else text += " " + std::to_string(level);
    return text;
}

void listen(Object* object, void (UITopMenu::*handler)(), UITopMenu* bar) {
    if (!object) return;
    if (auto* button = object->getComponent<engine::Button>()) button->onClick.addListener([bar, handler] { (bar->*handler)(); });
}

void setInteractable(Object* object, bool on) {
    if (!object) return;
    if (auto* button = object->getComponent<engine::Button>()) button->interactable = on;
}

}  // namespace

std::string UITopMenu::scoreText(int s) {
    if (s < 1000) return std::to_string(s);
    std::string low = std::to_string(s % 1000);
    // The remainder loses its leading zeros when turned into text, so they are put back: 12045
    // splits into 12 and "45", which is padded to "045" and gives "12,045" instead of "12,45".
    return std::to_string(s / 1000) + "," + std::string(3 - low.size(), '0') + low;
}

void UITopMenu::awake() {
    receive("changeScore", [this](const std::any&) { changeScore(); });
    Object& root = object();
    content_ = engine::childAt(root, {1}, "content");
    fill_ = engine::componentAt<engine::Image>(root, {1, 1, 1}, "progress fill");
    stars_[0] = engine::componentAt<engine::Image>(root, {1, 1, 2}, "star 1");
    stars_[1] = engine::componentAt<engine::Image>(root, {1, 1, 3}, "star 2");
    stars_[2] = engine::componentAt<engine::Image>(root, {1, 1, 4}, "star 3");
    level_ = engine::componentAt<engine::Text>(root, {1, 2}, "level text");
    score_ = engine::componentAt<engine::Text>(root, {1, 4, 0}, "score text");
    flyingStars_[0] = engine::childAt(root, {1, 5, 0}, "flying star 1");
    flyingStars_[1] = engine::childAt(root, {1, 5, 1}, "flying star 2");
    flyingStars_[2] = engine::childAt(root, {1, 5, 2}, "flying star 3");
    flyLayer_ = engine::childAt(root, {4}, "fly layer");
    listen(engine::childAt(root, {2}, "pause button"), &UITopMenu::clickStop, this);
    listen(dollar.get(), &UITopMenu::clickDollar, this);
    listen(gold.get(), &UITopMenu::clickDollar, this);
    listen(Debris.get(), &UITopMenu::clickRedeemGifts, this);
}

void UITopMenu::OnEnter() {
    setText(score_, "0");
    if (GameManager::Instance) setText(level_, levelText(GameManager::Instance->LeveL));
    showCounters();
    SUIBase::OnEnter();
    checkFunOpen();
    QebAb::AddAbListener(QebAb::kFunGroup, AbAction(this, [this](bool) { checkFunOpen(); }));
}

void UITopMenu::OnExit() {
    QebAb::RemoveAbListener(QebAb::kFunGroup, AbAction(this, nullptr));
    SUIBase::OnExit();
}

void UITopMenu::onDestroy() {
    // The registered callback captures this bar, so it must not stay registered once the bar is
    // destroyed, even if OnExit did not run first.
    QebAb::RemoveAbListener(QebAb::kFunGroup, AbAction(this, nullptr));
}

void UITopMenu::showCounters() {
    const GameManager* gm = GameManager::Instance;
    if (!gm) return;
    setText(dollarNumber.get(), dollarText(gm->dollarNumber));
    setText(goldNumber.get(), std::to_string(gm->goldNumber));
    setText(currentDollarNumber.get(), dollarText(gm->currentDollarNumber));
    // Keeps the value on display as the starting point for countGiftCard, so it has to change
    // together with the text.
    giftShown_ = gm->amazonNumber;
    setText(giftCardNumber.get(), generalNumber(giftShown_, 7));
}

void UITopMenu::checkFunOpen() {
    const bool on = QSDKManager::IsFunOpen();
    // The dollar and coin counters stay visible without the cash economy and lose just child 3 and
    // their taps, while Debris is hidden as a whole. The childCount test allows for counters that
    // lack that child.
    for (Object* counter : {dollar.get(), gold.get()})
        if (counter && counter->childCount() > kCashOnlyChild) counter->child(kCashOnlyChild).setActive(on);
    setInteractable(dollar.get(), on);
    setInteractable(gold.get(), on);
    setInteractable(Debris.get(), on);
    if (Debris) Debris->setActive(on);
    for (const auto& o : funObj)
        if (o) o->setActive(on);
}

void UITopMenu::resetForLevel() {
    xxIndex = 0;
    if (fill_) fill_->setFillAmount(0);
    // Putting xxdi back also lets the stars fly again, because changeScore takes a star showing xx
    // as already lit.
    for (engine::Image* star : stars_)
        if (star) star->setSprite(xxdi);
    if (GameManager::Instance) setText(level_, levelText(GameManager::Instance->LeveL));
    setText(score_, "0");
    showCounters();
}

void UITopMenu::changeScore() {
    GameManager& gm = *GameManager::Instance;
    setText(score_, scoreText(gm.currentScore));
    const int built = gm.loadMap ? gm.loadMap->ballNumber : 0;
    // The target is 1.2 times the score of all the balls built. With 50 balls at 10 points it is
    // 600, so the stars come at 90, 330 and 600 points. With no map or no balls the progress is 0,
    // which avoids dividing by zero.
    const float f = built > 0 ? gm.currentScore / (built * gm.ballScore * 1.2f) : 0.f;
    if (!fill_) return;
    // The stars are checked when the half-second fill ends, against the f of this call. A single
    // large gain can pass several thresholds and send off several stars together.
    engine::doFillAmount(*fill_, f, 0.5f).setEase(engine::Ease::Linear).onComplete([this, f] {
        for (int k = 1; k <= 3; ++k) {
            engine::Image* star = stars_[k - 1];
            if (f >= kStarThresholds[k - 1] && star && star->sprite() != xx) flyStar(k);
        }
    });
}

void UITopMenu::flyStar(int k) {
    Object* flying = flyingStars_[k - 1];
    engine::Image* star = stars_[k - 1];
    if (!flying || !star) return;
    // changeScore calls this with k rising, so after a jump past several thresholds xxNumber ends
    // on the highest star. It is set at take-off, while xxIndex counts the stars that have landed.
    GameManager::Instance->xxNumber = k;
    star->setSprite(xx);  // marks it as lit at once, so it flies only once
    flying->setActive(true);
    engine::doMove(*flying, star->object().transform().position(), 0.5f)
        .setEase(engine::Ease::Linear)
        .onComplete([this, k] {
            Object* f = flyingStars_[k - 1];
            Object& t = stars_[k - 1]->object();
            if (Object* fx = GameManager::Instance->PlayTx(GameManager::XX_Ball, t.transform().position()))
                MyPool::GetInstance().Recycle(*fx);
            f->setActive(false);
            ++xxIndex;
        });
}

engine::Routine UITopMenu::countUp(double startNum, double num, double updateNum, engine::Ref<engine::Text> t,
                                   int digits) {
    co_await engine::wait(kCountDelay);
    // Writes eleven texts, k = 0 to 10: from 100 to 200 they read 100, 110 and so on. The last one
    // uses num itself, so rounding in the steps cannot leave a wrong total. The label is tested on
    // each round because it may disappear during a wait.
    for (int k = 0; k <= kCountSteps && t; ++k) {
        t->setText(generalNumber(k == kCountSteps ? num : startNum + k * updateNum / kCountSteps, digits));
        if (k < kCountSteps) co_await engine::wait(kCountStep);
    }
}

engine::Routine UITopMenu::ChangeNumber(double startNum, double num, double updateNum, engine::Ref<engine::Text> t) {
    return countUp(startNum, num, updateNum, std::move(t), 15);
}

void UITopMenu::countCoins(int from, int to) {
    // One operand is widened to double before the subtraction, so the difference cannot overflow
    // an int.
    startRoutine("ChangeNumber", ChangeNumber(from, to, static_cast<double>(to) - from, goldNumber));
}

void UITopMenu::countGiftCard() {
    const GameManager* gm = GameManager::Instance;
    if (!gm || !giftCardNumber) return;
    const double from = giftShown_, to = gm->amazonNumber;
    // Moves to the new total before the delayed count begins. If the total goes from 2 to 3 and
    // then to 5 during the wait, the second count starts from 3 and not from 2 again.
    giftShown_ = to;
    startRoutine("giftCount", countUp(from, to, to - from, giftCardNumber, 7));
}

engine::Routine UITopMenu::changeDollarNumber() {
    co_await engine::nextFrame();
    // The amount is read after the wait, so the label shows what the rest of the previous frame
    // left in it.
    if (const GameManager* gm = GameManager::Instance) setText(currentDollarNumber.get(), dollarText(gm->currentDollarNumber));
}

// Clears the label alone. The game manager keeps its amount, and showCounters would bring it back.
void UITopMenu::deletCurrentDollar() { setText(currentDollarNumber.get(), dollarText(0)); }

// For coins and level dollars this is the object of the number's text, whereas pulse scales the
// whole counter. A counter that is not set gives nullptr.
Object* UITopMenu::slotObject(TopBarSlot slot) const {
    switch (slot) {
        case TopBarSlot::Coins: return goldNumber ? &goldNumber->object() : nullptr;
        case TopBarSlot::LevelDollars: return currentDollarNumber ? &currentDollarNumber->object() : nullptr;
        case TopBarSlot::GiftCard: return Debris.get();
    }
    return nullptr;
}

void UITopMenu::pulseObject(Object* counter, engine::Image* flash) {
    if (counter) {
        // A pulse that starts while another runs starts from the rest size,
        // so overlapping arrivals never leave the counter enlarged.
        engine::killTweens(*counter);
        counter->transform().setLocalScale({1, 1, 1});
        engine::doScale(*counter, 1.2f, 0.1f).setEase(engine::Ease::Linear).setLoops(2, engine::LoopType::Yoyo);
    }
    if (flash) {
        engine::tweensOf(flash->object()).killAll(*flash);  // a fade belongs to its image
        flash->setAlpha(0);
        // Two yoyo loops take the alpha from 0 to 0.3 and back to 0 in 0.2 s, in step with the
        // scale going from 1 to 1.2 and back, so neither needs a reset at the end.
        engine::doFade(*flash, 0.3f, 0.1f).setEase(engine::Ease::Linear).setLoops(2, engine::LoopType::Yoyo);
    }
}

void UITopMenu::pulse(TopBarSlot slot) {
    switch (slot) {
        case TopBarSlot::Coins: pulseObject(gold.get(), goldSlider.get()); break;
        case TopBarSlot::LevelDollars: pulseObject(zhudi.get(), zhuSlider.get()); break;
        case TopBarSlot::GiftCard: pulseObject(Debris.get(), debrisSlider.get()); break;
    }
}

void UITopMenu::clickStop() {
    engine::Log::info("zanting");
    PAudiosManager::play(&PAudiosManager::key);
    SUIManager::Instance->OpenUI(EUITYPE::UISetting);
    // Shooting stops only when the settings screen is there to start it again.
    if (SUIManager::Instance->find(EUITYPE::UISetting) && GameManager::Instance) GameManager::Instance->isShort = false;
}

void UITopMenu::clickDollar() {
    PAudiosManager::play(&PAudiosManager::key);
    // Serves the dollar and the coin counter alike, and asks for the flag at the moment of the
    // tap, besides the interactable state that checkFunOpen set earlier.
    if (QSDKManager::IsFunOpen()) SUIManager::Instance->OpenUI(EUITYPE::CatOut);
}

void UITopMenu::clickRedeemGifts() {
    PAudiosManager::play(&PAudiosManager::key);
    SUIManager::Instance->OpenUI(EUITYPE::RedeemGifts);
}

}  // namespace hexpop
