#pragma once
// The wall clock of the ad filters: milliseconds since 1970-01-01 UTC. Tests
// set their own clock.
#include <cstdint>
#include <functional>

namespace hexpop::UtcClock {

int64_t nowMillis();
// Replaces the clock; an empty function goes back to the system clock.
void set(std::function<int64_t()> clock);

}  // namespace hexpop::UtcClock
