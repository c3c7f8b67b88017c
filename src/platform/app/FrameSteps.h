#pragma once
// The time steps of a window's frames. The display gives each frame a little
// more or less than 1/60 s. A frame steps exactly 1/60 s while that keeps the
// game's time within kTolerance of the wall clock, so a replay needs no line
// for it; any other frame (a slow one, an idle wait, the catch-up after a
// run of short frames) steps what has passed since the game's time last
// matched it.
namespace engine {

class FrameSteps {
public:
    static constexpr double kTolerance = 0.002;  // seconds

    // The step of a frame that lasted `measured` seconds; never below 0.
    double next(double measured);

private:
    double lag_ = 0;  // wall time passed and not yet stepped (below 0: stepped ahead)
};

}  // namespace engine
