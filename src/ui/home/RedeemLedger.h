#pragma once
// What the money screens show of the redeem ledger: the dice and gem pieces
// held by kind, and each gift's units collected against its target.
#include <array>

namespace hexpop {

constexpr int kDiceKinds = 18;
constexpr int kGemKinds = 24;
constexpr int kGiftCount = 12;

struct RedeemProgress {
    std::array<int, kDiceKinds> dice{};
    std::array<int, kGemKinds> gems{};
    std::array<float, kGiftCount> collected{};
    std::array<int, kGiftCount> required{};
};

RedeemProgress readRedeemProgress();

}  // namespace hexpop
