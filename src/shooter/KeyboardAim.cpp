/*
 * Keeps the aim as a single angle, which update, clampTo and pointAt change and aimPoint turns
 * into a screen point. Neither update nor pointAt limits the angle, so clampTo has to run after
 * them and before aimPoint, or the point can fall below the band. The bounds come in with each
 * call and are not kept.
 */
#include "shooter/KeyboardAim.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Input.h"

namespace hexpop {

using engine::Vec2;

namespace {
// Aims flatter than this would run along the bottom of the band.
constexpr float kFlattest = 89.f;

bool shiftHeld(const engine::Input& input) { return input.keyHeld("left_shift") || input.keyHeld("right_shift"); }
}  // namespace

bool KeyboardAim::update(const engine::Input& input, float seconds) {
    const bool left = input.keyHeld("left"), right = input.keyHeld("right");
    const int turn = (right ? 1 : 0) - (left ? 1 : 0);
    const bool fine = shiftHeld(input);
    const bool pressed = input.keyDown("left") || input.keyDown("right");
    if (pressed) {
        // A fresh press turns one step at once, the way the key points.
        heldFor_ = 0;
        int way = (input.keyDown("right") ? 1 : 0) - (input.keyDown("left") ? 1 : 0);
        // Both keys going down in one frame cancel out; what is still held then decides, and that
        // is 0 if both are.
        if (way == 0) way = turn;
        angle_ += static_cast<float>(way) * (fine ? kFineStep : kStep);
    } else if (turn != 0) {
        heldFor_ += seconds;
        if (heldFor_ > kHoldDelay) {
            // Held for 0.4 s without Shift, the speed is 25 + 150 * 0.2 = 55 degrees a second.
            const float speed = fine ? kFineSpeed : std::min(kTopSpeed, kStartSpeed + kAcceleration * (heldFor_ - kHoldDelay));
            angle_ += static_cast<float>(turn) * speed * seconds;
        }
    } else {
        heldFor_ = 0;
    }
    return pressed || turn != 0;
}

float KeyboardAim::limit(const Bounds& b, int side) const {
    const float edgeX = side > 0 ? b.width - kInset : kInset;
    const float lowest = b.bandLow + kInset;
    // With the band's low edge level with the shooter or below it, atan2 would give 90 degrees or
    // more.
    if (lowest <= b.shooter.y) return kFlattest;
    const float degrees = std::atan2(static_cast<float>(side) * (edgeX - b.shooter.x), lowest - b.shooter.y) * engine::kRadToDeg;
    return std::clamp(degrees, 0.f, kFlattest);
}

void KeyboardAim::clampTo(const Bounds& bounds) { angle_ = std::clamp(angle_, -limit(bounds, -1), limit(bounds, 1)); }

Vec2 KeyboardAim::aimPoint(const Bounds& b) const {
    const float radians = angle_ * engine::kDegToRad;
    const Vec2 heading{std::sin(radians), std::cos(radians)};
    const float middle = (b.bandLow + b.bandHigh) * 0.5f;
    if (heading.y > 0 && middle > b.shooter.y) {
        const Vec2 p = b.shooter + heading * ((middle - b.shooter.y) / heading.y);
        if (p.x >= kInset && p.x <= b.width - kInset) return p;
    }
    // Straight up has no side to leave by, and the division below would be by zero.
    if (heading.x == 0) return {b.shooter.x, middle};
    // The ray leaves the screen at its side below the band's middle: aim there.
    const float edgeX = heading.x > 0 ? b.width - kInset : kInset;
    return b.shooter + heading * ((edgeX - b.shooter.x) / heading.x);
}

void KeyboardAim::pointAt(Vec2 target, Vec2 shooter) {
    const Vec2 d = target - shooter;
    // No direction to take: atan2(0, 0) would snap the aim to straight up, so the angle stays.
    if (d.x == 0 && d.y == 0) return;
    angle_ = std::atan2(d.x, d.y) * engine::kRadToDeg;
}

}  // namespace hexpop
