/*
 * Plays a praise image with its voice clip when the "showImage" message brings an index. The
 * message handler passes the index to showImage(), which starts praise() as a routine of its own
 * for that image. A payload that is not an int is ignored.
 */
#include "ui/UIScore.h"

#include <string>

#include "audio/PAudiosManager.h"
#include "platform/core/Object.h"
#include "platform/tween/TweenAwait.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/ScreenKit.h"

namespace hexpop {

void UIScore::awake() {
    receive("showImage", [this](const std::any& a) {
        if (const int* i = std::any_cast<int>(&a)) showImage(*i);
    });
}

void UIScore::resolve() {
    images_ = need({0}, "praise images");
    if (!images_) return;
    for (int k = 0; k < images_->childCount(); ++k)
        if (!images_->child(k).getComponent<engine::CanvasGroup>()) markContractBroken("CanvasGroup on a praise image");
}

void UIScore::showImage(int i) {
    // prepare() comes first because images_ is null until resolve() has filled it. An index
    // outside the children is dropped.
    prepare();
    if (!images_ || i < 0 || i >= images_->childCount()) return;
    if (PAudiosManager* audio = PAudiosManager::Instance)
        if (i < static_cast<int>(audio->girlClip.size())) audio->PlaySound(audio->girlClip[static_cast<size_t>(i)]);
    // The routine's name holds the index, so a repeated praise restarts itself while different
    // ones may overlap.
    stopRoutine("praise" + std::to_string(i));
    startRoutine("praise" + std::to_string(i), praise(i));
}

engine::Routine UIScore::praise(int i) {
    engine::Object& word = images_->child(i);
    // Tweens left from an interrupted run would fight the new ones over scale and alpha. The steps
    // below take about 1.1 seconds: 0.5 in, 0.5 out and 0.1 to shrink.
    engine::killTweens(word);
    word.setActive(true);
    word.transform().setLocalScale({0, 0, 1});
    screen::setAlpha(&word, 0);
    screen::scale(&word, 1, 0.5f, engine::Ease::OutBounce);
    co_await engine::finished(screen::fade(&word, 1, 0.5f));
    co_await engine::finished(screen::fade(&word, 0, 0.5f));
    co_await engine::finished(screen::scale(&word, {0, 0, 1}, 0.1f, engine::Ease::Linear));
    word.setActive(false);
}

}  // namespace hexpop
