/*
 * Endless tweens started in awake move each looping channel's CurValue, and update copies those
 * values into material every frame. start writes all three channels once, so a channel that does
 * not loop still gets its fixed value.
 */
#include "audio/ColorAdjust.h"

#include <string>

#include "platform/core/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace hexpop {

void ColorAdjust::awake() {
    for (ColorAdjustShaderData* d : {&Brightness, &Saturation, &Contrast}) {
        if (!d->IsLoopChange) continue;
        d->CurValue = d->MinValue;
        // The setter keeps a pointer to a member of this component, so the tween must not outlive
        // it. Yoyo with -1 loops runs to MaxValue and back without end.
        engine::doFloat(*this, d->MinValue, d->MaxValue, d->Duration, [d](float v) { d->CurValue = v; })
            .setEase(engine::Ease::OutQuad)
            .setLoops(-1, engine::LoopType::Yoyo);
    }
}

void ColorAdjust::write(const char* property, float value) {
    material[property] = value;
    // Brightness shows as the image's tint; the other two have no drawing yet.
    if (std::string(property) == "_Brightness")
        if (auto* image = object().getComponent<engine::Image>()) {
            float b = engine::clamp01(value);
            // Equal red, green and blue darken the image without a colour cast; its alpha is kept.
            image->setColor({b, b, b, image->color().a});
        }
}

void ColorAdjust::start() {
    write("_Brightness", Brightness.CurValue);
    write("_Saturation", Saturation.CurValue);
    write("_Contrast", Contrast.CurValue);
}

void ColorAdjust::update() {
    if (Brightness.IsLoopChange) write("_Brightness", Brightness.CurValue);
    if (Saturation.IsLoopChange) write("_Saturation", Saturation.CurValue);
    if (Contrast.IsLoopChange) write("_Contrast", Contrast.CurValue);
}

}  // namespace hexpop
