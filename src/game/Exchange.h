#pragma once
// The redeem ledger: the player's progress toward the twelve redeemable gifts
// and the dice (18 kinds) and gem (24 kinds) collections. Treasure boxes add
// units and pieces; the cash-out and gift screens show them.
//
// One gift at a time is in focus with weight 80 while the others in play
// have weight 10; when the focus gift reaches 80% of its target, the focus
// moves on to the next gift and one more gift comes into play. A gift one
// unit short of its target gets weight 0 and receives no more units.
#include <array>
#include <vector>

#include "platform/core/Component.h"

namespace hexpop {

class Exchange : public engine::Component {
public:
    static constexpr int kGifts = 12, kDiceKinds = 18, kGemKinds = 24;
    static constexpr int kFocusWeight = 80, kOtherWeight = 10;
    // currentIndex once the focus has passed the last gift.
    static constexpr int kFocusDone = 13;

    std::vector<int> maxObjNumber;  // target units per gift (scene)
    std::array<float, kGifts> currentObjNumber{};
    std::array<float, kGifts> currentObjNumberFloat{};  // stored and restored; no rule changes it
    std::vector<int> weightObj;       // draw weight per gift in play (3 at first, at most 12)
    std::vector<int> weightExChange;  // the copy the box draw uses
    int currentIndex = 0;
    int maxIndex = 0;
    bool weightNull = false;
    std::array<int, kDiceKinds> sumShaizi{};
    std::array<int, kGemKinds> sumBaoshi{};

    // Scene start: the stored ledger (or the first-launch one) and the pieces.
    void start() override;

    void checkSaveInfo();
    void restoreInfo();
    void restoreShaiziAndBaoshi();
    // Applies the focus rules after a gift's units changed, and stores the ledger.
    void checkObjNumber();
    // True when no gift can receive units any more (stays true until restart).
    bool checkWeight();
    // Kinds of dice and gems owned.
    int shaiziNumber() const;
    int baoshiNumber() const;
    void updateWeight();

    // A piece more of dice kind d / gem kind g, stored at once.
    void addShaizi(int d);
    void addBaoshi(int g);
};

}  // namespace hexpop
