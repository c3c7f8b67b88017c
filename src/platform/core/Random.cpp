/*
 * Draws floats and bounded integers from one 32-bit Mersenne Twister, so a sequence depends only
 * on the seed and the order of the calls.
 */
#include "platform/core/Random.h"

#include <sys/random.h>

namespace engine {

void Random::setSeed(uint64_t seed) {
    seed_ = seed;
    // Folds the high half into the low; a seed below 2^32 passes unchanged.
    engine_.seed(static_cast<std::mt19937::result_type>(seed ^ (seed >> 32)));
}

float Random::value() {
    // 24 random bits over 2^24 - 1 gives both 0 and 1 exactly.
    return static_cast<float>(next() >> 8) / 16777215.0f;
}

float Random::range(float min, float max) { return min + (max - min) * value(); }

int Random::range(int min, int max) {
    if (max <= min) return min;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Rejection sampling keeps every integer equally likely.
    uint64_t limit = (uint64_t(1) << 32) - ((uint64_t(1) << 32) % span);
    uint64_t r;
    // With a span of 10 the limit is 4294967290, so the six highest draws are redrawn.
    do { r = next(); } while (r >= limit);
    return static_cast<int>(min + static_cast<int64_t>(r % span));
}

Random& Random::global() {
    static Random r(1);
    return r;
}

uint32_t Random::entropySeed() {
    uint32_t seed = 0;
    if (getrandom(&seed, sizeof seed, 0) == static_cast<ssize_t>(sizeof seed)) return seed;
    return std::random_device{}();  // a kernel without getrandom
}

}  // namespace engine
