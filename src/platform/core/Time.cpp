/*
 * Advances the frame clock, counting a negative frame length as zero.
 */
#include "platform/core/Time.h"

#include <algorithm>

namespace engine {

void Time::advance(double realSeconds) {
    realSeconds = std::max(0.0, realSeconds);
    realtimeSinceStartup += realSeconds;
    // A 0.5 second stall at time scale 2 adds 0.5 real, 0.1 unscaled and 0.2 game seconds.
    unscaledDeltaTime = static_cast<float>(std::min<double>(realSeconds, kMaximumDeltaTime));
    deltaTime = unscaledDeltaTime * timeScale;
    unscaledTime += unscaledDeltaTime;
    time += deltaTime;
    ++frameCount;
}

}  // namespace engine
