// What the player sees and gets when balls burst or fall: pooled effects by
// ball name, floating score texts, the praise popup and pickup payouts, whose
// icons fly to the top bar.
#include <algorithm>
#include <cmath>

#include "audio/PAudiosManager.h"
#include "game/GameManager.h"
#include "game/GoldAndDollarRandomUtil.h"
#include "game/MyPool.h"
#include "hud/UITopMenu.h"
#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/TweenAwait.h"
#include "platform/ui/Image.h"
#include "sdk/facade/QSDKManager.h"
#include "ui/SUIManager.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/storage/Template.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace hexpop {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

namespace {

enum class Placement {
    UnderGameManager,  // at the point, as a child of the game state's object
    Firework,          // a child of the game state's object; the scene's firework object moves to the point
    TopBarFlyLayer,    // at the point, in the top bar
    ParentUnchanged,   // at the point
};

struct EffectEntry {
    const char* requested;
    const char* effect;
    Placement placement;
};

// Ball and effect names and the pooled effect each one plays. Names not
// listed (sha, tie, laser, ...) play nothing.
constexpr EffectEntry kEffects[] = {
    {GameManager::RED_Ball, "redBall", Placement::UnderGameManager},
    {GameManager::YELLOW_Ball, "yellowBall", Placement::UnderGameManager},
    {GameManager::GREEN_Ball, "greenBall", Placement::UnderGameManager},
    {GameManager::BULL_Ball, "blueBall", Placement::UnderGameManager},
    {GameManager::ZI_Ball, "ziBall", Placement::UnderGameManager},
    {GameManager::BOOM_Ball, "boom", Placement::UnderGameManager},
    {GameManager::Boomring, "boom", Placement::UnderGameManager},
    {GameManager::CAIQIU_Ball, "colorring", Placement::UnderGameManager},
    {GameManager::LIGHT_Ball, "light1", Placement::UnderGameManager},
    {GameManager::LIHUA_Ball, "liguaball", Placement::UnderGameManager},
    {GameManager::OPEN, "open", Placement::UnderGameManager},
    {GameManager::LIHUA, "lihua", Placement::Firework},
    {GameManager::XX_Ball, "star1", Placement::TopBarFlyLayer},
    {GameManager::DIAN_Ball, "dian01", Placement::ParentUnchanged},
    {GameManager::GOLD_Ball, "jingbi", Placement::ParentUnchanged},
};

const EffectEntry* effectFor(const std::string& name) {
    for (const EffectEntry& entry : kEffects)
        if (name == entry.requested) return &entry;
    return nullptr;
}

void fadeText(const engine::Ref<engine::Text>& text, float alpha, float seconds) {
    if (!text) return;
    engine::doFloat(*text, text->color().a, alpha, seconds, [text](float a) {
        if (text) text->setAlpha(a);
    }).setEase(engine::Ease::Linear);
}

}  // namespace

Object* GameManager::CreateTx(const std::string& name) {
    MyPool& pool = objectPool ? *objectPool : MyPool::GetInstance();
    return pool.GetObj(name);
}

Object* GameManager::PlayTx(const std::string& name, Vec3 point) {
    const EffectEntry* entry = effectFor(name);
    if (!entry) return nullptr;
    Object* effect = CreateTx(entry->effect);
    if (!effect) return nullptr;
    switch (entry->placement) {
        case Placement::UnderGameManager:
            effect->transform().setParent(&transform());
            effect->transform().setPosition(point);
            break;
        case Placement::Firework:
            effect->transform().setParent(&transform());
            if (lihuaWin) lihuaWin->transform().setPosition(point);
            break;
        case Placement::TopBarFlyLayer:
            if (topMenuUi) effect->transform().setParent(&topMenuUi->transform());
            effect->transform().setPosition(point);
            break;
        case Placement::ParentUnchanged:
            effect->transform().setPosition(point);
            break;
    }
    return effect;
}

