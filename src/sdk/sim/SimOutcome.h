#pragma once
// How the desktop ad simulator's adverts end (--sdk-sim OUTCOME):
//   play    the advert plays out its countdown; in a window the person closes
//           it (closing a video before its end forfeits the reward), headless
//           it closes itself at the end (the default)
//   reward  every advert plays to its end and closes itself: a video pays
//   close   every advert is closed halfway: a video pays nothing
//   fail    every advert fails to load: the request's fail action runs
#include <optional>
#include <string>

namespace hexpop {

enum class SimOutcome { Play, Reward, Close, Fail };

std::optional<SimOutcome> parseSimOutcome(const std::string& text);
const char* toString(SimOutcome outcome);

// How long the simulated adverts take, in seconds of game time.
struct SimTiming {
    double load = 1.0;          // from the request to the advert
    double interstitial = 5.0;  // an interstitial's countdown
    double rewarded = 8.0;      // a rewarded video's
    // Short enough for headless tests, long enough to see a few frames of it.
    static SimTiming headless() { return {0.1, 0.5, 0.5}; }
};

}  // namespace hexpop
