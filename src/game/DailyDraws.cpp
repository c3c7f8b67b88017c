/*
 * Hands out one shared random stream that continues from call to call and restarts only when the
 * global seed changes.
 */
#include "game/DailyDraws.h"

#include <cstdint>

#include "platform/core/Random.h"

namespace hexpop {

engine::Random& dailyDraws() {
    static engine::Random stream;
    static uint64_t seededFrom = 0;
    static bool seeded = false;
    const uint64_t seed = engine::Random::global().seed();
    // The flag is needed because a first seed of 0 would equal the initial seededFrom.
    if (!seeded || seed != seededFrom) {
        constexpr uint64_t kDailyStream = 0x9E3779B97F4A7C15ull;  // any odd constant apart from the board's
        stream.setSeed(seed ^ kDailyStream);
        seededFrom = seed;
        seeded = true;
    }
    return stream;
}

}  // namespace hexpop
