#pragma once
// The one engine random source. Seeded (--seed N), so a headless run with the
// same seed and input replays bit for bit. The conversions are our own rather
// than <random>'s distributions, whose results differ between libraries.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) { setSeed(seed); }
    void setSeed(uint64_t seed);
    uint64_t seed() const { return seed_; }

    // Uniform float in [0, 1].
    float value();
    // Uniform float in [min, max] (both ends included).
    float range(float min, float max);
    // Uniform integer in [min, max) — the upper bound excluded; min when max <= min.
    int range(int min, int max);

    // The process-wide source used by game code.
    static Random& global();
    // A seed drawn from the operating system's entropy (every launch that is
    // not given --seed plays with one of these).
    static uint32_t entropySeed();

private:
    uint32_t next() { return static_cast<uint32_t>(engine_()); }
    std::mt19937 engine_;
    uint64_t seed_ = 1;
};

}  // namespace engine
