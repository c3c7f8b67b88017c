#include "platform/tween/JumpTween.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"

namespace engine {

JumpTween::JumpTween(Object& object, Space space, Vec3 end, float power, int jumps, float duration)
    : Tween(object, duration), position_{&object, space}, end_(end), power_(power), jumps_(std::max(1, jumps)) {}

void JumpTween::begin() {
    start_ = position_.get();
    if (relative()) end_ = start_ + end_;
}

void JumpTween::apply(int pass, float eased) {
    if (pass == 0 && eased == 0) return position_.set(start_);
    if (pass == 0 && eased == 1) return position_.set(end_);
    Vec3 p = Vec3::lerp(start_, end_, static_cast<float>(pass) + eased);
    // Each hop is a parabola over its share of the way: 0 at both feet, `power` at the top.
    const float hops = clamp01(eased) * static_cast<float>(jumps_);
    const float s = hops - std::floor(hops);
    p.y += power_ * 4.f * s * (1.f - s);
    position_.set(p);
}

}  // namespace engine
