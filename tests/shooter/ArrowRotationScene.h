#pragma once
// What the hint arrow's and the moves warning's tests share: a launch after
// the first game (no first-game hand), and the level's ArrowRotation.
#include "platform/core/Scene.h"
#include "shooter/ArrowRotation.h"

namespace hexpop::testing {

inline const char* const kLaterLaunchPrefs =
    R"({"string":{"firstGame":"firstGame"},"int":{"hightScore":2},"float":{}})";

inline ArrowRotation* findArrowRotation(engine::Scene& scene) {
    for (const auto& root : scene.roots())
        if (auto* arrow = root->getComponentInChildren<ArrowRotation>(true)) return arrow;
    return nullptr;
}

}  // namespace hexpop::testing
