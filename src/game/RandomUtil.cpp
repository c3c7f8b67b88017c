#include "game/RandomUtil.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/Random.h"

namespace hexpop {

RandomUtil& RandomUtil::Instance() {
    static RandomUtil instance;
    return instance;
}

int RandomUtil::indexAt(std::span<const int> totals, long long x) {
    if (totals.empty()) return -1;
    for (size_t i = 0; i < totals.size(); ++i) {
        if (x < totals[i]) return static_cast<int>(i);
        x -= totals[i];
    }
    return static_cast<int>(totals.size()) - 1;
}

int RandomUtil::Inder(std::span<const int> totals) {
    long long sum = 0;
    for (int w : totals) sum += w;
    // The engine's draw takes an int range; the game's tables sum to far less.
    const int top = static_cast<int>(std::min<long long>(sum, INT32_MAX));
    const long long x = sum <= 0 ? 0 : engine::Random::global().range(0, top);
    return indexAt(totals, x);
}

}  // namespace hexpop
