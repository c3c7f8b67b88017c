#pragma once

// Turns a level plan into a finished level: shape, colours, special balls and pickups, then
// playtests it and sets the move budget from the playtests.

#include <cstdint>

#include "HexBoard.h"
#include "LevelPlan.h"
#include "Playtest.h"

namespace levelgen {

struct DesignedLevel {
  LevelPlan plan;  // as built (the simplified plan when the first one did not play well)
  HexBoard board;  // design rows, ceiling first, empty rows at the bottom trimmed
  int moves = 0;
  PlaytestSummary planner;
  PlaytestSummary casual;
};

DesignedLevel designLevel(const LevelPlan& plan, std::uint64_t seed);

// Moves for a level: a margin on top of the worst playtests, never below a floor that grows with
// the level, and odd together with the height so that the game lays out every designed row.
int moveBudget(const LevelPlan& plan, int rows, const PlaytestSummary& planner,
               const PlaytestSummary& casual);

}  // namespace levelgen
