/*
 * Starts tweens that move a fade, colour or fill amount to a target value. Each function hands the
 * scheduler of the component's own scene the target, a getter, a setter, the end value and the
 * duration, and returns the handle. The lambdas capture nothing and work on the component passed
 * to them.
 */
#include "platform/ui/UiTweens.h"

#include "platform/tween/TweenScheduler.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace engine {

namespace {

TweenScheduler& schedulerOf(Component& c) { return c.object().scene().system<TweenScheduler>(); }

TweenHandle fadeGraphic(Graphic& g, float alpha, float duration) {
    return schedulerOf(g).to<float>(
        g, [](Graphic& x) { return x.color().a; }, [](Graphic& x, float a) { x.setAlpha(a); }, alpha, duration);
}

// Tweens the whole colour, alpha included, so running it beside a fade on the same graphic has
// both writing alpha.
TweenHandle colorGraphic(Graphic& g, Color color, float duration) {
    return schedulerOf(g).to<Color>(
        g, [](Graphic& x) { return x.color(); }, [](Graphic& x, Color c) { x.setColor(c); }, color, duration);
}

}  // namespace

TweenHandle doFade(Image& image, float alpha, float duration) { return fadeGraphic(image, alpha, duration); }
TweenHandle doFade(Text& text, float alpha, float duration) { return fadeGraphic(text, alpha, duration); }

// Fades everything below the group, since layout multiplies its alpha into each descendant's.
TweenHandle doFade(CanvasGroup& group, float alpha, float duration) {
    return schedulerOf(group).to<float>(
        group, [](CanvasGroup& g) { return g.alpha(); }, [](CanvasGroup& g, float a) { g.setAlpha(a); }, alpha, duration);
}

TweenHandle doColor(Image& image, Color color, float duration) { return colorGraphic(image, color, duration); }
TweenHandle doColor(Text& text, Color color, float duration) { return colorGraphic(text, color, duration); }

TweenHandle doFillAmount(Image& image, float amount, float duration) {
    return schedulerOf(image).to<float>(
        image, [](Image& i) { return i.fillAmount(); }, [](Image& i, float v) { i.setFillAmount(v); }, amount,
        duration);
}

}  // namespace engine
