#pragma once

// A simulated player who clears a level the way the game plays it: the launcher draws colours
// from the three lowest rows that hold colour balls, the next ball never repeats the previous
// next ball's colour, the two balls can be swapped for free, a shot lands in a free cell next to
// a ball (or under the ceiling) that is open to the launcher, three or more touching balls of a
// colour burst together with the sha balls touching them, and whatever no longer hangs from the
// ceiling falls. A shot landing in a bubble pops it; a lightning bubble clears its row.
//
// Two kinds of player: the planner aims perfectly and weighs what each shot bursts and drops; the
// casual player bursts the biggest group in reach, never thinks about what falls, and otherwise
// puts a ball next to one of its colour. The move budget adds a margin on top of the worst run of
// either (LevelDesigner.cpp).

#include <cstdint>

#include "HexBoard.h"

namespace levelgen {

enum class PlayStyle { Planner, Casual };

struct PlaytestResult {
  bool won = false;
  int shots = 0;
};

struct PlaytestSummary {
  int runs = 0;
  int wins = 0;
  int worstShots = 0;  // most shots any winning run needed
  int medianShots = 0;
};

PlaytestResult playtest(const HexBoard& level, PlayStyle style, std::uint64_t seed, int shotLimit);

PlaytestSummary playtestRuns(const HexBoard& level, PlayStyle style, std::uint64_t seed, int runs,
                             int shotLimit);

}  // namespace levelgen
