/*
 * Runs a short notice as one named routine on the owner component: it grows, fades and hides
 * itself. Showing and hiding both begin by stopping that routine and its tweens and restoring
 * opacity, so either can interrupt a running notice at any point.
 */
#include "ui/home/FadingTip.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenAwait.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace hexpop {
namespace {

// Show and hide have to use the same name, since that is how each finds the routine to stop. One
// owner therefore runs one notice at a time.
constexpr const char* kTipRoutine = "fading tip";
constexpr float kTipStartScale = 0.6f;

engine::Image* tipBackground(engine::Object& tip) {
    return tip.childCount() > 0 ? tip.child(0).getComponent<engine::Image>() : nullptr;
}
engine::Text* tipText(engine::Object& tip) {
    return tip.childCount() > 1 ? tip.child(1).getComponent<engine::Text>() : nullptr;
}

// The tweens are killed before the alpha is set; a fade still running would otherwise lower it
// again on its next step.
void makeOpaque(engine::Object& tip) {
    if (auto* back = tipBackground(tip)) {
        back->object().scene().system<engine::TweenScheduler>().killAll(*back);
        back->setAlpha(1);
    }
    if (auto* text = tipText(tip)) {
        text->object().scene().system<engine::TweenScheduler>().killAll(*text);
        text->setAlpha(1);
    }
}

// The reference is held by value and checked after each wait, because the notice can be destroyed
// while the routine sleeps. With linear fading, 1.5 s after the start the alpha is 0.5.
engine::Routine fadeTip(engine::Ref<engine::Object> tip) {
    co_await engine::finished(engine::doScale(tip, 1.f, static_cast<float>(kTipGrowSeconds)));
    if (!tip) co_return;
    engine::TweenHandle last;
    if (auto* back = tipBackground(*tip)) last = engine::doFade(*back, 0, static_cast<float>(kTipFadeSeconds)).setEase(engine::Ease::Linear);
    if (auto* text = tipText(*tip)) last = engine::doFade(*text, 0, static_cast<float>(kTipFadeSeconds)).setEase(engine::Ease::Linear);
    // Both fades start together and last equally long, so waiting for the one started last covers
    // both.
    co_await engine::finished(last);
    if (!tip) co_return;
    // Hidden first and made opaque afterwards, so the restored alpha is not seen as a flash.
    tip->setActive(false);
    makeOpaque(*tip);
}

}  // namespace

void showFadingTip(engine::Component& owner, engine::Object& tip) {
    owner.stopRoutine(kTipRoutine);
    engine::killTweens(tip);
    makeOpaque(tip);
    tip.setActive(true);
    tip.transform().setLocalScale({kTipStartScale, kTipStartScale, 1});
    owner.startRoutine(kTipRoutine, fadeTip(engine::Ref<engine::Object>(&tip)));
}

void hideFadingTip(engine::Component& owner, engine::Object& tip) {
    owner.stopRoutine(kTipRoutine);
    engine::killTweens(tip);
    makeOpaque(tip);
    tip.setActive(false);
}

}  // namespace hexpop
