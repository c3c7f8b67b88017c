#include "LevelDesigner.h"

#include <algorithm>
#include <cmath>

#include "Colouring.h"
#include "Features.h"
#include "Shapes.h"

namespace levelgen {
namespace {

constexpr int kAttempts = 40;
constexpr int kVariantsCompared = 8;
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

int ballCount(const HexBoard& board) {
  return board.countWhere([](const Cell& c) { return c.kind != kEmpty; });
}

// Special balls in proportion to the board, so that a small shape is not all obstacles.
int scaledCount(int planned, int balls, double share) {
  if (planned <= 0) return 0;
  return std::min(planned, std::max(2, static_cast<int>(balls * share)));
}

HexBoard build(const LevelPlan& plan, Rng& rng) {
  HexBoard board(kBoardWidth, plan.rows);
  drawShape(plan.shape, board, rng);
  paint(plan.colouring, board, plan.palette, plan.paintStyle, rng);
  if (plan.anchoredCeiling) anchorCeiling(board, plan.palette, rng);
  speckle(board, plan.palette, plan.speckle, rng);
  int balls = ballCount(board);
  if (plan.shaBalls > 0) placeShaBalls(board, scaledCount(plan.shaBalls, balls, 0.08), rng);
  if (plan.bubbles > 0)
    placeBubbles(board, scaledCount(plan.bubbles, balls, 0.06), plan.lightningBubbles,
                 plan.coinBubbles, rng);
  placePickups(board, kDollar, plan.dollars, rng);
  placePickups(board, kCoins, plan.coins, rng);
  placePickups(board, kGiftCard, plan.giftCards, rng);
  placePickups(board, kTreasureBox, plan.treasureBoxes, rng);
  return withoutEmptyBottomRows(board);
}

// How far a variant's playtest length is from the plan's target, as a ratio either way.
double distanceFromTarget(const LevelPlan& plan, const PlaytestSummary& planner) {
  return std::abs(std::log(std::max(1, planner.medianShots) / plan.targetShots));
}

// Builds variants of the plan, keeps those that every playtest run clears and picks the one
// nearest the target difficulty.
bool tryDesign(const LevelPlan& plan, std::uint64_t seed, DesignedLevel& out) {
  bool found = false;
  int clean = 0;
  for (int attempt = 0; attempt < kAttempts && clean < kVariantsCompared; ++attempt) {
    Rng rng(seed + 0x9E37ull * static_cast<std::uint64_t>(attempt));
    auto board = build(plan, rng);
    auto planner = playtestRuns(board, PlayStyle::Planner, rng.next(), kPlaytestRuns, kShotLimit);
    auto casual = playtestRuns(board, PlayStyle::Casual, rng.next(), kPlaytestRuns, kShotLimit);
    if (planner.wins < planner.runs || casual.wins < casual.runs) continue;
    ++clean;
    if (found && distanceFromTarget(plan, planner) >= distanceFromTarget(plan, out.planner))
      continue;
    found = true;
    out.plan = plan;
    out.moves = moveBudget(plan, board.rows(), planner, casual);
    out.planner = planner;
    out.casual = casual;
    out.board = std::move(board);
  }
  return found;
}

}  // namespace

int moveBudget(const LevelPlan& plan, int rows, const PlaytestSummary& planner,
               const PlaytestSummary& casual) {
  int floor = 10 + plan.level / 5;
  int moves = static_cast<int>(std::ceil(planner.worstShots * plan.budgetFactor)) + plan.budgetSlack;
  moves = std::max({moves, casual.worstShots + plan.budgetSlack, floor});
  // With height + moves even the game drops the lowest designed row and shifts the rest.
  if ((rows + moves) % 2 == 0) ++moves;
  return moves;
}

DesignedLevel designLevel(const LevelPlan& plan, std::uint64_t seed) {
  DesignedLevel level{plan, HexBoard(kBoardWidth, 1), 0, {}, {}};
  if (tryDesign(plan, seed, level)) return level;
  if (tryDesign(simplifiedPlan(plan), seed, level)) return level;
  level.moves = 0;  // reported as a failure by the caller
  return level;
}

}  // namespace levelgen
