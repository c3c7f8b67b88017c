#pragma once
// The weighted index draw behind every reward table and the treasure box.
#include <span>

namespace hexpop {

class RandomUtil {
public:
    // The one instance; the draw itself needs none.
    static RandomUtil& Instance();

    // An index drawn with probability weight / sum of weights. Weights of 0
    // are never drawn unless every weight is 0, which gives the last index;
    // an empty table gives -1.
    static int Inder(std::span<const int> totals);
    // The index that the draw x (0 <= x < sum) lands on: the walk of Inder.
    static int indexAt(std::span<const int> totals, long long x);
};

}  // namespace hexpop
