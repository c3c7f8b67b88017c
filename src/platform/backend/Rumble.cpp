/*
 * Counts each pulse, then hands those with a positive length to the device callback if one is set.
 */
#include "platform/backend/Rumble.h"

namespace engine {
namespace {
struct State {
    Rumble::Device device;
    long long pulses = 0;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

void Rumble::pulse(int milliseconds) {
    ++state().pulses;
    if (state().device && milliseconds > 0) state().device(milliseconds);
}

void Rumble::setDevice(Device device) { state().device = std::move(device); }
long long Rumble::pulses() { return state().pulses; }
// Only the count restarts; the device stays set.
void Rumble::reset() { state().pulses = 0; }

}  // namespace engine
