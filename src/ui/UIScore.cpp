#include "ui/UIScore.h"

#include "audio/PAudiosManager.h"
#include "platform/core/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace hexpop {

void UIScore::awake() {
    receive("showImage", [this](const std::any& a) {
        if (const int* i = std::any_cast<int>(&a)) showImage(*i);
    });
}

void UIScore::showImage(int i) {
    engine::Object& images = object().child(0);
    if (i < 0 || i >= images.childCount()) return;
    if (PAudiosManager* audio = PAudiosManager::Instance)
        if (i < static_cast<int>(audio->girlClip.size())) audio->PlaySound(audio->girlClip[static_cast<size_t>(i)]);
    engine::Object& word = images.child(i);
    engine::Ref<engine::Object> ref(&word);
    engine::killTweens(word);
    word.setActive(true);
    word.transform().setLocalScale({0, 0, 1});
    auto* text = word.getComponent<engine::Text>();
    if (!text) return;
    text->color.a = 0;
    engine::doScale(word, {1, 1, 1}, 0.5f).setEase(engine::Ease::OutBounce);
    engine::doFade(*text, 1, 0.5f).setEase(engine::Ease::Linear).onComplete([ref] {
        if (!ref) return;
        auto* t = ref->getComponent<engine::Text>();
        engine::doFade(*t, 0, 0.5f).setEase(engine::Ease::Linear).onComplete([ref] {
            if (!ref) return;
            engine::doScale(*ref, {0, 0, 1}, 0.1f).setEase(engine::Ease::Linear).onComplete([ref] {
                if (ref) ref->setActive(false);
            });
        });
    });
}

}  // namespace hexpop
