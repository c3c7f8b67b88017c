#include "ui/Toast.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace hexpop {

void showToast(engine::Scene& scene, const std::string& message, float seconds) {
    engine::Object* layer = scene.find("SUIManager/UIRoot/TipRoot");
    if (!layer) layer = scene.find("SUIManager/UIRoot");
    if (!layer || message.empty()) return;
    engine::Object& toast = scene.createObject("Toast", layer);
    auto& rect = toast.addComponent<engine::RectTransform>();
    rect.sizeDelta = {600, 110};
    rect.setAnchoredPosition({0, 420});
    auto& back = toast.addComponent<engine::Image>();
    back.sprite = "panel_dark";
    back.color = {1, 1, 1, 0.92f};
    engine::Object& label = scene.createObject("Text", &toast);
    auto& labelRect = label.addComponent<engine::RectTransform>();
    labelRect.anchorMin = {0, 0};
    labelRect.anchorMax = {1, 1};
    labelRect.sizeDelta = {-40, -20};
    auto& text = label.addComponent<engine::Text>();
    text.text = message;
    text.fontSize = 34;
    text.color = engine::Color::white();  // light on the dark panel
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.raycastTarget = false;
    scene.destroy(toast, seconds);
}

}  // namespace hexpop