void GameManager::playPooledEffect(const std::string& name, Vec2 point) {
    if (Object* effect = PlayTx(name, Vec3(point))) {
        MyPool& pool = objectPool ? *objectPool : MyPool::GetInstance();
        pool.Recycle(*effect);
    }
}

void GameManager::ShowScore(Vec3, BallRef g) {
    if (g) floatScoreText(score50, g->transform().position());
}

void GameManager::addScore100(Vec3 point, BallRef) { floatScoreText(score100, point); }

Vec3 GameManager::layerPointOver(Object& layer, Vec3 world) const {
    engine::Camera* camera = engine::Camera::main(object().scene());
    auto* rect = layer.getComponent<engine::RectTransform>();
    Vec2 local;
    if (camera && rect && rect->screenPointToLocalPoint(camera->worldToScreenPoint(world).xy(), local))
        return {local.x, local.y, 0};
    return {};
}

// A text over a ball beside a wall is moved in just far enough for the whole
// of it, grown to its full size, to stay on the screen.
Vec3 GameManager::keptOnScreen(Object& label, Object& layer, Vec3 point) {
    auto* box = label.getComponent<engine::RectTransform>();
    auto* area = layer.getComponent<engine::RectTransform>();
    if (!box || !area) return point;
    const float halfWidth = box->size().x * 0.5f;
    const float reach = std::max(0.f, area->size().x * 0.5f - halfWidth);
    point.x = std::clamp(point.x, -reach, reach);
    return point;
}

void GameManager::floatScoreText(const engine::TemplateRef& text, Vec3 world) {
    // The score texts float in the props bar, over the board.
    Object* layer = menuUi.get();
    if (!text || !layer) return;
    Object& label = engine::instantiate(text, layer);
    label.transform().setLocalPosition(keptOnScreen(label, *layer, layerPointOver(*layer, world)));

    engine::Ref<engine::Text> caption(label.getComponentInChildren<engine::Text>(true));
    fadeText(caption, 1, 0.5f);
    engine::Ref<Object> self(&label);
    engine::doScale(label, 1.f, 0.8f).setEase(engine::Ease::OutBounce).onComplete([self, caption] {
        if (!self) return;
        // It floats up by 20 from where it stands in its layer (the layer is
        // lowered under the board, so its height in the world is not the one
        // to start from: the text then sank).
        engine::doLocalMoveY(self, self->transform().localPosition().y + 20, 0.5f).setEase(engine::Ease::Linear);
        fadeText(caption, 0, 0.5f);
    });
    engine::destroy(&label, 2.f);
}

void GameManager::showScoreImage(int i) {
    if (scoreUi) scoreUi->sendMessage("showImage", i);
}

void GameManager::refreshTopBarScore() {
    if (topMenuUi) topMenuUi->sendMessage("changeScore");
}

// --- pickups ---

void GameManager::keepBalancesWithinCaps() {
    using Caps = GoldAndDollarRandomUtil;
    auto within = [](double value, double cap) { return std::isfinite(value) ? std::clamp(value, 0.0, cap) : 0.0; };
    goldNumber = std::clamp(goldNumber, 0, Caps::kGoldCap);
    dollarNumber = static_cast<float>(within(dollarNumber, Caps::kDollarCap));
    currentDollarNumber = static_cast<float>(within(currentDollarNumber, Caps::kDollarCap - dollarNumber));
    amazonNumber = static_cast<float>(within(amazonNumber, Caps::kAmazonCap));
}

void GameManager::vibrateOnce() {
    if (audios) audios->PlayVibration();
}

void GameManager::caseTheBallPro(PropsType p, BallRef g) {
    if (p == PropsType::None || !g) return;
    const BallRecord* record = recordOf(g.get());
    const Vec2 cell = record ? record->ballPostion : g->transform().position().xy();
    switch (p) {
        case PropsType::gold: payCoins(*g); break;
        case PropsType::dollar:
            payDollars(*g);
            return;  // a dollar cell is not recorded: its pickup is back when the level restarts
        case PropsType::amazon:
            ShowImage(g->transform().position(), g, flyAmazon, TopBarSlot::GiftCard, 0);
            succesAmazon();
            break;
        case PropsType::box:
            boxPoint = g->transform().position().xy();
            QSDKManager::OnAdClick(FullAdsType::getBox, [this] { succesBox(); });
            break;
        default: break;  // lightning and any other pickup: only recorded
    }
    desBallObj.push_back(cell);
}

