#pragma once
// Screen-layer pieces for benchmark scenes.
#include <string>

#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

// An element: a RectTransform of `size` centred at `centre` (screen-layer
// units) under `parent`.

inline engine::Object& benchUiElement(engine::Scene& scene, engine::Object& parent, engine::Vec2 centre,
                                      engine::Vec2 size) {
    engine::Object& obj = scene.createObject("element", &parent);
    auto& rect = obj.addComponent<engine::RectTransform>();
    rect.setSizeDelta(size);
    rect.setAnchoredPosition(centre);
    return obj;
}

// A screen of 150 elements under a new canvas named `name`: 100 images
// (panels, buttons, icons) and 50 labels. Returns the first label.
inline engine::Text& benchScreenOf150(engine::Scene& scene, const char* name) {
    engine::Object& canvas = scene.createObject(name);
    canvas.addComponent<engine::Canvas>();
    const char* const kSprites[] = {"panel", "button_green", "icon_coin", "star_on", "tab_home"};
    for (int i = 0; i < 100; ++i) {
        engine::Vec2 at{-300.f + (i % 10) * 66, 560.f - (i / 10) * 40};
        benchUiElement(scene, canvas, at, {60, 36}).addComponent<engine::Image>().setSprite(kSprites[i % 5]);
    }
    engine::Text* first = nullptr;
    for (int i = 0; i < 50; ++i) {
        engine::Vec2 at{-240.f + (i % 5) * 120, 120.f - (i / 5) * 40};
        auto& text = benchUiElement(scene, canvas, at, {116, 36}).addComponent<engine::Text>();
        text.setText("Level " + std::to_string(i + 1) + " $" + std::to_string(i * 25));
        text.setFontSize(22);
        if (!first) first = &text;
    }
    return *first;
}
