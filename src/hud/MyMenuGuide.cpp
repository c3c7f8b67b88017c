// The guide of a prop's unlock level. The board is shaded and a card
// announces the new prop and its gift; a tap turns it into the info panel,
// where a hand points at the prop's button. Tapping that button ends the
// guide: the shade lifts, the prop is chosen for its free use and shooting
// starts. Until then the level cannot be played.
#include "hud/MyMenu.h"

#include <cmath>

#include "audio/PAudiosManager.h"
#include "game/GameManager.h"
#include "game/ReadMapInfo.h"
#include "platform/core/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"
#include "ui/SUIManager.h"

namespace hexpop {

using engine::Object;

namespace {

constexpr int kIntroChild = 0, kInfoChild = 1, kCardChild = 0, kTapTargetChild = 1;

bool shown(Object* object) { return object && object->activeInHierarchy(); }

// Grows `object` from nothing to its full size.
void growIn(Object& object, float seconds, engine::Ease ease) {
    object.transform().setLocalScale({0, 0, 1});
    engine::doScale(object, {1, 1, 1}, seconds).setEase(ease);
}

// The screen point (pixels, origin bottom-left) of an element's pivot.
std::optional<engine::Vec2> screenPointOf(Object* object) {
    auto* rect = object ? object->getComponent<engine::RectTransform>() : nullptr;
    if (!rect) return std::nullopt;
    return rect->localPointToScreenPoint({0, 0});
}

}  // namespace

// The level lowers the bar's root from its place on the screen, and its
// shade with it: the shade grows by twice that drop, about the same centre,
// so it reaches the top edge again and dims the top bar whole instead of
// leaving a bright band across it. The root's children keep their places.
void MyMenu::shadeWholeScreen() {
    auto* rect = object().getComponent<engine::RectTransform>();
    if (!rect) return;
    const float drop = std::abs(object().transform().localPosition().y);
    rect->setSizeDelta({0, 2 * drop});
}

void MyMenu::startGuide(int i) {
    Object* guide = guides_[static_cast<size_t>(i)].get();
    if (!guide) return;
    guiding_ = i;
    if (shade_) {
        shade_->setEnabled(true);
        shade_->setAlpha(1);
        shadeWholeScreen();
    }
    guide->setActive(true);
    if (Object* intro = childOf(guide, kIntroChild)) {
        intro->setActive(true);
        if (Object* card = childOf(intro, kCardChild)) growIn(*card, 0.3f, engine::Ease::OutBack);
    }
    if (Object* info = childOf(guide, kInfoChild)) info->setActive(false);
}

void MyMenu::showProInfo(int i) {
    Object* guide = guides_[static_cast<size_t>(i)].get();
    Object* intro = childOf(guide, kIntroChild);
    if (guiding_ != i || !shown(intro)) return;
    PAudiosManager::play(&PAudiosManager::key);
    intro->setActive(false);
    if (Object* info = childOf(guide, kInfoChild)) {
        info->setActive(true);
        growIn(*info, 0.3f, engine::Ease::Linear);
    }
}

void MyMenu::CloShowProInfo(int i) {
    if (guiding_ != i || !shown(childOf(guides_[static_cast<size_t>(i)].get(), kInfoChild))) return;
    startRoutine("ClosProInfo", ClosProInfo(i));
}

engine::Routine MyMenu::ClosProInfo(int i) {
    Object* guide = guides_[static_cast<size_t>(i)].get();
    if (Object* info = childOf(guide, kInfoChild)) info->setActive(false);
    if (shade_) {
        engine::Ref<engine::Image> shade = shade_;
        engine::doFade(*shade_, 0, 0.1f).setEase(engine::Ease::Linear).onComplete([shade] {
            if (shade) shade->setEnabled(false);
        });
    }
    co_await engine::wait(0.2);
    if (guide) guide->setActive(false);
    guiding_ = -1;
    GameManager& gm = *GameManager::Instance;
    gm.isShort = true;
    gm.isPro = true;
    if (Object* badge = childOf(button(i), kUnlockBadgeChild)) badge->setActive(true);
    clickProp(i);  // the unlock level's free use
    // The hammer, armed, keeps shooting off; so does a shop opened instead.
    const bool shopUp = SUIManager::Instance && SUIManager::Instance->find(EUITYPE::UIShoppingProType);
    if (gm.loadMap && gm.LeveL != gm.loadMap->HammerLevel && !shopUp) gm.isShort = true;
}

std::optional<engine::Vec2> MyMenu::guideTapPoint() const {
    if (guiding_ < 0 || isRoutineRunning("ClosProInfo")) return std::nullopt;
    Object* guide = guides_[static_cast<size_t>(guiding_)].get();
    Object* intro = childOf(guide, kIntroChild);
    if (shown(intro)) return screenPointOf(childOf(intro, kCardChild));
    Object* info = childOf(guide, kInfoChild);
    if (shown(info)) return screenPointOf(childOf(info, kTapTargetChild));
    return std::nullopt;
}

}  // namespace hexpop
