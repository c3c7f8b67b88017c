/*
 * Chooses each frame's time step and carries what was not stepped, or was stepped ahead, over to
 * the next frame.
 */
#include "platform/app/FrameSteps.h"

#include <algorithm>
#include <cmath>

#include "platform/app/App.h"

namespace engine {

double FrameSteps::next(double measured) {
    lag_ += std::max(0.0, measured);
    // A first frame of 0.017 s steps 1/60 s and leaves a lag of about 0.0003 s; one of 0.030 s is
    // outside the tolerance, steps 0.030 s and leaves none.
    const double step = std::abs(lag_ - App::kFixedStep) <= kTolerance ? App::kFixedStep : std::max(0.0, lag_);
    lag_ -= step;
    return step;
}

}  // namespace engine
