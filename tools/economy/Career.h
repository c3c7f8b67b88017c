#pragma once
// A long career of the shipped levels, played through the game's own reward
// generator: every pickup a level keeps (the board builder's caps and
// switches decide) is collected, dollars are paid in at the level's end, and
// the gift-card balls of a level are paid at one drawn rate.
#include <array>
#include <string>
#include <vector>

namespace economy {

struct Balances {
    int level = 0;
    double coins = 0, dollars = 0, giftCard = 0;
};

// Draws and what they paid, per band of one currency.
struct BandDraws {
    long long draws = 0;
    double paid = 0;
    int firstLevel = 0;  // the level of the first draw in the band (0: none)
};

struct CareerResult {
    std::vector<Balances> afterLevel;  // one entry per level played
    std::array<BandDraws, 9> dollarBands{};
    std::array<BandDraws, 7> coinBands{};
    std::array<BandDraws, 4> giftCardBands{};
    std::string error;
};

// Plays levels 1..levels with the cash economy on. The game's scene and
// levels are read from the assets folder.
CareerResult playCareer(const std::string& assetsDir, int levels, unsigned seed);

}  // namespace economy
