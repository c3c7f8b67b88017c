#include "shooter/ArrowRotation.h"

#include "game/GameManager.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "ui/SUIManager.h"

namespace hexpop {

using engine::Color;
using engine::Ease;

void ArrowRotation::update() {
    GameManager& gm = *GameManager::Instance;
    if (gm.moveNum < 1 || gm.moveNum > 5) {
        gm.changeText = true;
        if (labelNeedsRest()) restLabel();
    } else {
        restingLabel_ = nullptr;  // the pulse may change it: set it to rest again once the moves leave the range
        if (gm.changeText) {
            gm.changeText = false;
            pulseLabel();
        }
    }
    // Nobody sees the arrow under the home screen: it waits there instead of
    // keeping the window drawing 60 frames a second that show nothing.
    if (homeScreenUp()) return;
    nowTime += object().scene().time().deltaTime;
    if (nowTime >= nextTime) {
        nowTime = 0;
        turnArrow();
    }
}

// The home screen hides the whole level behind it. It is looked up until it
// exists, then kept.
bool ArrowRotation::homeScreenUp() {
    const SUIManager* ui = SUIManager::Instance;
    if (!ui) return false;
    if (!homeScreen_) homeScreen_ = ui->find(EUITYPE::MainUI);
    return homeScreen_ && ui->UIHadInVisibleList(homeScreen_.get());
}

// The label rests (white, scale 1, no pulse) from the frame the moves leave
// 1..5 on; after that only a change of the label itself (another label, or
// its colour or scale written elsewhere) sets it to rest again, not every
// frame. Its alpha is not part of the rest: the win run hides it.
bool ArrowRotation::labelNeedsRest() const {
    if (!text01) return false;
    if (restingLabel_ != text01.get() || !restingText_) return true;
    const engine::Color c = restingText_->color();
    return c.r != 1 || c.g != 1 || c.b != 1 || text01->transform().localScale() != engine::Vec3{1, 1, 1};
}

void ArrowRotation::restLabel() {
    engine::killTweens(*text01);
    auto* label = text01->getComponent<engine::Text>();
    if (label) {
        engine::tweensOf(*text01).killAll(*label);  // the pulse's colour tweens are the label's own
        // White again, keeping the label's alpha: the win run hides it.
        label->setColor({1, 1, 1, label->color().a});
    }
    text01->transform().setLocalScale({1, 1, 1});
    restingLabel_ = text01.get();
    restingText_ = label;
}

void ArrowRotation::pulseLabel() {
    if (!text01) return;
    auto* label = text01->getComponent<engine::Text>();
    if (label) engine::doColor(*label, {1, 0, 0, 1}, 0.3f).setEase(Ease::Linear);
    engine::doScale(*text01, {1.2f, 1.2f, 1.2f}, 0.6f).setEase(Ease::Linear).onComplete([this] {
        if (!text01) return;
        if (auto* l = text01->getComponent<engine::Text>()) engine::doColor(*l, Color::white(), 0.3f).setEase(Ease::Linear);
        engine::doScale(*text01, {1, 1, 1}, 0.6f).setEase(Ease::Linear).onComplete([] {
            if (GameManager::Instance) GameManager::Instance->changeText = true;
        });
    });
}

void ArrowRotation::turnArrow() {
    if (!jiantou) return;
    auto* image = jiantou->getComponent<engine::Image>();
    if (image) engine::doFade(*image, 1, 0.3f).setEase(Ease::Linear);
    engine::doLocalRotate(*jiantou, 180, 1.0f, engine::RotateMode::Beyond360).setEase(Ease::Linear).onComplete([this] {
        if (!jiantou) return;
        if (auto* img = jiantou->getComponent<engine::Image>()) engine::doFade(*img, 0, 1.0f).setEase(Ease::Linear);
        engine::doLocalRotate(*jiantou, 360, 1.0f, engine::RotateMode::Beyond360).setEase(Ease::Linear).onComplete([this] {
            if (jiantou) engine::doLocalRotate(*jiantou, 0, 0.1f, engine::RotateMode::Beyond360).setEase(Ease::Linear);
        });
    });
}

}  // namespace hexpop
