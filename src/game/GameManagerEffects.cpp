// What the player sees and gets when balls burst or fall: pooled effects by
// ball name, floating score texts, the praise popup and pickup payouts.
#include "game/GameManager.h"
#include "game/MyPool.h"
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
    engine::doFloat(*text, text->color.a, alpha, seconds, [text](float a) {
        if (text) text->color.a = a;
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

void GameManager::floatScoreText(const engine::TemplateRef& text, Vec3 world) {
    // The score texts float in the props bar, over the board.
    Object* layer = menuUi.get();
    if (!text || !layer) return;
    Object& label = engine::instantiate(text, layer);
    engine::Camera* camera = engine::Camera::main(object().scene());
    auto* rect = layer->getComponent<engine::RectTransform>();
    Vec2 local;
    if (camera && rect && rect->screenPointToLocalPoint(camera->worldToScreenPoint(world).xy(), local))
        label.transform().setLocalPosition({local.x, local.y, 0});

    engine::Ref<engine::Text> caption(label.getComponentInChildren<engine::Text>(true));
    fadeText(caption, 1, 0.5f);
    engine::Ref<Object> self(&label);
    engine::doScale(label, 1.f, 0.8f).setEase(engine::Ease::OutBounce).onComplete([self, caption] {
        if (!self) return;
        engine::doLocalMoveY(self, self->transform().position().y + 20, 0.5f).setEase(engine::Ease::Linear);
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

void GameManager::caseTheBallPro(PropsType p, BallRef g) {
    // Coins, dollars, gift cards and boxes pay out through the reward
    // generator and the top bar's flying icons; until those are in, a pickup
    // that bursts or falls pays nothing.
    (void)p;
    (void)g;
}

}  // namespace hexpop
