#pragma once
// The reward amounts: every coin, dollar and gift-card pickup and every
// treasure box draws here. Candidates come in tables with integer weights,
// and the table in force is chosen by the player's balance: the nearer the
// balance is to its cap, the smaller the candidates. All tables are scene
// data (assets/scene/Main.json); candidates are stored in tenths.
#include <span>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace hexpop {

class Exchange;

class GoldAndDollarRandomUtil : public engine::Component {
public:
    // No pickup takes a balance past these.
    static constexpr double kDollarCap = 300;
    static constexpr int kGoldCap = 3'000'000;
    static constexpr double kAmazonCap = 1000;
    static constexpr int kDollarBands = 9, kGoldBands = 7, kAmazonBands = 4;
    static constexpr int kBoxKinds = 7;

    // Box reward codes (the reward popup's icons by code).
    static constexpr int kGemCodeBase = 18, kGiftCodeBase = 42;
    static constexpr int kBombCode = 54, kLaserCode = 55, kLightningCode = 56, kRainbowCode = 57;
    static constexpr int kGiftCardCode = 58;

    // Dollar candidates x10 and their weights, one pair per balance band.
    std::vector<float> gradient0, gradient1, gradient2, gradient3, gradient4, gradient5, gradient6, gradient7, gradient8;
    std::vector<int> weight0, weight1, weight2, weight3, weight4, weight5, weight6, weight7, weight8;
    // Coin candidates x10 and their weights.
    std::vector<int> gold0, gold1, gold2, gold3, gold4, gold5, gold6;
    std::vector<int> weightGold0, weightGold1, weightGold2, weightGold3, weightGold4, weightGold5, weightGold6;
    // Gift-card candidates x10 (per gift-card ball) and their weights.
    std::vector<int> amazon0, amazon1, amazon2, amazon3;
    std::vector<int> weightAmazon0, weightAmazon1, weightAmazon2, weightAmazon3;
    // Weights of the box kinds 0-6: dice piece, gem piece, gift progress,
    // bomb, laser, lightning, rainbow. Entries 2-6 are rewritten at each draw.
    std::vector<int> weightBox;

    // The band of each balance (the table number in force).
    static int dollarBand(double dollars);
    static int goldBand(int coins);
    static int amazonBand(double giftCardValue);

    // A dollar amount, by GameManager::dollarNumber.
    float obtainDollar();
    // A coin amount, by GameManager::goldNumber.
    int obtainGold();
    // A gift-card amount per gift-card ball, by GameManager::amazonNumber.
    float obtainAmazon();
    // Draws a box reward, grants it and returns its code.
    int obtainBox();
    // One unit of progress on redeemable gift i.
    void addPro(int i);
    // A box kind drawn without granting anything (the treasure-box screen).
    int theBoxIndex();

    // What is left under each cap, counting what the level has collected but
    // not yet paid into the balance. Never negative.
    static double dollarHeadroom();
    static int goldHeadroom();
    static double amazonHeadroom();

    // One line per table that cannot be drawn from (empty, weights summing to
    // 0 or below, candidates and weights of different lengths), naming it.
    std::vector<std::string> checkTables() const;

    // The scene check: logs every bad table once when the scene starts.
    void start() override;

private:
    // The candidate drawn from the named pair, or false (logged) when the
    // pair cannot be drawn from.
    template <class Candidate>
    bool draw(const char* weightsName, std::span<const int> weights, const char* candidatesName,
              const std::vector<Candidate>& candidates, Candidate& out) const;
    // Weights 2-6 of the box for the current level and ledger.
    void rewriteBoxWeights();
    void dropGiftProgressWhenDone();
    // A dice or gem piece other than `excluded`, added to the ledger; the piece.
    int grantPiece(int kinds, int excluded, void (Exchange::*add)(int), int (Exchange::*owned)() const);
    int grantGiftProgress();
};

}  // namespace hexpop
