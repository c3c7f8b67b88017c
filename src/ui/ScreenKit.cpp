/*
 * Wraps lookups of Button, Text, Image and CanvasGroup so that screens can pass an object pointer
 * straight in: a null object or a lacking component makes the call do nothing. Helpers that start
 * a tween return its handle, or an empty one when there was nothing to animate. Effects made of
 * two tweens chain the second from the first one's completion.
 */
#include "ui/ScreenKit.h"

#include "audio/PAudiosManager.h"
#include "locale/Localization.h"
#include "locale/Money.h"
#include "platform/core/Object.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace hexpop::screen {

using engine::Object;

void onClick(Object* button, std::function<void()> action) {
    auto* b = button ? button->getComponent<engine::Button>() : nullptr;
    if (!b) return;
    // Clearing first means a screen may bind the same button again on each opening and still get
    // one action per press. It also drops listeners that other code added.
    b->onClick.removeAllListeners();
    b->onClick.addListener(std::move(action));
}

void setInteractable(Object* button, bool interactable) {
    if (auto* b = button ? button->getComponent<engine::Button>() : nullptr) b->interactable = interactable;
}

void setText(Object* label, const std::string& text) {
    if (auto* t = label ? label->getComponent<engine::Text>() : nullptr) t->setText(text);
}

void show(Object* object, bool shown) {
    if (object) object->setActive(shown);
}

void setSprite(Object* object, const std::string& sprite) {
    if (auto* image = object ? object->getComponent<engine::Image>() : nullptr) image->setSprite(sprite);
}

// The first component found wins, in the order CanvasGroup, Image, Text, and the others are left
// alone. setAlpha uses the same order, so a value set there is the one a following fade starts
// from.
engine::TweenHandle fade(Object* object, float alpha, float seconds, engine::Ease ease) {
    if (!object) return {};
    if (auto* group = object->getComponent<engine::CanvasGroup>()) return engine::doFade(*group, alpha, seconds).setEase(ease);
    if (auto* image = object->getComponent<engine::Image>()) return engine::doFade(*image, alpha, seconds).setEase(ease);
    if (auto* text = object->getComponent<engine::Text>()) return engine::doFade(*text, alpha, seconds).setEase(ease);
    return {};
}

void setAlpha(Object* object, float alpha) {
    if (!object) return;
    if (auto* group = object->getComponent<engine::CanvasGroup>()) group->setAlpha(alpha);
    else if (auto* image = object->getComponent<engine::Image>()) image->setAlpha(alpha);
    else if (auto* text = object->getComponent<engine::Text>()) text->setAlpha(alpha);
}

engine::TweenHandle scale(Object* object, engine::Vec3 to, float seconds, engine::Ease ease) {
    if (!object) return {};
    return engine::doScale(*object, to, seconds).setEase(ease);
}

void pulseOnce(Object* object, float peak, float seconds) {
    if (!object) return;
    // The object may be destroyed while the first tween runs, so the callback holds a Ref and
    // tests it before starting the second. The way back ends at scale 1, whatever the scale was
    // before.
    engine::Ref<Object> ref(object);
    scale(object, peak, seconds, engine::Ease::Linear).onComplete([ref, seconds] {
        if (ref) scale(ref.get(), 1, seconds, engine::Ease::Linear);
    });
}

void flash(Object* image) {
    if (!image) return;
    engine::Ref<Object> ref(image);
    fade(image, 0.3f, 0.1f).onComplete([ref] {
        if (ref) fade(ref.get(), 0, 0.1f);
    });
}

void breathe(Object* object, float low, float seconds) {
    if (!object) return;
    // A loop count of -1 never completes, so this runs until the object's tweens are killed.
    scale(object, low, seconds, engine::Ease::Linear).setLoops(-1, engine::LoopType::Yoyo);
}

engine::PlayerPrefs& prefs() { return engine::PlayerPrefs::instance(); }

void keySound() { PAudiosManager::play(&PAudiosManager::key); }

std::string text(const std::string& key) { return Localization::GetValue(key); }

std::string dollarsText(double dollars) { return dollarText(dollars); }

}  // namespace hexpop::screen
