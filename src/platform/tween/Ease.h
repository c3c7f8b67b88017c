#pragma once
// Standard easing shapes for tweens. The shapes themselves come from tweeny;
// this maps our names onto them as a fraction 0..1 -> eased fraction.
#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InSine,
    InOutSine,
    OutCubic,
    InBack,
    OutBack,
    OutBounce,
};

// The eased fraction at `t`. t <= 0 gives exactly 0 and t >= 1 exactly 1, so
// a tween lands on its end value bit for bit. InBack/OutBack overshoot in between.
float evaluateEase(Ease ease, float t);

// "OutBack" -> Ease::OutBack; nullopt for an unknown name (data files).
std::optional<Ease> easeFromName(std::string_view name);

}  // namespace engine