void GameManager::payCoins(Object& ball) {
    const int coins = my_Dollar ? my_Dollar->obtainGold() : 0;
    currentGoldNumber += coins;
    // The balance takes the coins now and is stored at once, so neither a
    // second shot nor a crash during the count-up can lose them; the label
    // counts from the balance before the shot up to the new one.
    goldNumber += coins;
    engine::PlayerPrefs::instance().setInt("goldNumber", goldNumber);
    if (UITopMenu* bar = topBar()) bar->countCoins(goldNumber - currentGoldNumber, goldNumber);
    ShowImage(ball.transform().position(), &ball, flyGold, TopBarSlot::Coins, 0);
    if (++desBallGoldNumber >= 10) {
        QSDKManager::Track513Commit("get_coin", std::to_string(goldNumber), std::to_string(LeveL));
        desBallGoldNumber = 0;
    }
    if (isVibarGold) {
        vibrateOnce();
        isVibarGold = false;
    }
}

float GameManager::dollarPickupAmount() const {
    static constexpr float kNewNumbers[] = {0.12f, 0.13f, 0.11f, 0.15f};  // levels 1-4
    float dollars;
    if (numerical && LeveL >= 1 && LeveL <= 4) dollars = kNewNumbers[LeveL - 1];
    else if (!numerical && LeveL == 1) dollars = 0.85f;
    else dollars = my_Dollar ? my_Dollar->obtainDollar() : 0.f;
    return static_cast<float>(std::clamp<double>(dollars, 0, GoldAndDollarRandomUtil::dollarHeadroom() - dollarsFlying));
}

void GameManager::payDollars(Object& ball) {
    const float dollars = dollarPickupAmount();
    if (isVibarDollar) {
        vibrateOnce();
        isVibarDollar = false;
    }
    dollarsFlying += dollars;
    ShowImage(ball.transform().position(), &ball, flyDollar, TopBarSlot::LevelDollars, dollars);
}

UITopMenu* GameManager::topBar() const { return topMenuUi ? topMenuUi->getComponent<UITopMenu>() : nullptr; }

void GameManager::ShowImage(Vec3, BallRef g, const engine::TemplateRef& creat, TopBarSlot target, float ballDollar) {
    UITopMenu* bar = topBar();
    Object* layer = bar ? bar->flyLayer() : nullptr;
    if (!g || !creat || !layer) {
        // No top bar to fly to: the amount is paid all the same.
        startRoutine(flyIcon(nullptr, target, ballDollar));
        return;
    }
    Object& icon = engine::instantiate(creat, layer);
    icon.transform().setLocalPosition(layerPointOver(*layer, g->transform().position()));
    startRoutine(flyIcon(&icon, target, ballDollar));
}

