#include "ui/home/RedeemLedger.h"

#include <string>

#include "platform/storage/PlayerPrefs.h"

namespace hexpop {

RedeemProgress readRedeemProgress() {
    // TODO(economy): read GameManager.exChange (sumShaizi, sumBaoshi,
    // currentObjNumber, maxObjNumber) once the redeem ledger is in; until
    // then the counts it stores, and stand-in targets.
    static constexpr std::array<int, kGiftCount> kStandInTargets = {20, 30, 40, 50, 60, 80, 100, 120, 150, 200, 250, 300};
    const auto& prefs = engine::PlayerPrefs::instance();
    RedeemProgress p;
    for (int i = 0; i < kDiceKinds; ++i) p.dice[i] = prefs.getInt("sumShaizi" + std::to_string(i), 0);
    for (int i = 0; i < kGemKinds; ++i) p.gems[i] = prefs.getInt("sumBaoshi" + std::to_string(i), 0);
    for (int i = 0; i < kGiftCount; ++i) p.collected[i] = prefs.getFloat("currentObjNumber" + std::to_string(i), 0);
    p.required = kStandInTargets;
    return p;
}

}  // namespace hexpop
