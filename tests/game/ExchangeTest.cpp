// The redeem ledger: the focus gift, its hand-over at 80% of the target, the
// stop one unit short, what is stored and restored, and damaged stores.
#include <gtest/gtest.h>

#include <vector>

#include "game/EconomyFixture.h"

namespace hexpop::testing {
namespace {

engine::PlayerPrefs& store() { return engine::PlayerPrefs::instance(); }

class Ledger : public EconomyFixture {
protected:
    // One unit more for gift i, as a box gives it.
    void addUnit(int i) { rewards->addPro(i); }
};

TEST_F(Ledger, TheFirstLaunchPutsThreeGiftsInPlayWithTheFirstInFocus) {
    // Here the scene start sets the ledger up; the tests that do not tick call checkSaveInfo
    // themselves.
    scene.tick(1.0 / 60);  // scene start
    EXPECT_EQ(ledger->weightObj, (std::vector<int>{80, 10, 10}));
    EXPECT_EQ(ledger->weightExChange, ledger->weightObj);
    EXPECT_EQ(ledger->maxIndex, 3);
    EXPECT_EQ(ledger->currentIndex, 0);
    EXPECT_EQ(store().getInt("maxIndex", 0), 3);
    EXPECT_EQ(store().getInt("weightObj0", 0), 80);
    EXPECT_EQ(store().getInt("weightObj2", 0), 10);
}

TEST_F(Ledger, TheFocusMovesOnAtEightyPercentAndAGiftStopsOneUnitShort) {
    struct Case { int target; int focusMovesAt; int stopsAt; };
    // 80% of 100 is 80; of 7 it is 5.6, whose whole part is 5.
    for (const Case c : {Case{100, 80, 99}, Case{7, 5, 6}}) {
        // Both cases share one fixture. Without clearing the store and the ledger's own fields,
        // the second checkSaveInfo would start from the counts and weights of the first target.
        store().deleteAll();
        ledger->weightObj.clear();
        ledger->currentObjNumber = {};
        ledger->currentIndex = 0;
        ledger->maxObjNumber[0] = c.target;
        ledger->checkSaveInfo();
        // Stops one unit before the hand-over, at 79 of 100 or 4 of 7, so the single addUnit after
        // the check is the one that moves the focus.
        for (int units = 1; units < c.focusMovesAt; ++units) addUnit(0);
        EXPECT_EQ(ledger->weightObj[0], 80) << "target " << c.target;
        addUnit(0);
        // The hand-over does three things: the old focus drops from 80 to 10, the next gift rises
        // to 80, and a fourth gift joins with 10.
        EXPECT_EQ(ledger->weightObj, (std::vector<int>{10, 80, 10, 10})) << "target " << c.target;
        EXPECT_EQ(ledger->currentIndex, 1);
        while (ledger->currentObjNumber[0] < c.stopsAt) addUnit(0);
        // At 99 of 100, or 6 of 7, the weight becomes 0 in the ledger, in its copy weightExChange
        // and in the store.
        EXPECT_EQ(ledger->weightObj[0], 0) << "target " << c.target;
        EXPECT_EQ(ledger->weightExChange[0], 0);
        EXPECT_EQ(store().getInt("weightObj0", -1), 0);
        EXPECT_EQ(store().getInt("maxIndex", 0), 4);
    }
}

TEST_F(Ledger, ALaterLaunchRestoresTheStoredLedgerWithItsFocus) {
    ledger->checkSaveInfo();
    // Gift 0 has a target of 100, so its 80th unit reaches 80% and brings a fourth gift into play.
    for (int i = 0; i < 80; ++i) addUnit(0);  // the focus moves to gift 1
    addUnit(2);
    store().setInt("weightObj1", 10);  // the focus weight is rebuilt from currentIndex

    // A second ledger shares nothing with the first but the store. Its targets are set by hand
    // before the restore, as the scene would give them.
    Exchange restored;
    restored.maxObjNumber = ledger->maxObjNumber;
    restored.checkSaveInfo();
    EXPECT_EQ(restored.maxIndex, 4);
    EXPECT_EQ(restored.currentIndex, 1);
    EXPECT_EQ(restored.weightObj, (std::vector<int>{10, 80, 10, 10}));
    EXPECT_FLOAT_EQ(restored.currentObjNumber[0], 80.f);
    EXPECT_FLOAT_EQ(restored.currentObjNumber[2], 1.f);
}

TEST_F(Ledger, TheFocusPassesEveryGiftAndTheListStopsAtTwelve) {
    ledger->maxObjNumber.assign(12, 10);  // the focus moves at 8 units
    ledger->checkSaveInfo();
    for (int gift = 0; gift < 12; ++gift)
        for (int units = 0; units < 8; ++units) addUnit(gift);
    // The list starts with three gifts and grows by one at each of the first nine hand-overs.
    // Gifts 9 and 10 then pass the focus on without adding a gift, and gift 11 has no one to pass
    // it to.
    EXPECT_EQ(ledger->weightObj.size(), 12u);
    EXPECT_EQ(ledger->weightObj[11], 10) << "the last focus gift drops to 10 without a successor";
    EXPECT_EQ(ledger->currentIndex, Exchange::kFocusDone);
}

TEST_F(Ledger, PiecesAreCountedByKindAndRestored) {
    ledger->addShaizi(3);
    ledger->addShaizi(3);
    ledger->addBaoshi(0);
    // Two units of piece 3 make one kind, so this is 1 while sumShaizi[3] is 2.
    EXPECT_EQ(ledger->shaiziNumber(), 1);
    EXPECT_EQ(ledger->baoshiNumber(), 1);
    Exchange restored;
    restored.restoreShaiziAndBaoshi();
    EXPECT_EQ(restored.sumShaizi[3], 2);
    EXPECT_EQ(restored.sumBaoshi[0], 1);
}

TEST_F(Ledger, NoWeightLeftMeansNoGiftCanProgressUntilTheNextStart) {
    ledger->checkSaveInfo();
    EXPECT_FALSE(ledger->checkWeight());
    ledger->weightObj = {0, 0, 0};
    EXPECT_TRUE(ledger->checkWeight());
    ledger->weightObj = {80, 10, 10};
    EXPECT_TRUE(ledger->checkWeight()) << "once seen, it stays";
}

TEST_F(Ledger, AnEditedStoreOrAShortTargetListNeverReadsPastTheGifts) {
    // Both stored numbers lie beyond the twelve gifts; maxIndex has to come back as 12, not 50,
    // because it sets how many weights are restored.
    store().setInt("maxIndex", 50);
    store().setInt("currentIndex", 40);
    ledger->checkSaveInfo();
    EXPECT_EQ(ledger->maxIndex, 12);
    EXPECT_EQ(ledger->weightObj.size(), 12u);

    ledger->maxObjNumber = {10};  // the scene gives one target for twelve gifts
    // Gift 0 has the one target, so gift 1 is the first without; the gap is reported in the log
    // that the fixture captures.
    ledger->checkObjNumber();
    EXPECT_NE(log.find("Exchange: no target for gift 1"), std::string::npos) << log;
}

}  // namespace
}  // namespace hexpop::testing