engine::Routine GameManager::flyIcon(engine::Ref<Object> icon, TopBarSlot target, float ballDollar) {
    const int attempt = boardAttempt;
    UITopMenu* bar = topBar();
    Object* slot = bar ? bar->slotObject(target) : nullptr;
    if (icon && slot) {
        co_await engine::finished(engine::doScale(icon, 1.f, 0.2f).setEase(engine::Ease::Linear));
        co_await engine::finished(engine::doScale(icon, 1.f, 0.3f).setEase(engine::Ease::Linear));  // a hold
        const Vec3 to = (slot ? slot->transform().position() : Vec3{}) - Vec3{80, 0, 0};
        co_await engine::finished(engine::doMove(icon, to, 0.8f).setEase(engine::Ease::InBack));
    }
    if (icon) engine::destroy(icon.get());
    // The amount is paid on arrival, also when the flight was cut short (the
    // top bar closed under it): what was picked up is never lost.
    bar = topBar();
    switch (target) {
        case TopBarSlot::LevelDollars:
            dollarsFlying = std::max(0.f, dollarsFlying - ballDollar);
            // The attempt it was picked up in was given up (restarted, or left
            // for home) while it flew: it is not the new attempt's to pay.
            if (attempt != boardAttempt) break;
            currentDollarNumber += ballDollar;
            PAudiosManager::play(&PAudiosManager::card_dollar);
            if (bar) {
                bar->pulse(target);
                bar->startRoutine("changeDollarNumber", bar->changeDollarNumber());
            }
            break;
        case TopBarSlot::Coins:
            PAudiosManager::play(&PAudiosManager::card_coin);
            if (bar) bar->pulse(target);
            break;
        case TopBarSlot::GiftCard:
            PAudiosManager::play(&PAudiosManager::card_dollar);
            if (bar) {
                bar->pulse(target);
                bar->countGiftCard();
            }
            break;
    }
}

void GameManager::succesAmazon() {
    iconIndex = GoldAndDollarRandomUtil::kGiftCardCode;
    if (isAmazon) return;
    isAmazon = true;
    QSDKManager::OnAdClick(FullAdsType::getAmazon, [this] { addAmazon(); });
    vibrateOnce();
}

void GameManager::addAmazon() {
    const float rate = my_Dollar ? my_Dollar->obtainAmazon() : 0.f;
    // One rate for every gift-card ball since the last payout, never past the cap.
    const float paid = static_cast<float>(
        std::min<double>(static_cast<double>(rate) * amazonBallNumber, GoldAndDollarRandomUtil::amazonHeadroom()));
    amazonNumber += paid;
    QSDKManager::Track513Commit("get_amazon", std::to_string(static_cast<int>(amazonNumber)), std::to_string(LeveL));
    boxNumber = paid;
    amazonBallNumber = 0;
}

void GameManager::succesBox() {
    iconIndex = my_Dollar ? my_Dollar->obtainBox() : 0;
    boxNumber = 1;
    vibrateOnce();
    SUIManager::Instance->OpenUI(EUITYPE::GetTips);
    ShowBox(iconIndex, nullptr, boxPoint);
}

void GameManager::ShowBox(int index, BallRef, Vec2 point) {
    UITopMenu* bar = topBar();
    Object* layer = bar ? bar->flyLayer() : nullptr;
    if (!flyBox || !layer) return;
    Object& icon = engine::instantiate(flyBox, layer);
    if (auto* image = icon.getComponent<engine::Image>()) {
        if (index >= 0 && index < static_cast<int>(boxIcon.size())) image->setSprite(boxIcon[static_cast<size_t>(index)]);
        else engine::Log::error("GameManager: no box icon for reward code " + std::to_string(index));
        image->setNativeSize();
    }
    icon.transform().setLocalPosition(layerPointOver(*layer, Vec3(point)));
    startRoutine(flyBoxIcon(&icon));
}

engine::Routine GameManager::flyBoxIcon(engine::Ref<Object> icon) {
    co_await engine::finished(engine::doScale(icon, 1.f, 1.f).setEase(engine::Ease::Linear));
    co_await engine::finished(engine::doScale(icon, 1.f, 0.1f).setEase(engine::Ease::Linear));
    // The reward popup names where the prize goes; until it does, the gift-card slot.
    UITopMenu* bar = topBar();
    Object* slot = bar ? bar->slotObject(TopBarSlot::GiftCard) : nullptr;
    Object* to = targetPoint ? targetPoint.get() : slot;
    if (icon && to) co_await engine::finished(engine::doMove(icon, to->transform().position(), 0.8f).setEase(engine::Ease::InBack));
    if (icon) engine::destroy(icon.get());
    bar = topBar();
    if (bar && to == bar->slotObject(TopBarSlot::GiftCard)) bar->pulse(TopBarSlot::GiftCard);
    PAudiosManager::play(&PAudiosManager::card_dollar);
}

}  // namespace hexpop
