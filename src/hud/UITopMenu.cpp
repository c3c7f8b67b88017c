#include "hud/UITopMenu.h"

#include "game/GameManager.h"
#include "game/MyPool.h"
#include "game/ReadMapInfo.h"
#include "platform/core/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace hexpop {

using engine::Object;

namespace {
void setText(Object& o, const std::string& s) {
    if (auto* t = o.getComponent<engine::Text>()) t->text = s;
}
constexpr float kStarThresholds[3] = {0.15f, 0.55f, 1.0f};
}  // namespace

std::string UITopMenu::scoreText(int s) {
    if (s < 1000) return std::to_string(s);
    std::string low = std::to_string(s % 1000);
    return std::to_string(s / 1000) + "," + std::string(3 - low.size(), '0') + low;
}

Object& UITopMenu::content() const { return object().child(1); }

void UITopMenu::awake() {
    receive("changeScore", [this](const std::any&) { changeScore(); });
}

void UITopMenu::OnEnter() {
    setText(content().child(4).child(0), "0");
    if (GameManager::Instance) setText(content().child(2), "Level " + std::to_string(GameManager::Instance->LeveL));
    SUIBase::OnEnter();
}

void UITopMenu::resetForLevel() {
    xxIndex = 0;
    Object& bar = content().child(1);
    if (auto* fill = bar.child(1).getComponent<engine::Image>()) fill->setFillAmount(0);
    for (int k = 2; k <= 4; ++k)
        if (auto* star = bar.child(k).getComponent<engine::Image>()) star->sprite = xxdi;
    if (GameManager::Instance) setText(content().child(2), "Level " + std::to_string(GameManager::Instance->LeveL));
    setText(content().child(4).child(0), "0");
}

void UITopMenu::showGoldNumber() {
    if (GameManager::Instance) setText(content().child(3).child(0), std::to_string(GameManager::Instance->goldNumber));
}

void UITopMenu::changeScore() {
    GameManager& gm = *GameManager::Instance;
    setText(content().child(4).child(0), scoreText(gm.currentScore));
    const int built = gm.loadMap ? gm.loadMap->ballNumber : 0;
    const float f = built > 0 ? gm.currentScore / (built * gm.ballScore * 1.2f) : 0.f;
    auto* fill = content().child(1).child(1).getComponent<engine::Image>();
    if (!fill) return;
    engine::doFillAmount(*fill, f, 0.5f).setEase(engine::Ease::Linear).onComplete([this, f] {
        for (int k = 1; k <= 3; ++k) {
            auto* star = content().child(1).child(k + 1).getComponent<engine::Image>();
            if (f >= kStarThresholds[k - 1] && star && star->sprite != xx) flyStar(k);
        }
    });
}

void UITopMenu::flyStar(int k) {
    GameManager::Instance->xxNumber = k;
    Object& flying = content().child(5).child(k - 1);
    Object& target = content().child(1).child(k + 1);
    auto* star = target.getComponent<engine::Image>();
    if (star) star->sprite = xx;  // marks it as lit at once, so it flies only once
    flying.setActive(true);
    engine::doMove(flying, target.transform().position(), 0.5f).setEase(engine::Ease::Linear).onComplete([this, k] {
        Object& f = content().child(5).child(k - 1);
        Object& t = content().child(1).child(k + 1);
        if (Object* fx = GameManager::Instance->PlayTx(GameManager::XX_Ball, t.transform().position()))
            MyPool::GetInstance().Recycle(*fx);
        f.setActive(false);
        ++xxIndex;
    });
}

}  // namespace hexpop
