#pragma once
// The short notice of the money screens: it grows to full size in 0.5 s,
// then its background (child 0) and text (child 1) fade out over 2 s, and
// it hides with both opaque again. Showing it again starts it over.
#include "platform/core/Ref.h"

namespace engine {
class Component;
class Object;
}  // namespace engine

namespace hexpop {

constexpr double kTipGrowSeconds = 0.5;
constexpr double kTipFadeSeconds = 2;

void showFadingTip(engine::Component& owner, engine::Object& tip);
// Hides it at once.
void hideFadingTip(engine::Component& owner, engine::Object& tip);

}  // namespace hexpop
