// The reward amounts: the weighted draw, the table in force for each balance,
// the caps, bad tables, and the treasure-box prizes.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <vector>

#include "game/EconomyFixture.h"
#include "game/RandomUtil.h"

namespace hexpop::testing {
namespace {

using Rewards = GoldAndDollarRandomUtil;

// Each entry owns as many values of x as its weight, counted from 0. Over {1, 3}, x = 0 belongs to
// index 0 and x = 1, 2 or 3 to index 1. An entry of weight 0 owns none, so {0, 0, 5} gives index 2
// even for x = 0.
TEST(RandomUtil, TheWalkLandsOnTheEntryThatHoldsTheDraw) {
    struct Case { std::vector<int> weights; long long x; int index; };
    const Case cases[] = {
        {{1, 3}, 0, 0}, {{1, 3}, 1, 1}, {{1, 3}, 3, 1},
        {{0, 0, 5}, 0, 2}, {{0, 0, 5}, 4, 2},
        {{0, 0, 0}, 0, 2},  // every weight 0: the last index
        {{}, 0, -1},        // nothing to draw from
    };
    for (const Case& c : cases)
        EXPECT_EQ(RandomUtil::indexAt(c.weights, c.x), c.index) << "x = " << c.x << " over " << c.weights.size();
}

TEST(RandomUtil, DrawsFollowTheirWeightsOverASeededRun) {
    // The fixed seed makes the counts repeat from run to run, so the tolerance below cannot fail
    // by chance now and then.
    engine::Random::global().setSeed(2024);
    // The weights sum to 100, so a weight divided by 100 is the expected share. Over 100,000 draws
    // the standard deviation of a share is at most about 0.0016, and the 0.005 allowed is roughly
    // three of those.
    const std::vector<int> weights = {10, 0, 20, 30, 40};
    std::array<int, 5> counts{};
    constexpr int kDraws = 100'000;
    for (int i = 0; i < kDraws; ++i) ++counts[static_cast<size_t>(RandomUtil::Inder(weights))];
    EXPECT_EQ(counts[1], 0) << "a weight of 0 is never drawn";
    for (size_t i = 0; i < weights.size(); ++i)
        EXPECT_NEAR(counts[i] / double(kDraws), weights[i] / 100.0, 0.005) << "index " << i;
}

class RewardBands : public EconomyFixture {
protected:
    // Table k of each currency pays k whole units (dollars, coins, gift-card value).
    void markTables() {
        // Pointers to members let one loop fill the numbered fields. The order is what matters:
        // element k has to be the field of table k, or the amount paid would no longer tell which
        // table was drawn from.
        std::vector<float> Rewards::*gradients[] = {&Rewards::gradient0, &Rewards::gradient1, &Rewards::gradient2, &Rewards::gradient3, &Rewards::gradient4,
                                              &Rewards::gradient5, &Rewards::gradient6, &Rewards::gradient7, &Rewards::gradient8};
        std::vector<int> Rewards::*dollarWeights[] = {&Rewards::weight0, &Rewards::weight1, &Rewards::weight2, &Rewards::weight3, &Rewards::weight4,
                                                &Rewards::weight5, &Rewards::weight6, &Rewards::weight7, &Rewards::weight8};
        for (int k = 0; k < 9; ++k) {
            // Amounts are stored in tenths, so table 3 holds 30 and pays 3. With one candidate of
            // weight 1 there is no chance left, and the amount drawn is the band number itself.
            rewards->*gradients[k] = {10.f * k};
            rewards->*dollarWeights[k] = {1};
        }
        std::vector<int> Rewards::*golds[] = {&Rewards::gold0, &Rewards::gold1, &Rewards::gold2, &Rewards::gold3, &Rewards::gold4, &Rewards::gold5, &Rewards::gold6};
        std::vector<int> Rewards::*goldWeights[] = {&Rewards::weightGold0, &Rewards::weightGold1, &Rewards::weightGold2, &Rewards::weightGold3,
                                              &Rewards::weightGold4, &Rewards::weightGold5, &Rewards::weightGold6};
        for (int k = 0; k < 7; ++k) {
            rewards->*golds[k] = {10 * k};
            rewards->*goldWeights[k] = {1};
        }
        std::vector<int> Rewards::*amazons[] = {&Rewards::amazon0, &Rewards::amazon1, &Rewards::amazon2, &Rewards::amazon3};
        std::vector<int> Rewards::*amazonWeights[] = {&Rewards::weightAmazon0, &Rewards::weightAmazon1, &Rewards::weightAmazon2, &Rewards::weightAmazon3};
        for (int k = 0; k < 4; ++k) {
            rewards->*amazons[k] = {10 * k};
            rewards->*amazonWeights[k] = {1};
        }
    }
};

TEST_F(RewardBands, EachDollarBalanceDrawsFromItsBand) {
    markTables();
    // The pairs sit on both sides of each edge, and a lower edge belongs to the band it opens:
    // 99.99 is still band 0 and 100 is band 1. A negative balance falls in the last band.
    const std::pair<float, int> cases[] = {
        {0.f, 0},      {99.99f, 0},   {100.f, 1},  {199.99f, 1}, {200.f, 2},    {239.99f, 2}, {240.f, 3},
        {260.f, 4},    {280.f, 5},    {294.99f, 5}, {295.f, 6},  {297.99f, 6}, {298.f, 7},   {299.979f, 7},
        {299.98f, 8},  {300.f, 8},    {-1.f, 8},
    };
    for (auto [balance, band] : cases) {
        gm->dollarNumber = balance;
        EXPECT_EQ(Rewards::dollarBand(balance), band) << balance;
        // Far under the cap, the candidate itself is paid.
        if (balance < 295) {
            // At 294.99 the 5 dollars of table 5 still fit under 300. At 295 table 6 would pay 6
            // with only 5 left, so from there on the amount is cut and no longer equals the band.
            EXPECT_FLOAT_EQ(rewards->obtainDollar(), static_cast<float>(band)) << balance;
        }
    }
}

TEST_F(RewardBands, EachCoinBalanceDrawsFromItsBand) {
    markTables();
    const std::pair<int, int> cases[] = {
        {0, 0},       {2'799'999, 0}, {2'800'000, 1}, {2'849'999, 1}, {2'850'000, 2}, {2'899'999, 2},
        {2'900'000, 3}, {2'949'999, 3}, {2'950'000, 4}, {2'989'999, 4}, {2'990'000, 5}, {2'994'999, 5},
        {2'995'000, 6}, {-1, 6},  // a negative balance counts as the largest
    };
    for (auto [balance, band] : cases) {
        gm->goldNumber = balance;
        EXPECT_EQ(Rewards::goldBand(balance), band) << balance;
        if (balance >= 0) {
            // No upper limit is needed as for dollars: even at 2,995,000 the 6 coins of table 6
            // fit under the cap. For the negative balance only the band is checked.
            EXPECT_EQ(rewards->obtainGold(), band) << balance;
        }
    }
}

TEST_F(RewardBands, EachGiftCardBalanceDrawsFromItsBand) {
    markTables();
    const std::pair<float, int> cases[] = {{0.f, 0}, {899.9f, 0}, {900.f, 1}, {979.9f, 1}, {980.f, 2},
                                           {994.9f, 2}, {995.f, 3}, {1000.f, 3}, {-5.f, 3}};
    for (auto [balance, band] : cases) {
        gm->amazonNumber = balance;
        EXPECT_EQ(Rewards::amazonBand(balance), band) << balance;
        // The draw pays its table's full amount at each of these balances, including 3 at 1000.
        EXPECT_FLOAT_EQ(rewards->obtainAmazon(), static_cast<float>(band)) << balance;
    }
}

TEST_F(RewardBands, NoDrawTakesABalancePastItsCap) {
    markTables();
    gm->goldNumber = 2'999'998;  // table 6 pays 6 coins, 2 are left
    EXPECT_EQ(rewards->obtainGold(), 2);
    gm->goldNumber = Rewards::kGoldCap;
    EXPECT_EQ(rewards->obtainGold(), 0);

    gm->dollarNumber = 299.5f;  // table 8 pays 8 dollars
    // The room left counts the saved balance and this level's winnings together: 300 - 299.5 - 0.3
    // = 0.2. With 0.5 won nothing is left and the draw pays 0.
    gm->currentDollarNumber = 0.3f;  // already won in this level
    // Floats near 300 are about 0.00003 apart, so the difference cannot be expected to be exactly
    // 0.2.
    EXPECT_NEAR(rewards->obtainDollar(), 0.2f, 1e-4);
    gm->currentDollarNumber = 0.5f;
    EXPECT_FLOAT_EQ(rewards->obtainDollar(), 0.f);
}

TEST_F(RewardBands, ABadTableIsNamedAtTheSceneCheckAndItsDrawsAreRefused) {
    // Each currency gets a different defect in its table 0, which is the table the draws further
    // down use.
    rewards->gold0 = {10, 20};
    rewards->weightGold0 = {0, 0};  // weights summing to 0
    rewards->gradient0 = {10, 20};
    rewards->weight0 = {1};  // one weight for two candidates
    // amazon0 / weightAmazon0 stay empty
    const auto problems = rewards->checkTables();
    // Searches for a part of any message, so neither the order of the problems nor the other
    // tables left unfilled matter.
    auto named = [&](const std::string& text) {
        for (const auto& p : problems)
            if (p.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(named("weightGold0/gold0 has weights summing to 0"));
    EXPECT_TRUE(named("weight0/gradient0 has 1 weights for 2 candidates"));
    EXPECT_TRUE(named("weightAmazon0/amazon0 is empty"));
    EXPECT_TRUE(named("weightBox has 0 of its 7 kinds"));

    scene.tick(1.0 / 60);  // the scene check logs them
    EXPECT_NE(log.find("reward table weightGold0/gold0 has weights summing to 0"), std::string::npos) << log;

    // A refused draw pays 0 and the game goes on; the reason goes to the log, with the same
    // wording that checkTables gives.
    EXPECT_EQ(rewards->obtainGold(), 0);
    EXPECT_FLOAT_EQ(rewards->obtainDollar(), 0.f);
    EXPECT_FLOAT_EQ(rewards->obtainAmazon(), 0.f);
    EXPECT_EQ(rewards->obtainBox(), 0);
    EXPECT_NE(log.find("reward draw refused: weightGold0/gold0 has weights summing to 0"), std::string::npos) << log;
    EXPECT_NE(log.find("box draw refused"), std::string::npos) << log;
}

TEST(RewardTables, TheShippedTablesCanAllBeDrawnFrom) {
    GameScene game;
    ASSERT_NE(game.gm().my_Dollar, nullptr);
    // Comparing with an empty list, rather than asking whether it is empty, makes a failure print
    // the problems found.
    EXPECT_EQ(game.gm().my_Dollar->checkTables(), std::vector<std::string>{});
}

class BoxRewards : public EconomyFixture {
protected:
    // Gives one kind the whole weight. obtainBox itself rewrites some of these weights, so a test
    // that draws repeatedly calls this again before each draw.
    void onlyKind(int kind) {
        rewards->weightBox.assign(7, 0);
        rewards->weightBox[static_cast<size_t>(kind)] = 1;
    }
};

TEST_F(BoxRewards, APieceIsNeverTheOneThisInstallationDoesNotReceive) {
    gm->shaizi = 5;
    gm->baoshi = 23;
    gm->LeveL = 1;  // no prop unlocked: weights 3-6 become 0
    ledger->checkSaveInfo();
    std::set<int> dice, gems;
    // 400 draws of each kind give a gem about 17 appearances on average, so a piece absent from
    // the set was excluded rather than unlucky.
    for (int i = 0; i < 400; ++i) {
        onlyKind(0);
        dice.insert(rewards->obtainBox());
        onlyKind(1);
        // All kinds share one range of codes; taking off the base gives the gem's own number,
        // comparable with baoshi.
        gems.insert(rewards->obtainBox() - Rewards::kGemCodeBase);
    }
    EXPECT_EQ(dice.count(5), 0u);
    EXPECT_EQ(gems.count(23), 0u);
    EXPECT_EQ(dice.size(), 17u) << "every other piece comes";
    EXPECT_EQ(gems.size(), 23u);
    EXPECT_EQ(ledger->sumShaizi[5], 0);
    // Each piece's count is stored under its own numbered key and has to agree with the ledger.
    // The smallest die drawn serves as the sample.
    EXPECT_EQ(engine::PlayerPrefs::instance().getInt("sumShaizi" + std::to_string(*dice.begin()), 0),
              ledger->sumShaizi[static_cast<size_t>(*dice.begin())]);
    ASSERT_FALSE(QSDKManager::sentEvents().empty());
    // The loop ends on a gem draw, so the last event carries the gem total.
    const auto& last = QSDKManager::sentEvents().back();
    EXPECT_EQ(last.name, "get_Valuables");
    EXPECT_EQ(last.value1, std::to_string(ledger->baoshiNumber()));
}

TEST_F(BoxRewards, PropsComeOnlyAfterTheirUnlockLevel) {
    // With the default unlock levels (bomb 3, rainbow 5, lightning 7, laser 9).
    struct Case { int level; std::array<int, 4> weights; };  // bomb, laser, lightning, rainbow
    // A prop opens one level after its unlock level: at 3 the bomb still weighs 0, at 4 it weighs
    // 5. The columns follow the order of weightBox, not the order of unlocking, which is why level
    // 6 fills the first and the last.
    const Case cases[] = {{3, {0, 0, 0, 0}}, {4, {5, 0, 0, 0}}, {6, {5, 0, 0, 5}}, {8, {5, 0, 5, 5}}, {10, {5, 5, 5, 5}}};
    for (const Case& c : cases) {
        gm->LeveL = c.level;
        // The 9s are neither 0 nor 5, so either result proves that obtainBox set the weight
        // itself. The list is refilled for each level because the previous call changed it.
        rewards->weightBox = {1, 1, 0, 9, 9, 9, 9};
        rewards->obtainBox();
        EXPECT_EQ((std::array<int, 4>{rewards->weightBox[3], rewards->weightBox[4], rewards->weightBox[5],
                                      rewards->weightBox[6]}),
                  c.weights)
            << "level " << c.level;
    }
    gm->LeveL = 4;
    onlyKind(3);
    rewards->weightBox[0] = 0;
    const int bombs = gm->boomNumber;
    // At level 4 the bomb is the only open prop and kinds 0 to 2 weigh 0, so it is certain to be
    // drawn. obtainBox adds it to the player's bombs itself; the caller gets only the code.
    EXPECT_EQ(rewards->obtainBox(), Rewards::kBombCode);
    EXPECT_EQ(gm->boomNumber, bombs + 1);
}

TEST_F(BoxRewards, GiftProgressGoesToTheLedgerUntilNoGiftCanTakeMore) {
    ledger->checkSaveInfo();
    gm->LeveL = 1;
    onlyKind(2);
    const int code = rewards->obtainBox();
    ASSERT_GE(code, Rewards::kGiftCodeBase);
    const int gift = code - Rewards::kGiftCodeBase;
    EXPECT_FLOAT_EQ(ledger->currentObjNumber[static_cast<size_t>(gift)], 1.f);
    const auto& event = QSDKManager::sentEvents().back();
    EXPECT_EQ(event.name, "get_gift");
    EXPECT_EQ(event.value1, "1");
    // The gift's index counts from 0 but the event counts from 1, so gift 0 is reported as "1".
    // value1 is the progress reached.
    EXPECT_EQ(event.value2, std::to_string(gift + 1));

    ledger->weightObj.assign(3, 0);  // every gift in play is one short of its target
    // Gift progress would hold 9 of the 10 shares here. With no gift able to take more, one call
    // must set its weight to 0, which leaves kind 0 as the only prize at level 1.
    rewards->weightBox = {1, 0, 9, 0, 0, 0, 0};
    rewards->obtainBox();
    EXPECT_EQ(rewards->weightBox[2], 0) << "gift progress leaves the box prizes";
}

}  // namespace
}  // namespace hexpop::testing
