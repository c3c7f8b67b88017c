#pragma once
// Frame clock. `time` and `deltaTime` are scaled game time; the unscaled and
// real-time values go on while the time scale is 0 (pause screens).

namespace engine {

struct Time {
    // A window frame longer than this counts as this long, so a stall (a
    // dragged window, a breakpoint) does not make the board jump.
    static constexpr float kMaximumDeltaTime = 0.1f;

    double time = 0;                  // scaled seconds since start
    double unscaledTime = 0;          // unscaled seconds since start
    double realtimeSinceStartup = 0;  // real seconds since start
    float deltaTime = 0;              // scaled, clamped
    float unscaledDeltaTime = 0;      // clamped, not scaled
    float timeScale = 1;
    long long frameCount = 0;

    // Starts a new frame that took `realSeconds` of wall-clock time.
    void advance(double realSeconds);
};

}  // namespace engine
