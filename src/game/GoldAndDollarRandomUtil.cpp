/*
 * Draws random reward amounts from weighted tables and hands out treasure-box contents. For
 * dollars, coins and gift cards the player's balance picks a band, the band indexes an array of
 * member pointers, and the pair found there goes through draw, which logs and refuses unusable
 * tables. Stored tenths are then divided by ten, and dollars and coins are also held to the room
 * left under their cap. Those functions only return an amount, whereas obtainBox adjusts and
 * validates weightBox, then changes counters on the GameManager or its Exchange ledger. Balances,
 * level and ledger are read from GameManager::Instance at each call.
 */
#include "game/GoldAndDollarRandomUtil.h"

#include <algorithm>
#include <cstdint>

#include "game/Exchange.h"
#include "game/GameManager.h"
#include "game/RandomUtil.h"
#include "game/ReadMapInfo.h"
#include "locale/NumberText.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "sdk/facade/QSDKManager.h"

namespace hexpop {

using Self = GoldAndDollarRandomUtil;

namespace {

// Ties a weight table to its candidates through pointers to members, so one constant array serves
// whichever component applies it with this->*. The two strings are used only to name the pair in
// log messages.
struct DollarTable { const char* weights; std::vector<int> Self::*w; const char* candidates; std::vector<float> Self::*c; };
struct IntTable { const char* weights; std::vector<int> Self::*w; const char* candidates; std::vector<int> Self::*c; };

// The position in the array is the band number returned by dollarBand, so the rows must stay in
// band order.
constexpr DollarTable kDollarTables[Self::kDollarBands] = {
    {"weight0", &Self::weight0, "gradient0", &Self::gradient0}, {"weight1", &Self::weight1, "gradient1", &Self::gradient1},
    {"weight2", &Self::weight2, "gradient2", &Self::gradient2}, {"weight3", &Self::weight3, "gradient3", &Self::gradient3},
    {"weight4", &Self::weight4, "gradient4", &Self::gradient4}, {"weight5", &Self::weight5, "gradient5", &Self::gradient5},
    {"weight6", &Self::weight6, "gradient6", &Self::gradient6}, {"weight7", &Self::weight7, "gradient7", &Self::gradient7},
    {"weight8", &Self::weight8, "gradient8", &Self::gradient8},
};
constexpr IntTable kGoldTables[Self::kGoldBands] = {
    {"weightGold0", &Self::weightGold0, "gold0", &Self::gold0}, {"weightGold1", &Self::weightGold1, "gold1", &Self::gold1},
    {"weightGold2", &Self::weightGold2, "gold2", &Self::gold2}, {"weightGold3", &Self::weightGold3, "gold3", &Self::gold3},
    {"weightGold4", &Self::weightGold4, "gold4", &Self::gold4}, {"weightGold5", &Self::weightGold5, "gold5", &Self::gold5},
    {"weightGold6", &Self::weightGold6, "gold6", &Self::gold6},
};
constexpr IntTable kAmazonTables[Self::kAmazonBands] = {
    {"weightAmazon0", &Self::weightAmazon0, "amazon0", &Self::amazon0},
    {"weightAmazon1", &Self::weightAmazon1, "amazon1", &Self::amazon1},
    {"weightAmazon2", &Self::weightAmazon2, "amazon2", &Self::amazon2},
    {"weightAmazon3", &Self::weightAmazon3, "amazon3", &Self::amazon3},
};

// Why a pair of tables cannot be drawn from, or empty when it can.
std::string tableProblem(std::span<const int> weights, size_t candidates) {
    // The texts are predicates without a subject; callers put the table name in front of them.
    if (weights.empty()) return "is empty";
    if (weights.size() != candidates)
        return "has " + std::to_string(weights.size()) + " weights for " + std::to_string(candidates) + " candidates";
    // Summed in long long so that several large int weights cannot overflow the total.
    long long sum = 0;
    for (int w : weights) {
        if (w < 0) return "has a negative weight";
        sum += w;
    }
    // Single zeros are fine and just switch a candidate off: {0, 3} passes, {0, 0} is refused.
    if (sum <= 0) return "has weights summing to 0";
    return {};
}

// Null when no manager is set, so callers either test the result or rely on a caller that has.
GameManager* game() { return GameManager::Instance; }

}  // namespace

// Each limit belongs to the band above it: 240 gives band 3, while 239.99 still gives band 2.
int Self::dollarBand(double d) {
    if (!(d >= 0)) return 8;  // negative (or not a number): the last table
    if (d < 100) return 0;
    if (d < 200) return 1;
    if (d < 240) return 2;
    if (d < 260) return 3;
    if (d < 280) return 4;
    if (d < 295) return 5;
    if (d < 298) return 6;
    if (d < 299.98) return 7;
    return 8;
}

int Self::goldBand(int coins) {
    // Compared as unsigned: a negative balance counts as the largest.
    const auto g = static_cast<uint32_t>(coins);
    // These limits are inclusive: 2,799,999 is band 0 and 2,800,000 is band 1. A balance of -1
    // becomes 4,294,967,295 and falls through to band 6.
    if (g <= 2'799'999u) return 0;
    if (g <= 2'849'999u) return 1;
    if (g <= 2'899'999u) return 2;
    if (g <= 2'949'999u) return 3;
    if (g <= 2'989'999u) return 4;
    if (g <= 2'994'999u) return 5;
    return 6;
}

int Self::amazonBand(double a) {
    if (a >= 0 && a < 900) return 0;
    if (a >= 900 && a < 980) return 1;
    if (a >= 980 && a < 995) return 2;
    // Takes 995 and above, and also negative values and NaN, which fail all three range tests.
    return 3;
}

double Self::dollarHeadroom() {
    const GameManager* gm = game();
    if (!gm) return kDollarCap;
    // With 290 in the balance and 4 collected in the level, 6 is left. The outer max turns an
    // overshoot into 0.
    return std::max(0.0, kDollarCap - static_cast<double>(gm->dollarNumber) - gm->currentDollarNumber);
}

int Self::goldHeadroom() {
    const GameManager* gm = game();
    if (!gm) return kGoldCap;
    // The inner max treats a negative balance as 0; otherwise the room would exceed kGoldCap and
    // the subtraction could overflow.
    return std::max(0, kGoldCap - std::max(0, gm->goldNumber));
}

double Self::amazonHeadroom() {
    const GameManager* gm = game();
    if (!gm) return kAmazonCap;
    return std::max(0.0, kAmazonCap - gm->amazonNumber);
}

template <class Candidate>
bool Self::draw(const char* weightsName, std::span<const int> weights, const char* candidatesName,
                const std::vector<Candidate>& candidates, Candidate& out) const {
    // The check has to precede the draw, because the drawn index goes into candidates without a
    // bounds test and relies on both lengths being equal. On refusal out is left untouched.
    if (const std::string problem = tableProblem(weights, candidates.size()); !problem.empty()) {
        engine::Log::error(std::string("reward draw refused: ") + weightsName + "/" + candidatesName + " " + problem);
        return false;
    }
    out = candidates[static_cast<size_t>(RandomUtil::Inder(weights))];
    return true;
}

float Self::obtainDollar() {
    const GameManager* gm = game();
    // Without a manager the balance counts as 0, which selects band 0.
    const DollarTable& t = kDollarTables[dollarBand(gm ? gm->dollarNumber : 0.0)];
    float candidate = 0;
    if (!draw(t.weights, this->*t.w, t.candidates, this->*t.c, candidate)) return 0;
    // A candidate of 25 means 2.5; with only 1.2 left under the cap the result is 1.2.
    return static_cast<float>(std::min<double>(candidate / 10.0, dollarHeadroom()));
}

int Self::obtainGold() {
    const GameManager* gm = game();
    const IntTable& t = kGoldTables[goldBand(gm ? gm->goldNumber : 0)];
    int candidate = 0;
    if (!draw(t.weights, this->*t.w, t.candidates, this->*t.c, candidate)) return 0;
    // Integer division drops the last digit, so 57 pays 5. The clamp needs its upper bound to be
    // at least 0, which goldHeadroom guarantees.
    return std::clamp(candidate / 10, 0, goldHeadroom());
}

float Self::obtainAmazon() {
    const GameManager* gm = game();
    const IntTable& t = kAmazonTables[amazonBand(gm ? gm->amazonNumber : 0.0)];
    int candidate = 0;
    if (!draw(t.weights, this->*t.w, t.candidates, this->*t.c, candidate)) return 0;
    return std::max(0.f, static_cast<float>(candidate) / 10.f);
}

void Self::dropGiftProgressWhenDone() {
    GameManager* gm = game();
    // Tests the size itself because callers run it before any check of weightBox. Nothing in this
    // class sets the entry back to a positive weight afterwards.
    if (gm && gm->exChange && gm->exChange->checkWeight() && weightBox.size() > 2) weightBox[2] = 0;
}

void Self::rewriteBoxWeights() {
    const GameManager* gm = game();
    const ReadMapInfo* map = gm ? gm->loadMap : nullptr;
    if (!gm || !map || weightBox.size() < kBoxKinds) return;
    const int level = gm->LeveL;
    // The comparison is strict: with boomLevel 10, level 10 still has weight 0 and level 11 gets
    // 5.
    weightBox[3] = level > map->boomLevel ? 5 : 0;
    weightBox[4] = level > map->laserLevel ? 5 : 0;
    weightBox[5] = level > map->ligthningLevel ? 5 : 0;
    weightBox[6] = level > map->caiqiuLevel ? 5 : 0;
}

// The member pointers let dice and gems share one path. The caller must have checked that a
// manager exists, as obtainBox does.
int Self::grantPiece(int kinds, int excluded, void (Exchange::*add)(int), int (Exchange::*owned)() const) {
    GameManager& gm = *game();
    // Never the piece this installation is not to receive.
    int piece;
    // Redraws until the piece differs, so the range must hold at least one piece other than
    // excluded.
    do piece = engine::Random::global().range(0, kinds);
    while (piece == excluded);
    Exchange* ledger = gm.exChange;
    if (ledger) (ledger->*add)(piece);
    // The owned count is read after the add. Without a ledger the piece is still returned and 0 is
    // reported.
    QSDKManager::Track513Commit("get_Valuables", std::to_string(ledger ? (ledger->*owned)() : 0), std::to_string(gm.LeveL));
    return piece;
}

int Self::grantGiftProgress() {
    Exchange* ledger = game()->exChange;
    if (!ledger) return 0;
    const int b = RandomUtil::Inder(ledger->weightExChange);
    // Guards the array access below and the returned code against a draw that names no gift.
    if (b < 0 || b >= Exchange::kGifts) {
        engine::Log::error("box gift progress refused: the ledger has no gift in play");
        return 0;
    }
    // Comes before the tracking call so that the reported amount includes this unit. For b = 1 the
    // event carries gift number 2 and the method returns 43.
    addPro(b);
    QSDKManager::Track513Commit("get_gift", generalNumber(ledger->currentObjNumber[static_cast<size_t>(b)], 7),
                                std::to_string(b + 1));
    return kGiftCodeBase + b;
}

int Self::obtainBox() {
    GameManager* gm = game();
    if (!gm) return 0;
    dropGiftProgressWhenDone();
    rewriteBoxWeights();
    // The box has no candidate table, so its own size is passed twice and only emptiness, sign and
    // sum are tested; the kind count is compared separately. This follows the rewrite because the
    // rewrite can change the sum.
    if (const std::string problem = tableProblem(weightBox, weightBox.size()); !problem.empty() || weightBox.size() < kBoxKinds) {
        engine::Log::error("box draw refused: weightBox " + (problem.empty() ? std::string("has fewer than 7 kinds") : problem));
        return 0;
    }
    switch (RandomUtil::Inder(weightBox)) {
        // Dice pieces use their bare number as the code, while gems are shifted by kGemCodeBase:
        // gem piece 3 returns 21.
        case 0: return grantPiece(Exchange::kDiceKinds, gm->shaizi, &Exchange::addShaizi, &Exchange::shaiziNumber);
        case 1:
            return kGemCodeBase +
                   grantPiece(Exchange::kGemKinds, gm->baoshi, &Exchange::addBaoshi, &Exchange::baoshiNumber);
        case 2: return grantGiftProgress();
        case 3: ++gm->boomNumber; return kBombCode;
        case 4: ++gm->laserNumber; return kLaserCode;
        case 5: ++gm->lightningNmber; return kLightningCode;
        case 6: ++gm->caiqiuNumber; return kRainbowCode;
        default: return 0;
    }
}

void Self::addPro(int i) {
    GameManager* gm = game();
    if (!gm || !gm->exChange || i < 0 || i >= Exchange::kGifts) return;
    gm->exChange->currentObjNumber[static_cast<size_t>(i)] += 1;
    // Runs after the increment so that the ledger checks the new amount.
    gm->exChange->checkObjNumber();
}

int Self::theBoxIndex() {
    dropGiftProgressWhenDone();
    return RandomUtil::Inder(weightBox);
}

std::vector<std::string> Self::checkTables() const {
    std::vector<std::string> problems;
    // Takes the candidate count instead of the vector, so float and int tables share the same
    // check.
    auto check = [&](const char* weights, std::span<const int> w, const char* candidates, size_t n) {
        if (std::string p = tableProblem(w, n); !p.empty())
            problems.push_back(std::string("reward table ") + weights + "/" + candidates + " " + p);
    };
    for (const DollarTable& t : kDollarTables) check(t.weights, this->*t.w, t.candidates, (this->*t.c).size());
    for (const IntTable& t : kGoldTables) check(t.weights, this->*t.w, t.candidates, (this->*t.c).size());
    for (const IntTable& t : kAmazonTables) check(t.weights, this->*t.w, t.candidates, (this->*t.c).size());
    // Only the length is tested here; obtainBox judges the weights after rewriting them.
    if (weightBox.size() < kBoxKinds)
        problems.push_back("reward table weightBox has " + std::to_string(weightBox.size()) + " of its 7 kinds");
    return problems;
}

void Self::start() {
    // Logging does not stop the scene; a bad amount table is refused again at each draw and pays
    // 0.
    for (const std::string& problem : checkTables()) engine::Log::error(problem);
}

}  // namespace hexpop
