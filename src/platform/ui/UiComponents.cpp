/*
 * Tells the component registry how each screen-layer component is filled from template JSON, under
 * the type name used there. Plain values go through a setter (property) or straight into a member
 * (field). Values that need their own checks have a custom reader, which reports an error and
 * leaves the component as it was when the JSON has the wrong shape. registerUiComponents() runs
 * the three groups against one shared registry.
 */
#include "platform/ui/UiComponents.h"

#include "platform/storage/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {

namespace {

// [n0, n1, ...] with exactly `count` numbers.
bool readNumbers(const nlohmann::json& v, float* out, size_t count) {
    // The count must match exactly: [1, 2, 3] is refused where two numbers are wanted, not cut
    // short.
    if (!v.is_array() || v.size() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        // Numbers before the bad one are already in out by now, so a caller must not use the array
        // after false.
        if (!v[i].is_number()) return false;
        out[i] = v[i].get<float>();
    }
    return true;
}

void registerRectTransform(ComponentRegistry& registry) {
    registry.add<RectTransform>("RectTransform")
        .property("anchorMin", &RectTransform::anchorMin, &RectTransform::setAnchorMin)
        .property("anchorMax", &RectTransform::anchorMax, &RectTransform::setAnchorMax)
        .property("pivot", &RectTransform::pivot, &RectTransform::setPivot)
        .property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::setSizeDelta)
        // Written through to the Transform, which copies carry anyway.
        .custom("anchoredPosition", [](RectTransform& rt, const nlohmann::json& v, FieldContext& ctx) {
            float xy[2];
            if (!readNumbers(v, xy, 2)) return ctx.error("anchoredPosition needs [x, y]");
            rt.setAnchoredPosition({xy[0], xy[1]});
        });
}

void registerGraphics(ComponentRegistry& registry) {
    // color and raycastTarget belong to the Graphic base, so they are bound through its members
    // and listed again for each graphic type.
    registry.add<Image>("Image")
        .property("sprite", &Image::sprite, &Image::setSprite)
        .property("color", &Graphic::color, &Graphic::setColor)
        .field("raycastTarget", &Graphic::raycastTarget)
        .property("fillMethod", &Image::fillMethod, &Image::setFillMethod)
        .property("fillOrigin", &Image::fillOrigin, &Image::setFillOrigin)
        .property("fillClockwise", &Image::fillClockwise, &Image::setFillClockwise)
        .property("preserveAspect", &Image::preserveAspect, &Image::setPreserveAspect)
        .custom(
            "fillAmount",
            [](Image& image, const nlohmann::json& v, FieldContext& ctx) {
                if (!v.is_number()) return ctx.error("fillAmount needs a number");
                // Only the type is checked here; the number goes to the setter as written,
                // whatever its range.
                image.setFillAmount(v.get<float>());
            },
            [](Image& to, const Image& from, const CopyContext&) { to.setFillAmount(from.fillAmount()); });

    registry.add<RawImage>("RawImage")
        .property("texture", &RawImage::texture, &RawImage::setTexture)
        .property("color", &Graphic::color, &Graphic::setColor)
        .field("raycastTarget", &Graphic::raycastTarget)
        .custom(
            "uvRect",
            [](RawImage& image, const nlohmann::json& v, FieldContext& ctx) {
                float r[4];
                if (!readNumbers(v, r, 4)) return ctx.error("uvRect needs [x, y, width, height]");
                // The second pair is the window's size, not its far corner: [0.2, 0, 0.2, 1]
                // covers 0.2 to 0.4 across the texture.
                image.setUvRect({{r[0], r[1]}, {r[2], r[3]}});
            },
            [](RawImage& to, const RawImage& from, const CopyContext&) { to.setUvRect(from.uvRect()); });

    // alignment holds a TextAnchor, whose values run row by row: 4 is MiddleCenter, as 4 / 3 = 1
    // is the row and 4 % 3 = 1 the column.
    registry.add<Text>("Text")
        .property("text", &Text::text, &Text::setText)
        .property("font", &Text::font, &Text::setFont)
        .property("fontSize", &Text::fontSize, &Text::setFontSize)
        .property("color", &Graphic::color, &Graphic::setColor)
        .property("alignment", &Text::alignment, &Text::setAlignment)
        .property("wrap", &Text::wrap, &Text::setWrap)
        .property("bestFit", &Text::bestFit, &Text::setBestFit)
        .property("bestFitMinSize", &Text::bestFitMinSize, &Text::setBestFitMinSize)
        .property("lineSpacing", &Text::lineSpacing, &Text::setLineSpacing)
        .field("raycastTarget", &Graphic::raycastTarget);
}

void registerControls(ComponentRegistry& registry) {
    registry.add<Canvas>("Canvas").property("sortingOrder", &Canvas::sortingOrder, &Canvas::setSortingOrder);
    // Selectable::isInteractable() reads the group's interactable afresh on each call, so writing
    // the member directly is enough.
    registry.add<CanvasGroup>("CanvasGroup")
        .property("alpha", &CanvasGroup::alpha, &CanvasGroup::setAlpha)
        .field("interactable", &CanvasGroup::interactable)
        .field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    // interactable lives in Selectable, so Button and InputField both bind the base member.
    registry.add<Button>("Button").field("interactable", &Selectable::interactable);
    registry.add<InputField>("InputField")
        .field("interactable", &Selectable::interactable)
        .field("textComponent", &InputField::textComponent)
        .field("placeholder", &InputField::placeholder)
        .field("characterLimit", &InputField::characterLimit)
        .custom(
            "text",
            [](InputField& field, const nlohmann::json& v, FieldContext& ctx) {
                if (!v.is_string()) return ctx.error("text needs a string");
                // Loading and copying both go through setText(), so a copied field gets its text
                // the same way as one built from a template.
                field.setText(v.get<std::string>());
            },
            [](InputField& to, const InputField& from, const CopyContext&) { to.setText(from.text()); });
}

}  // namespace

void registerUiComponents() {
    auto& registry = ComponentRegistry::instance();
    registerRectTransform(registry);
    registerGraphics(registry);
    registerControls(registry);
}

}  // namespace engine
