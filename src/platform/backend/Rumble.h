#pragma once
// A short buzz of the player's device. A phone vibrates; on the desktop the
// window backend lets a game controller rumble. Without a device a pulse is
// only counted (tests read the count).
#include <functional>

namespace engine {

class Rumble {
public:
    using Device = std::function<void(int milliseconds)>;

    static void pulse(int milliseconds);
    // The device that buzzes; none by default.
    static void setDevice(Device device);
    // Pulses asked for since the process started (or since reset).
    static long long pulses();
    static void reset();
};

}  // namespace engine
