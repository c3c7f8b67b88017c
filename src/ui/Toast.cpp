/*
 * Builds a small panel with a text child from scratch, hangs it under a UI layer and leaves its
 * removal to the scene's timed destroy. Nothing is reused, so two toasts shown within the same
 * seconds lie on top of each other.
 */
#include "ui/Toast.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace hexpop {

void showToast(engine::Scene& scene, const std::string& message, float seconds) {
    engine::Object* layer = scene.find("SUIManager/UIRoot/TipRoot");
    // Without a tip layer the toast goes directly under the UI root; without either, nothing is
    // created.
    if (!layer) layer = scene.find("SUIManager/UIRoot");
    if (!layer || message.empty()) return;
    engine::Object& toast = scene.createObject("Toast", layer);
    auto& rect = toast.addComponent<engine::RectTransform>();
    rect.setSizeDelta({600, 110});
    rect.setAnchoredPosition({0, 420});
    auto& back = toast.addComponent<engine::Image>();
    back.setSprite("panel_dark");
    back.setColor({1, 1, 1, 0.92f});
    engine::Object& label = scene.createObject("Text", &toast);
    auto& labelRect = label.addComponent<engine::RectTransform>();
    labelRect.setAnchorMin({0, 0});
    labelRect.setAnchorMax({1, 1});
    // The anchors stretch the label over its panel, so this size is relative to it: 600 x 110
    // leaves 560 x 90 for the text.
    labelRect.setSizeDelta({-40, -20});
    auto& text = label.addComponent<engine::Text>();
    text.setText(message);
    text.setFontSize(34);
    text.setColor(engine::Color::white());  // light on the dark panel
    text.setAlignment(engine::TextAnchor::MiddleCenter);
    text.raycastTarget = false;
    scene.destroy(toast, seconds);
}

}  // namespace hexpop
