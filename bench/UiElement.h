#pragma once
// A screen-layer element for benchmark scenes: a RectTransform of `size`
// centred at `centre` (screen-layer units) under `parent`.
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"

inline engine::Object& benchUiElement(engine::Scene& scene, engine::Object& parent, engine::Vec2 centre,
                                      engine::Vec2 size) {
    engine::Object& obj = scene.createObject("element", &parent);
    auto& rect = obj.addComponent<engine::RectTransform>();
    rect.setSizeDelta(size);
    rect.setAnchoredPosition(centre);
    return obj;
}
