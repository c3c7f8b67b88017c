#pragma once
// What the bot knows of the board: a plain copy of the cell kinds, and the
// value of landing a ball of some colour in a free cell — how many colour
// balls the shot would take off (its burst and what then drops) and, for a
// shot that bursts nothing, how many of its colour it would join.
#include <vector>

#include "game/BoardSearch.h"

namespace hexpop {

class ReadMapInfo;

// The board's kinds by cell number (row * columns + column, rows from the bottom).
struct BoardSnapshot {
    HexGrid grid;
    std::vector<int> kinds;  // kind::Empty for an empty cell and for the missing last cell of odd rows

    static BoardSnapshot of(const ReadMapInfo& map);
    int kindAt(int cell) const { return kinds[static_cast<size_t>(cell)]; }
    bool hasColours() const;
};

struct ShotValue {
    int burst = 0;             // balls of the burst set (the landed ball, its group, touching sha balls)
    int dropped = 0;           // balls left hanging from nothing afterwards
    int coloursCleared = 0;    // colour balls of the board among both
    int sameColourGroup = 0;   // board balls of its colour the landed ball joins (a shot that bursts nothing)
    int landingRow = 0;
};

// The value of a ball of kind `colour` landing in `cell`.
ShotValue valueOfLanding(const BoardSnapshot& board, int cell, int colour);

// True when shot a is to be preferred to shot b: more colour balls cleared,
// then a bigger group joined, then a higher landing (it buries less).
bool betterShot(const ShotValue& a, const ShotValue& b);

}  // namespace hexpop
