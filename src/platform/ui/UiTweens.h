#pragma once
// Tweens of screen-layer values, on the scheduler of the element's scene. The
// component is the tween's target: it ends silently when the element is
// destroyed, and TweenScheduler::killAll(component) ends it.
//
//     doFade(panelGroup, 0, 0.3f).onComplete([this] { close(); });
//     doFillAmount(loadingBar, 1, speed).setEase(Ease::Linear);
#include "platform/core/Math.h"
#include "platform/tween/TweenHandle.h"

namespace engine {

class Image;
class Text;
class CanvasGroup;

TweenHandle doFade(Image& image, float alpha, float duration);
TweenHandle doFade(Text& text, float alpha, float duration);
TweenHandle doFade(CanvasGroup& group, float alpha, float duration);
TweenHandle doColor(Image& image, Color color, float duration);
TweenHandle doColor(Text& text, Color color, float duration);
TweenHandle doFillAmount(Image& image, float amount, float duration);

}  // namespace engine
