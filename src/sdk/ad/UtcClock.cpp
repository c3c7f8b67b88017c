/*
 * Gives the ad filters their time in milliseconds, from a replacement clock when one is set and
 * otherwise from the system clock.
 */
#include "sdk/ad/UtcClock.h"

#include <chrono>

namespace hexpop::UtcClock {

namespace {
std::function<int64_t()>& clock() {
    // A function-local static is built on first use, so code running during static initialisation
    // can call in.
    static std::function<int64_t()> c;
    return c;
}
}  // namespace

int64_t nowMillis() {
    if (clock()) return clock()();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void set(std::function<int64_t()> c) { clock() = std::move(c); }

}  // namespace hexpop::UtcClock
