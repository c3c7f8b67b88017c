#pragma once
// A short message for the player at the top of the screen, gone after a few seconds.
#include <string>

namespace engine { class Scene; }

namespace hexpop {

void showToast(engine::Scene& scene, const std::string& message, float seconds = 6.0f);

}  // namespace hexpop
