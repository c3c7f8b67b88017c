#pragma once
// Aiming with the keyboard. Left and Right turn the aim: a press turns it one
// step, a key held turns it on its own after a moment, faster the longer it
// is held; with Shift held the steps are fine and the turn slow. The aim is
// an angle from straight up, and it stands for a pointer held inside the aim
// band, so the shooter traces, marks and fires it exactly as it does the
// pointer's.
#include "platform/core/Math.h"

namespace engine { struct Input; }

namespace hexpop {

class KeyboardAim {
public:
    // Degrees of one press, and of one press with Shift.
    static constexpr float kStep = 1.0f;
    static constexpr float kFineStep = 0.2f;
    // A held key starts turning on its own after this long (seconds)...
    static constexpr float kHoldDelay = 0.2f;
    // ...at this many degrees a second, gaining speed up to the top speed.
    static constexpr float kStartSpeed = 25.f;
    static constexpr float kTopSpeed = 120.f;
    static constexpr float kAcceleration = 150.f;  // degrees a second, per second
    static constexpr float kFineSpeed = 5.f;       // with Shift, steady
    // The aim point keeps this far (pixels) inside the band and the screen.
    static constexpr float kInset = 1.f;

    // The screen the aim point must stay on, and the band it must stay in
    // (pixels, origin bottom-left; the band as heights, both exclusive).
    struct Bounds {
        engine::Vec2 shooter;  // the shooter's point on the screen
        float width = 720;
        float bandLow = 0, bandHigh = 0;
    };

    // Turns by the arrow keys of this frame, `seconds` long. True when Left
    // or Right went down or is held.
    bool update(const engine::Input& input, float seconds);
    // Keeps the angle where the aim point can follow it.
    void clampTo(const Bounds& bounds);
    // The screen point on the aim ray inside the band: halfway up the band,
    // or where the ray leaves the screen at its side, whichever comes first.
    engine::Vec2 aimPoint(const Bounds& bounds) const;

    // Degrees from straight up, positive to the right.
    float angle() const { return angle_; }
    void setAngle(float degrees) { angle_ = degrees; }
    // Turns the aim towards a screen point (the pointer's last aim).
    void pointAt(engine::Vec2 target, engine::Vec2 shooter);

private:
    // The widest angle to one side (+1 right, -1 left) whose ray still meets the band on screen.
    float limit(const Bounds& bounds, int side) const;

    float angle_ = 0;
    float heldFor_ = 0;  // seconds the turning key has been held
};

}  // namespace hexpop
