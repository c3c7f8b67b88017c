/*
 * Opens a prize box over the win screen, draws three prizes, flies them to their displays and
 * offers one more draw. The opening tweens start drawPrizes and buttonTimer; drawPrizes fills the
 * slots through selectPro and then starts flight. Each slot's kind, amounts and icon sit in arrays
 * that share its index, which flight and targetFor read later. Gift-card points, pieces and props
 * are credited at the draw, but dollars and gold only as their icons land. again_ limits the
 * screen to one extra draw, and closing_ to one exit.
 */
#include "ui/OpenBox.h"

#include <algorithm>
#include <cstdio>

#include "audio/PAudiosManager.h"
#include "game/Exchange.h"
#include "game/GameManager.h"
#include "game/GoldAndDollarRandomUtil.h"
#include "hud/UITopMenu.h"
#include "platform/anim/ClipAnimator.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/TweenAwait.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "sdk/facade/QSDKManager.h"
#include "ui/LevelFlow.h"
#include "ui/SUIManager.h"
#include "ui/UIWin.h"

namespace hexpop {

using engine::Object;
using engine::Vec3;

namespace {
constexpr const char* kOpenClip = "animation1-11";
constexpr const char* kIdleClip = "animation1-daiji";
// Positions in my_Icon, so the list's order must match. For dice, gems and gifts the number is a
// base to which the id is added: gem 4 uses icon 25. The gap to the next base bounds the ids,
// which leaves 18 places for dice before the gems begin.
constexpr int kIconDollar = 0, kIconGold = 1, kIconGiftCard = 2, kIconDie = 3, kIconGem = 21, kIconGift = 45,
              kIconBomb = 57, kIconLaser = 58, kIconLightning = 59, kIconRainbow = 60;

// A weighted index draw: the index whose share of the sum the draw falls in.
int weightedIndex(const std::vector<int>& weights) {
    // Negative weights count as zero, and a table with no positive weight gives index 0. With
    // weights 30, 40, 10, 20 the sum is 100; a draw of 75 goes to 45, then 5, then -5, so index 2
    // is returned.
    int sum = 0;
    for (int w : weights) sum += std::max(w, 0);
    if (sum <= 0) return 0;
    int a = engine::Random::global().range(0, sum);
    for (size_t i = 0; i < weights.size(); ++i) {
        a -= std::max(weights[i], 0);
        if (a < 0) return static_cast<int>(i);
    }
    return 0;
}

std::string amountText(float amount) {
    char buffer[32];
    // Three decimals are printed, then trailing zeros and a bare point are cut: 0.05 gives "0.050"
    // and becomes "+0.05", while 200 gives "200.000" and becomes "+200". The point stops the
    // trimming before it reaches the zeros of the whole part.
    std::snprintf(buffer, sizeof buffer, "%.3f", amount);
    std::string s = buffer;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return "+" + s;
}

// Which other prize a box holds: 0 a die, 1 a gem, 2 a gift item, 3-6 three
// bombs, lasers, lightning or rainbow balls (three bombs without the reward generator).
int otherPrizeIndex() {
    GoldAndDollarRandomUtil* rewards = GameManager::Instance->my_Dollar;
    return rewards ? rewards->theBoxIndex() : 3;
}

// A die or gem id drawn uniformly from 0..count-1, never the one this installation cannot win.
int pieceId(int count, int excluded) {
    // Drawing again keeps the remaining ids equally likely. The count test prevents an endless
    // loop when the one possible id is the excluded one.
    int id = engine::Random::global().range(0, count);
    while (id == excluded && count > 1) id = engine::Random::global().range(0, count);
    return id;
}
}  // namespace

// The box's own tables, when the template gives none: amounts shrink as the
// balance nears its cap, as every reward table of the game does.
OpenBox::OpenBox() {
    // Weights by prize kind; the last one, 20, is the share of the other prizes that randowmOther
    // draws.
    const std::vector<int> kinds{30, 40, 10, 20};
    for (auto& w : weightBox) w = kinds;
    const float shrink[9] = {1.f, 0.8f, 0.5f, 0.3f, 0.2f, 0.1f, 0.05f, 0.02f, 0.01f};
    // One row for each dollar band. Band 2 shrinks by 0.5, so its amounts are 0.05, 0.1 and 0.25,
    // drawn with weights 60, 30 and 10.
    for (int b = 0; b < 9; ++b) {
        dollarNumber[b] = {0.1f * shrink[b], 0.2f * shrink[b], 0.5f * shrink[b]};
        weightDollar[b] = {60, 30, 10};
    }
    for (int b = 0; b < 7; ++b) {
        // Integer division: band 0 gives 50, 100 and 200, band 1 gives 11, 22 and 44, and band 6
        // gives 2, 4 and 8. The added 1 keeps the base above the bare quotient.
        const int base = b == 0 ? 50 : 10 / b + 1;
        goldNumber[b] = {base, base * 2, base * 4};
        weightGold[b] = {60, 30, 10};
    }
    for (int b = 0; b < 4; ++b) {
        const int base = b == 0 ? 5 : 1;
        amazon[b] = {base, base * 2, base * 4};
        weightAmazon[b] = {60, 30, 10};
    }
}

void OpenBox::resolve() {
    bg_ = need({0}, "dimming background");
    panel_ = need({1}, "main panel");
    skeleton_ = need<engine::ClipAnimator>({1, 0}, "animated box");
    closedBox_ = need({1, 1}, "closed box");
    // Slot i owns card 2 + i and flight group 5 + i of the panel, so slot 2 uses children 4 and 7.
    // In a group, child 0 is the single large icon and child 1 holds the five small ones.
    for (int i = 0; i < 3; ++i) {
        cards_[static_cast<size_t>(i)] = need({1, 2 + i}, "prize card");
        need({1, 2 + i, 1}, "prize card amount");
        flights_[static_cast<size_t>(i)] = need({1, 5 + i}, "flight group");
        Object* five = need({1, 5 + i, 1}, "five small icons");
        // OnEnter and restObj index five icons without testing, so a shorter group has to be
        // caught here.
        if (five && five->childCount() < 5) markContractBroken("five small icons in a flight group");
    }
    btnClos_ = need({1, 8}, "close button");
    btnAd_ = need({1, 9}, "again button");
    giveUp_ = need({1, 10}, "give-up button");
    dollarDisplay_ = need({2}, "dollar display");
    need({2, 0}, "dollar label");
    goldDisplay_ = need({3}, "gold display");
    need({3, 0}, "gold label");
    prizeTarget_ = need({4}, "prize target");
}

void OpenBox::OnEnter() {
    GameManager& gm = *GameManager::Instance;
    QSDKManager::Track513Commit("s_box", std::to_string(gm.LeveL));
    // The extra draws ever taken on this installation. While it is 0 the again button is free and
    // calls restObj directly; afterwards it goes through an advert.
    clickAdNumber = screen::prefs().getInt("clickAdNumber", 0);
    clickAdBtnNumber = 0;
    screen::setSprite(btnAd_, clickAdNumber <= 0 ? noAdIcon : adIcon);
    if (clickAdNumber <= 0) screen::onClick(btnAd_, [this] { restObj(); });
    else screen::onClick(btnAd_, [this] { clickAd(); });
    screen::onClick(btnClos_, [this] { clickAdClose(); });
    screen::onClick(giveUp_, [this] { clickAdClose(); });
    // Giving up stays blocked until flight has delivered the prizes.
    screen::setInteractable(giveUp_, false);
    screen::setAlpha(giveUp_, 0.35f);
    screen::breathe(btnAd_, 0.8f, 1);
    // The free button shows at once, but the advert one waits for buttonTimer.
    screen::show(btnAd_, clickAdNumber <= 0);
    screen::show(btnClos_, false);

    screen::setText(&dollarDisplay_->child(0), screen::dollarsText(gm.dollarNumber));
    screen::setText(&goldDisplay_->child(0), std::to_string(gm.goldNumber));
    // Read before the loop moves anything: all three cards are stacked at the first card's place,
    // and each one's own place is kept in restPoint_ for flight to deal it back.
    startPoint_ = cards_[0]->transform().localPosition();
    for (int i = 0; i < 3; ++i) {
        const size_t s = static_cast<size_t>(i);
        restPoint_[s] = cards_[s]->transform().localPosition();
        cards_[s]->transform().setLocalPosition(startPoint_);
        cards_[s]->transform().setLocalScale({0, 0, 1});
        Object& five = flights_[s]->child(1);
        // The small icons' places are recorded because the flight moves them away and restObj has
        // to put them back.
        for (int k = 0; k < 5; ++k) fiveFlyPoint_[s][static_cast<size_t>(k)] = five.child(k).transform().localPosition();
        screen::show(&five, false);
        screen::show(&flights_[s]->child(0), false);
    }
    QSDKManager::OnUIShow(RewardAdsType::OpenBox);
    QSDKManager::OnUIShow(RewardAdsType::DoubleDollar);

    // The win screen below: its stars dim and its next button waits while the box is open.
    if (Object* win = object().scene().find("SUIManager/UIRoot/MainRoot/UIWin")) {
        if (Object* stars = engine::findChildAt(*win, {1, 6}))
            for (int k = 3; k < stars->childCount(); ++k)
                if (stars->child(k).childCount() > 1) {
                    screen::show(&stars->child(k).child(0), false);
                    screen::show(&stars->child(k).child(1), false);
                }
        screen::show(engine::findChildAt(*win, {1, 5}), false);
        screen::show(engine::findChildAt(*win, {6}), false);
    }

    PAudiosManager::play(&PAudiosManager::open);
    screen::setAlpha(bg_, 0);
    screen::fade(bg_, 0.85f, 0.3f);
    panel_->transform().setLocalScale({0, 0, 1});
    // The tweens can end after the screen has gone, so their callbacks hold a checked reference
    // instead of this.
    engine::Ref<OpenBox> self(this);
    screen::scale(panel_, 1, 0.3f, engine::Ease::OutBounce).onComplete([self] {
        if (self) self->startRoutine("drawPrizes", self->drawPrizes());
    });
    // The still box stands in while the panel grows. When its own tween ends it is swapped for the
    // animated one, which opens and then goes over to the idle clip.
    skeleton_->object().setActive(false);
    closedBox_->setActive(true);
    closedBox_->transform().setLocalScale({0.6f, 0.6f, 1});
    engine::doLocalMove(*closedBox_, bg_->transform().localPosition() - Vec3{0, 34, 0}, 0.3f).setEase(engine::Ease::Linear);
    screen::scale(closedBox_, 1, 0.3f, engine::Ease::Linear).onComplete([self] {
        if (!self) return;
        self->closedBox_->setActive(false);
        self->skeleton_->object().setActive(true);
        self->skeleton_->play(0, kOpenClip, false);
        self->skeleton_->queue(0, kIdleClip, true);
        QSDKManager::Track513Commit("box_start");
        self->startRoutine("buttonTimer", self->buttonTimer());
    });
    SUIBase::OnEnter();
}

engine::Routine OpenBox::buttonTimer() {
    co_await engine::wait(6);
    // Read after the wait, not before: a free draw taken during those 6 seconds has raised the
    // count to 1, so the close button then appears. While the free draw is untaken, this routine
    // and flight both leave the exits blocked.
    if (clickAdNumber <= 0) co_return;
    screen::show(btnClos_, true);
    screen::setAlpha(btnClos_, 0);
    // No taps are accepted until the button has faded in fully.
    screen::setInteractable(btnClos_, false);
    co_await engine::finished(screen::fade(btnClos_, 1, 0.5f));
    screen::setInteractable(btnClos_, true);
    // Once the extra draw has been taken, only the close button comes back.
    if (!again_.taken()) {
        screen::show(btnAd_, true);
        screen::setAlpha(btnAd_, 0);
        screen::fade(btnAd_, 1, 0.5f);
    }
}

engine::Routine OpenBox::drawPrizes() {
    for (int i = 0; i < 3; ++i) screen::setText(&cards_[static_cast<size_t>(i)]->child(1), "");
    co_await engine::nextFrame();
    // The slots are drawn in turn, because gift-card points from one slot are already in the
    // balance when the next slot checks its caps.
    selectPro(0);
    selectPro(1);
    selectPro(2);
    PAudiosManager::play(&PAudiosManager::bxhq);
    // A routine of its own name, so that restObj can stop the flight separately from the draw.
    startRoutine("flight", flight());
}

std::vector<int> OpenBox::checkAmazonAndGold(std::vector<int> weights) const {
    const GameManager& gm = *GameManager::Instance;
    // A template's table may be shorter than the four kinds; missing weights become 0, so the
    // indexing below stays in range.
    weights.resize(4, 0);
    // A balance at its cap loses its weight, and its share passes to the kinds that are left. With
    // the default weights, capping all three leaves 20 of 20 for the other prizes.
    if (gm.amazonNumber >= 995) weights[GiftCard] = 0;
    if (gm.goldNumber > 2994999) weights[Gold] = 0;
    if (static_cast<double>(gm.dollarNumber) >= 299.98) weights[Dollars] = 0;
    return weights;
}

// The balance picks the band, and the band's weights pick the amount. A weight table longer than
// the amounts falls back to the last amount: index 2 with two amounts gives the second. An empty
// amount table gives 0.
float OpenBox::randowmDollar() const {
    const int b = GoldAndDollarRandomUtil::dollarBand(GameManager::Instance->dollarNumber);
    const auto& amounts = dollarNumber[b];
    const int i = weightedIndex(weightDollar[b]);
    return amounts.empty() ? 0.f : amounts[std::min(static_cast<size_t>(i), amounts.size() - 1)];
}

// Works as randowmDollar does, with the gold balance and the gold tables.
int OpenBox::randowmGold() const {
    const int b = GoldAndDollarRandomUtil::goldBand(GameManager::Instance->goldNumber);
    const auto& amounts = goldNumber[b];
    const int i = weightedIndex(weightGold[b]);
    return amounts.empty() ? 0 : amounts[std::min(static_cast<size_t>(i), amounts.size() - 1)];
}

// The same draw for gift-card points, in whole points that selectPro turns into a float.
int OpenBox::randowmAmazon() const {
    const int b = GoldAndDollarRandomUtil::amazonBand(GameManager::Instance->amazonNumber);
    const auto& amounts = amazon[b];
    const int i = weightedIndex(weightAmazon[b]);
    return amounts.empty() ? 0 : amounts[std::min(static_cast<size_t>(i), amounts.size() - 1)];
}

void OpenBox::showCard(int slot, int icon, const std::string& label) {
    const size_t s = static_cast<size_t>(slot);
    iconIndex[s] = icon;
    // An index outside my_Icon gives an empty sprite name instead of a read past the list.
    const std::string sprite =
        icon >= 0 && icon < static_cast<int>(my_Icon.size()) ? my_Icon[static_cast<size_t>(icon)] : std::string();
    screen::setSprite(&cards_[s]->child(0), sprite);
    // Both flight looks get the sprite, since flight chooses between the large icon and the five
    // small ones only later, by kind.
    screen::setSprite(&flights_[s]->child(0), sprite);
    Object& five = flights_[s]->child(1);
    for (int k = 0; k < five.childCount(); ++k) screen::setSprite(&five.child(k), sprite);
    screen::setText(&cards_[s]->child(1), label);
}

void OpenBox::selectPro(int slot) {
    GameManager& gm = *GameManager::Instance;
    const size_t s = static_cast<size_t>(slot);
    // The caps apply to the bracket's table for the rest of the screen.
    std::vector<int>& kinds = weightBox[GoldAndDollarRandomUtil::dollarBand(gm.dollarNumber)];
    kinds = checkAmazonAndGold(kinds);
    int kind = weightedIndex(kinds);
    bool fixedGiftCard = false;
    // At the level of openBox1 the first slot drawn is forced to a gift card worth 200 points,
    // whatever the weights gave. Setting amazonOpenNumber to 2 makes the following slots ordinary
    // draws again.
    if (gm.LeveL == gm.openBox1 && amazonOpenNumber <= 0) {
        kind = GiftCard;
        fixedGiftCard = true;
        amazonOpenNumber = 2;
    }
    selectCaseIndex[s] = kind;
    // Cleared on each draw, so an extra draw does not keep the amounts of the first one.
    sumDollar[s] = 0;
    sumGold[s] = 0;
    switch (kind) {
        case Dollars: {
            sumDollar[s] = randowmDollar();
            showCard(slot, kIconDollar, amountText(sumDollar[s]));
            QSDKManager::Track513Commit("box_stop", "0");
            break;
        }
        case Gold: {
            sumGold[s] = randowmGold();
            showCard(slot, kIconGold, "+" + std::to_string(sumGold[s]));
            QSDKManager::Track513Commit("box_stop", "4");
            break;
        }
        case GiftCard: {
            const float points = fixedGiftCard ? 200.f : static_cast<float>(randowmAmazon());
            // Credited here, at the draw; the later flight of the icons adds nothing for this
            // kind.
            gm.amazonNumber += points;
            showCard(slot, kIconGiftCard, amountText(points));
            QSDKManager::Track513Commit("box_stop", "1");
            break;
        }
        default: randowmOther(slot); break;
    }
}

// Turns the general kind into a concrete prize, credits it at once and overwrites the slot's kind:
// 3 for a die, gem or gift item, 4 to 7 for props. Without a ledger the card is still shown, and
// the events report a count of 0.
void OpenBox::randowmOther(int slot) {
    GameManager& gm = *GameManager::Instance;
    const size_t s = static_cast<size_t>(slot);
    Exchange* ledger = gm.exChange;
    const int index = otherPrizeIndex();
    switch (index) {
        case 0: {
            const int id = pieceId(Exchange::kDiceKinds, gm.shaizi);
            if (ledger) ledger->addShaizi(id);
            selectCaseIndex[s] = 3;
            showCard(slot, kIconDie + id, "+1");
            QSDKManager::Track513Commit("box_stop", "5");
            QSDKManager::Track513Commit("get_Valuables", std::to_string(ledger ? ledger->shaiziNumber() : 0));
            break;
        }
        case 1: {
            const int id = pieceId(Exchange::kGemKinds, gm.baoshi);
            if (ledger) ledger->addBaoshi(id);
            selectCaseIndex[s] = 3;
            showCard(slot, kIconGem + id, "+1");
            QSDKManager::Track513Commit("box_stop", "5");
            QSDKManager::Track513Commit("get_Valuables", std::to_string(ledger ? ledger->baoshiNumber() : 0));
            break;
        }
        case 2: {
            const int id = ledger ? weightedIndex(ledger->weightExChange) : 0;
            // The weight table may hold more entries than there are gifts, so the id is checked
            // before it indexes the counters.
            if (ledger && id < Exchange::kGifts) {
                ledger->currentObjNumber[static_cast<size_t>(id)] += 1;
                ledger->checkObjNumber();
            }
            selectCaseIndex[s] = 3;
            showCard(slot, kIconGift + id, "+1");
            QSDKManager::Track513Commit("box_stop", "2");
            const int count = ledger && id < Exchange::kGifts ? static_cast<int>(ledger->currentObjNumber[static_cast<size_t>(id)]) : 0;
            // The gift's number is reported from 1: id 0 goes out as "1".
            QSDKManager::Track513Commit("get_gift", std::to_string(count), std::to_string(id + 1));
            break;
        }
        default: {
            // Three of a prop: its stock, the slot's kind (4-7) and its icon.
            struct PropPrize { int GameManager::*stock; int icon; };
            static const PropPrize kProps[4] = {{&GameManager::boomNumber, kIconBomb}, {&GameManager::laserNumber, kIconLaser},
                                                {&GameManager::lightningNmber, kIconLightning},
                                                {&GameManager::caiqiuNumber, kIconRainbow}};
            // Indexes 3 to 6 become rows 0 to 3, and anything higher stays on the last row. Index
            // 5 gives row 2, lightning, and so kind 6.
            const int prop = std::clamp(index - 3, 0, 3);
            gm.*kProps[prop].stock += 3;
            selectCaseIndex[s] = 4 + prop;
            showCard(slot, kProps[prop].icon, "+3");
            QSDKManager::Track513Commit("box_stop", "3");
            break;
        }
    }
}

// The props bar's slot of a prop (0 bomb, 1 rainbow, 2 lightning, 3 laser), or nullptr.
Object* OpenBox::propSlot(int index) const {
    const GameManager& gm = *GameManager::Instance;
    return gm.menuUi ? engine::findChildAt(*gm.menuUi, {1, index}) : nullptr;
}

// Prop kinds and the props bar are ordered differently: laser is kind 5 but bar slot 3, and
// rainbow is kind 7 but slot 1. Pieces, gift items and gift cards go to the general target, as
// does a prop whose bar or slot is missing.
Object* OpenBox::targetFor(int slot) const {
    Object* target = nullptr;
    switch (selectCaseIndex[static_cast<size_t>(slot)]) {
        case Dollars: return dollarDisplay_;
        case Gold: return goldDisplay_;
        case 4: target = propSlot(0); break;
        case 5: target = propSlot(3); break;
        case 6: target = propSlot(2); break;
        case 7: target = propSlot(1); break;
        default: break;
    }
    return target ? target : prizeTarget_;
}

engine::Routine OpenBox::flight() {
    GameManager& gm = *GameManager::Instance;
    co_await engine::wait(1.3);
    for (int i = 0; i < 3; ++i) {
        const size_t s = static_cast<size_t>(i);
        // The draw has just changed the sprite, so the icon takes that picture's size before its
        // card grows.
        if (auto* icon = cards_[s]->child(0).getComponent<engine::Image>()) icon->setNativeSize();
        engine::doLocalMove(*cards_[s], restPoint_[s], 0.5f).setEase(engine::Ease::Linear);
        screen::scale(cards_[s], 1, 0.5f, engine::Ease::Linear);
        screen::show(&flights_[s]->child(1), false);
        // The cards are dealt one after another, each starting when the one before has arrived.
        co_await engine::wait(0.5);
    }
    co_await engine::wait(0.5);
    for (int i = 0; i < 3; ++i) {
        const size_t s = static_cast<size_t>(i);
        Object* target = targetFor(i);
        engine::Ref<Object> targetRef(target);
        const int kind = selectCaseIndex[s];
        // Pieces, gift items and props are already credited, so this flight of one large icon is
        // for show and changes no balance.
        if (kind > GiftCard) {
            Object& icon = flights_[s]->child(0);
            icon.setActive(true);
            engine::Ref<Object> iconRef(&icon);
            // Only the shared prize target pulses and flashes; a slot of the props bar is left as
            // it is.
            const bool general = target == prizeTarget_;
            engine::doMove(icon, target->transform().position(), 0.5f).setEase(engine::Ease::Linear).onComplete([iconRef, targetRef, general] {
                PAudiosManager::play(&PAudiosManager::card_dollar);
                if (iconRef) iconRef->setActive(false);
                if (!general || !targetRef) return;
                screen::pulseOnce(targetRef.get(), 1.2f, 0.1f);
                if (targetRef->childCount() > 0) screen::flash(&targetRef->child(0));
            });
            co_await engine::wait(0.6);
            continue;
        }
        Object& five = flights_[s]->child(1);
        five.setActive(true);
        const Vec3 to = target->transform().position() - Vec3{60, 50, 0};
        engine::Ref<OpenBox> self(this);
        for (int k = 0; k < 5; ++k) {
            engine::Ref<Object> icon(&five.child(k));
            icon->setActive(true);
            engine::doMove(*icon, to, 0.5f).setEase(engine::Ease::Linear).onComplete([self, icon, targetRef, kind, s] {
                PAudiosManager::play(&PAudiosManager::card_dollar);
                if (icon) icon->setActive(false);
                if (!self) return;
                GameManager& g = *GameManager::Instance;
                screen::pulseOnce(targetRef.get(), 1.2f, 0.1f);
                if (targetRef && targetRef->childCount() > 1) screen::flash(&targetRef->child(1));
                // Each of the five landings adds its own part, so the display counts up in steps:
                // 0.5 dollars arrive as five times 0.1. A gift card matches neither branch.
                if (kind == Dollars) {
                    g.dollarNumber += self->sumDollar[s] / 5;
                    screen::setText(&self->dollarDisplay_->child(0), screen::dollarsText(g.dollarNumber));
                } else if (kind == Gold) {
                    g.goldNumber += self->sumGold[s] / 5;
                    screen::setText(&self->goldDisplay_->child(0), std::to_string(g.goldNumber));
                }
            });
            co_await engine::wait(0.1);
        }
        // The last icon starts 0.4 seconds after the first and lands at 0.9, while this wait ends
        // at about 1.0. The balances sent below therefore include all five landings.
        co_await engine::wait(0.5);
        if (kind == Dollars)
            QSDKManager::Track513Commit("get_dollar", std::to_string(static_cast<int>(gm.dollarNumber)), std::to_string(gm.LeveL - 1));
        else if (kind == Gold)
            QSDKManager::Track513Commit("get_coin", std::to_string(gm.goldNumber), std::to_string(gm.LeveL));
        else
            QSDKManager::Track513Commit("get_amazon", std::to_string(static_cast<int>(gm.amazonNumber)), std::to_string(gm.LeveL));
        five.setActive(false);
        co_await engine::wait(0.6);
    }
    // After the prizes have landed, leaving is allowed only if an extra draw has been taken at
    // some time; otherwise the free again button is the way on.
    if (clickAdNumber <= 0) co_return;
    screen::setInteractable(giveUp_, true);
    screen::fade(giveUp_, 1, 0.3f);
    screen::show(btnClos_, true);
    screen::setInteractable(btnClos_, false);
    co_await engine::finished(screen::fade(btnClos_, 1, 0.5f));
    screen::setInteractable(btnClos_, true);
}

void OpenBox::clickAd() {
    // The reward may come after the screen has closed, and then it draws nothing.
    engine::Ref<OpenBox> self(this);
    QSDKManager::OnAdClick(RewardAdsType::OpenBox, [self] {
        if (self) self->restObj();
    });
}

void OpenBox::restObj() {
    // One extra opening per box, however often the button is pressed or the reward reported.
    if (closing_.taken() || !again_.take()) return;
    // Blocked again, because a new flight is about to start and will release it at its end.
    screen::setInteractable(giveUp_, false);
    screen::setAlpha(giveUp_, 0.35f);
    // The routines stop before anything is put back; a flight still running would go on moving the
    // cards and icons.
    stopRoutine("flight");
    stopRoutine("drawPrizes");
    for (int i = 0; i < 3; ++i) {
        const size_t s = static_cast<size_t>(i);
        // A move still in progress would overwrite the position set next, so the tweens are killed
        // first.
        engine::killTweens(*cards_[s]);
        cards_[s]->transform().setLocalPosition(startPoint_);
        cards_[s]->transform().setLocalScale({0, 0, 1});
        Object& five = flights_[s]->child(1);
        for (int k = 0; k < 5; ++k) {
            engine::killTweens(five.child(k));
            five.child(k).transform().setLocalPosition(fiveFlyPoint_[s][static_cast<size_t>(k)]);
            // A landing switches its icon off, so each is switched on again, while the group
            // around them stays hidden until the next flight.
            five.child(k).setActive(true);
        }
        five.setActive(false);
        engine::killTweens(flights_[s]->child(0));
        flights_[s]->child(0).transform().setLocalPosition({0, 0, 0});
    }
    skeleton_->play(0, kOpenClip, false);
    skeleton_->queue(0, kIdleClip, true);
    startRoutine("drawPrizes", drawPrizes());
    screen::show(btnAd_, false);
    // Stored at once, so later boxes show the advert look. The raised count also lets the new
    // flight, and a buttonTimer still waiting, bring up the close button.
    clickAdNumber += 1;
    screen::prefs().setInt("clickAdNumber", clickAdNumber);
    screen::prefs().save();
    clickAdBtnNumber += 1;
}

// True at the levels of the two set boxes and at level 15, provided rating is open. clickAdClose
// then skips the interstitial and closes directly.
bool OpenBox::checkOpenFiveStar() const {
    const GameManager& gm = *GameManager::Instance;
    return QSDKManager::IsRateOpen() && (gm.LeveL == gm.openBox1 || gm.LeveL == gm.openBox2 || gm.LeveL == 15);
}

void OpenBox::clickAdClose() {
    // Only looked at, not taken: clickClo takes it, and would refuse to close if it were already
    // used here.
    if (closing_.taken()) return;
    if (checkOpenFiveStar()) {
        engine::Log::info("屏蔽插屏");
        clickClo();
        return;
    }
    engine::Log::info("没有屏蔽插屏");
    engine::Ref<OpenBox> self(this);
    QSDKManager::OnAdClick(FullAdsType::BoxRewards, [self] {
        if (self) self->clickClo();
    });
}

void OpenBox::clickClo() {
    if (!closing_.take()) return;
    screen::keySound();
    GameManager& gm = *GameManager::Instance;
    if (auto* fill = gm.winJdt ? gm.winJdt->getComponent<engine::Image>() : nullptr) {
        fill->setFillAmount(0);
        // The bar refills from empty to the share of 20 wins: 7 wins give 0.35. Only below a full
        // bar do the two progress children switch and the effect play.
        const float to = static_cast<float>(gm.allXxNumber) / 20.f;
        engine::doFillAmount(*fill, to, 0.5f).setEase(engine::Ease::Linear);
        Object* progress = gm.winJdt->parent();
        if (to < 1 && progress && progress->childCount() > 2) {
            screen::show(&progress->child(1), false);
            screen::show(&progress->child(2), true);
            gm.PlayTx(GameManager::OPEN, panel_->transform().position());
        }
    }
    Object* win = object().scene().find("SUIManager/UIRoot/MainRoot/UIWin");
    // Found before the box closes and used after it. Without a win screen the level is started
    // directly, so the player still moves on.
    UIWin* winScreen = win ? win->getComponent<UIWin>() : nullptr;
    SUIManager::Instance->CloseUI(EUITYPE::OpenBox);
    if (winScreen) winScreen->clickNextLeveL();
    else startCurrentLevel();
}

void OpenBox::OnExit() {
    if (Object* win = object().scene().find("SUIManager/UIRoot/MainRoot/UIWin")) {
        // Shows again the star parts that OnEnter hid; the path and the start at child 3 must
        // match the ones there.
        if (Object* stars = engine::findChildAt(*win, {1, 6}))
            for (int k = 3; k < stars->childCount(); ++k)
                if (stars->child(k).childCount() > 1) {
                    screen::show(&stars->child(k).child(0), true);
                    screen::show(&stars->child(k).child(1), true);
                }
        screen::show(engine::findChildAt(*win, {1, 5}), true);
    }
    screen::fade(bg_, 0, 0.5f);
    screen::scale(panel_, {0, 0, 1}, 0.5f, engine::Ease::Linear);
    // Gold landing in the box updates only the box's own display, so the level's top bar catches
    // up here, if there is one.
    if (UITopMenu* top = topBar(); top && top->goldNumber) top->goldNumber->setText(std::to_string(GameManager::Instance->goldNumber));
    SUIBase::OnExit();
}

}  // namespace hexpop
