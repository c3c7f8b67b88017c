/*
 * Keeps the redeem ledger: the progress and weight of each gift, the gift in focus, and the counts
 * of dice and gems. start() restores it from PlayerPrefs or sets up the first launch. Later,
 * checkObjNumber() turns progress into new weights and saves them, while addShaizi() and
 * addBaoshi() save each gain at once. weightObj is the working list, and updateWeight() copies it
 * to weightExChange once a pass has finished changing it.
 */
#include "game/Exchange.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"

namespace hexpop {

namespace {
engine::PlayerPrefs& store() { return engine::PlayerPrefs::instance(); }
std::string ledgerKey(const char* prefix, int i) { return prefix + std::to_string(i); }
}  // namespace

void Exchange::start() {
    checkSaveInfo();
    restoreShaiziAndBaoshi();
    weightNull = false;
}

void Exchange::checkSaveInfo() {
    // The maxIndex key doubles as the mark that a ledger exists, which is why the first launch
    // writes it after the weights it counts.
    if (store().hasKey("maxIndex")) {
        restoreInfo();
        return;
    }
    // First launch: the first gift in focus, two more in play.
    weightObj = {kFocusWeight, kOtherWeight, kOtherWeight};
    for (int i = 0; i < 3; ++i) store().setInt(ledgerKey("weightObj", i), weightObj[static_cast<size_t>(i)]);
    maxIndex = 3;
    store().setInt("maxIndex", maxIndex);
    updateWeight();
}

void Exchange::restoreInfo() {
    // An edited store cannot put more gifts in play than there are.
    maxIndex = std::clamp(store().getInt("maxIndex", 0), 0, kGifts);
    currentIndex = store().getInt("currentIndex", 0);
    // The loop below appends, so old entries must go first or a second restore would double the
    // list.
    weightObj.clear();
    for (int i = 0; i < maxIndex; ++i) {
        currentObjNumber[static_cast<size_t>(i)] = store().getFloat(ledgerKey("currentObjNumber", i), 0);
        currentObjNumberFloat[static_cast<size_t>(i)] = store().getFloat(ledgerKey("currentObjNumberFloat", i), 0);
        weightObj.push_back(store().getInt(ledgerKey("weightObj", i), 0));
    }
    // Puts the focus back on the current gift; an index outside the restored list leaves the saved
    // weights as they are.
    if (currentIndex >= 0 && currentIndex <= 11 && currentIndex < maxIndex)
        weightObj[static_cast<size_t>(currentIndex)] = kFocusWeight;
    updateWeight();
}

void Exchange::restoreShaiziAndBaoshi() {
    for (int d = 0; d < kDiceKinds; ++d)
        if (store().hasKey(ledgerKey("sumShaizi", d))) sumShaizi[static_cast<size_t>(d)] = store().getInt(ledgerKey("sumShaizi", d), 0);
    for (int g = 0; g < kGemKinds; ++g)
        if (store().hasKey(ledgerKey("sumBaoshi", g))) sumBaoshi[static_cast<size_t>(g)] = store().getInt(ledgerKey("sumBaoshi", g), 0);
}

// Example for a target of 50: at 40, which is 80%, the focus gift drops to the ordinary weight,
// the next gift takes the focus and one more is appended. At 49 the weight becomes 0.
void Exchange::checkObjNumber() {
    // The walk visits entries appended during it too.
    for (size_t i = 0; i < weightObj.size(); ++i) {
        if (i >= maxObjNumber.size() || i >= currentObjNumber.size()) {
            engine::Log::error("Exchange: no target for gift " + std::to_string(i) + " (the scene gives " +
                               std::to_string(maxObjNumber.size()) + " of 12); the ledger stops there");
            // The gifts before this one are already saved, and the totals after the loop are still
            // written.
            break;
        }
        const float c = currentObjNumber[i];
        const float m = static_cast<float>(maxObjNumber[i]);
        if (c + 1 == m) {
            weightObj[i] = 0;  // one short of its target: no more units from boxes
        } else if (c >= std::floor(m * 0.8f) && weightObj[i] > kOtherWeight) {
            // The focus gift passes the focus on and one more gift comes into play.
            weightObj[i] = kOtherWeight;
            // Appending stops at twelve gifts. push_back may move the list's storage, so the loop
            // goes by index and holds no iterator.
            if (weightObj.size() <= 11) {
                if (i + 1 < weightObj.size()) weightObj[i + 1] = kFocusWeight;
                weightObj.push_back(kOtherWeight);
            }
            ++currentIndex;
        }
        if (currentIndex == 10 && (weightObj.size() <= 10 || weightObj[10] != kFocusWeight)) currentIndex = kFocusDone;
        const int n = static_cast<int>(i);
        store().setFloat(ledgerKey("currentObjNumber", n), c);
        store().setFloat(ledgerKey("currentObjNumberFloat", n), currentObjNumberFloat[i]);
        store().setInt(ledgerKey("weightObj", n), weightObj[i]);
    }
    updateWeight();
    maxIndex = static_cast<int>(weightObj.size());
    store().setInt("maxIndex", maxIndex);
    store().setInt("currentIndex", currentIndex);
}

bool Exchange::checkWeight() {
    // An empty list also sums to 0. Once set, weightNull keeps the answer true until start()
    // clears it, even if weights return.
    if (std::accumulate(weightObj.begin(), weightObj.end(), 0) == 0) {
        weightNull = true;
        return true;
    }
    return weightNull;
}

// Counts the kinds owned, not the dice: counts of 3, 0 and 1 give 2.
int Exchange::shaiziNumber() const {
    return static_cast<int>(std::count_if(sumShaizi.begin(), sumShaizi.end(), [](int n) { return n > 0; }));
}

int Exchange::baoshiNumber() const {
    return static_cast<int>(std::count_if(sumBaoshi.begin(), sumBaoshi.end(), [](int n) { return n > 0; }));
}

void Exchange::updateWeight() { weightExChange = weightObj; }

void Exchange::addShaizi(int d) {
    if (d < 0 || d >= kDiceKinds) return;
    // The increment comes first, so the stored value already includes the new die.
    store().setInt(ledgerKey("sumShaizi", d), ++sumShaizi[static_cast<size_t>(d)]);
}

void Exchange::addBaoshi(int g) {
    if (g < 0 || g >= kGemKinds) return;
    store().setInt(ledgerKey("sumBaoshi", g), ++sumBaoshi[static_cast<size_t>(g)]);
}

}  // namespace hexpop
