#pragma once

// Writes a level as the game's level document: "levelId", "levelSize" ("W*H"), "blocks" and
// "MoveNum", in that order. Blocks run from the lowest row up, each row left to right, which is
// the order in which the board builder lays them out; each board row goes on a line of its own
// so that a level reads (upside down) in a text editor and diffs row by row.

#include <string>

#include "HexBoard.h"

namespace levelgen {

std::string levelDocument(int levelId, const HexBoard& level, int moves);

}  // namespace levelgen
