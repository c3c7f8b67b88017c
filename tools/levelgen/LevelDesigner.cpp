#include "LevelDesigner.h"

#include <cmath>

#include "Colouring.h"
#include "Features.h"
#include "Shapes.h"

namespace levelgen {
namespace {

constexpr int kAttempts = 24;
constexpr int kPlaytestRuns = 12;
constexpr int kShotLimit = 300;

int lowestUsedRow(const HexBoard& board) {
  int lowest = 0;
  for (auto p : board.cells())
    if (board[p].kind != kEmpty) lowest = p.row;
  return lowest;
}

HexBoard withoutEmptyBottomRows(const HexBoard& board) {
  HexBoard trimmed(board.width(), lowestUsedRow(board) + 1);
  for (auto p : trimmed.cells()) trimmed[p] = board[p];
  return trimmed;
}

HexBoard build(const LevelPlan& plan, Rng& rng) {
  HexBoard board(kBoardWidth, plan.rows);
  drawShape(plan.shape, board, rng);
  paint(plan.colouring, board, plan.palette, plan.patchScale, rng);
  speckle(board, plan.palette, plan.speckle, rng);
  if (plan.shaBalls > 0) placeShaBalls(board, plan.shaBalls, rng);
  if (plan.bubbles > 0)
    placeBubbles(board, plan.bubbles, plan.lightningBubbles, plan.coinBubbles, rng);
  placePickups(board, kDollar, plan.dollars, rng);
  placePickups(board, kCoins, plan.coins, rng);
  placePickups(board, kGiftCard, plan.giftCards, rng);
  placePickups(board, kTreasureBox, plan.treasureBoxes, rng);
  return withoutEmptyBottomRows(board);
}

// A variant plays well when every playtest run clears it.
bool tryDesign(const LevelPlan& plan, std::uint64_t seed, DesignedLevel& out) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    Rng rng(seed + 0x9E37ull * static_cast<std::uint64_t>(attempt));
    auto board = build(plan, rng);
    auto summary = playtestRuns(board, rng.next(), kPlaytestRuns, kShotLimit);
    if (summary.wins < summary.runs) continue;
    out.plan = plan;
    out.moves = moveBudget(plan, board.rows(), summary.worstShots);
    out.playtest = summary;
    out.board = std::move(board);
    return true;
  }
  return false;
}

}  // namespace

int moveBudget(const LevelPlan& plan, int rows, int worstShots) {
  int floor = 10 + plan.level / 5;
  int moves = static_cast<int>(std::ceil(worstShots * plan.budgetFactor)) + plan.budgetSlack;
  moves = std::max(moves, floor);
  // With height + moves even the game drops the lowest designed row and shifts the rest.
  if ((rows + moves) % 2 == 0) ++moves;
  return moves;
}

DesignedLevel designLevel(const LevelPlan& plan, std::uint64_t seed) {
  DesignedLevel level{plan, HexBoard(kBoardWidth, 1), 0, {}};
  if (tryDesign(plan, seed, level)) return level;
  if (tryDesign(simplifiedPlan(plan), seed, level)) return level;
  level.moves = 0;  // reported as a failure by the caller
  return level;
}

}  // namespace levelgen
