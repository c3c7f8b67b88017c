/*
 * Decides what a level should contain before anything is built: size, shape, colours, special
 * balls, pickups and difficulty targets. planLevel fills one plan step by step from the level
 * number and a few random draws, and the row count must come first because the choice of shape
 * depends on it. RecentChoices holds the last shapes and colourings so that neighbouring levels
 * differ; planLevel only reads it, so the caller has to record each choice with remember.
 */
#include "LevelPlan.h"

#include <algorithm>
#include <cmath>

namespace levelgen {
namespace {

// These levels count as breathers and get at most three colours, so that a new element arrives on
// an easier board.
bool isIntroduction(int level) {
  return level == kShaBallsFrom || level == kCoinsFrom || level == kBubblesFrom;
}

// Runs from 0 on level 1 to 1 on level kLevelCount; the division is done in floating point, or it
// would give 0 for every level before the last.
double progress(int level) { return (level - 1) / static_cast<double>(kLevelCount - 1); }

// From 5 rows on level 1 to about 20 on level 105, a row up or down from level to level.
int plannedRows(int level, Rng& rng) {
  // Halfway through, 15 * 0.5 rounds to 8 and gives 13 rows; the random step makes that 12 to 14,
  // and a breather 10 to 12.
  int rows = 5 + static_cast<int>(std::lround(15.0 * progress(level)));
  if (level > 3) rows += rng.range(-1, 1);
  if (isBreather(level)) rows -= 2;
  return std::clamp(rows, 5, 21);
}

// The result must not exceed the five entries of kBoardColours, because the palette is cut to this
// size and a larger resize would add zeros, which mean empty cells.
int colourCount(int level) {
  int n = level <= 3    ? 2
          : level <= 12 ? 3
          : level <= 25 ? (level % 3 == 0 ? 4 : 3)
          : level <= 50 ? 4
          : level <= 65 ? (level % 2 == 1 ? 5 : 4)
                        : (isBreather(level) ? 4 : 5);
  return isIntroduction(level) ? std::min(n, 3) : n;
}

std::vector<Shape> shapesOfBand(int level) {
  if (level <= 10) return {Shape::Wall, Shape::Pyramid, Shape::Funnel, Shape::Diamonds, Shape::Terraces};
  if (level <= 25)
    return {Shape::HangingClusters, Shape::Pillars, Shape::ZigZag, Shape::Funnel, Shape::Diamonds,
            Shape::Terraces};
  return {Shape::Wall,           Shape::Pyramid, Shape::Funnel,   Shape::Diamonds, Shape::HangingClusters,
          Shape::Pillars,        Shape::ZigZag,  Shape::Terraces, Shape::Holes};
}

std::vector<Colouring> colouringsOfBand(int level) {
  if (level <= 10) return {Colouring::RowStripes, Colouring::ColumnStripes, Colouring::Patches};
  return {Colouring::RowStripes, Colouring::ColumnStripes, Colouring::Diagonals,
          Colouring::Patches,    Colouring::Rings,         Colouring::Chevrons};
}

// When the recent choices cover all options, it picks from the full list and allows a repeat. The
// options themselves must not be empty.
template <class T>
T pickFresh(const std::vector<T>& options, const std::vector<T>& recent, Rng& rng) {
  std::vector<T> fresh;
  for (auto option : options)
    if (std::find(recent.begin(), recent.end(), option) == recent.end()) fresh.push_back(option);
  return rng.pick(fresh.empty() ? options : fresh);
}

// Falls back to a wall when the board is too short for every shape of the band, so pickFresh has
// something to choose from.
std::vector<Shape> shapesThatFit(int level, int rows) {
  std::vector<Shape> out;
  for (auto shape : shapesOfBand(level))
    if (rows >= minimumRows(shape)) out.push_back(shape);
  return out.empty() ? std::vector<Shape>{Shape::Wall} : out;
}

void planShapeAndColours(LevelPlan& plan, const RecentChoices& recent, Rng& rng) {
  // The first three levels are fixed: a striped wall to learn aiming on, then a pyramid that
  // drops whole when its top is cut, then a dense patchwork wall to try the bomb on.
  switch (plan.level) {
    case 1: plan.shape = Shape::Wall; plan.colouring = Colouring::RowStripes; break;
    case 2: plan.shape = Shape::Pyramid; plan.colouring = Colouring::ColumnStripes; break;
    case 3: plan.shape = Shape::Wall; plan.colouring = Colouring::Patches; break;
    default:
      plan.shape = pickFresh(shapesThatFit(plan.level, plan.rows), recent.shapes, rng);
      plan.colouring = pickFresh(colouringsOfBand(plan.level), recent.colourings, rng);
  }
  // Shuffling before the cut gives each level a random subset of the board colours.
  plan.palette = kBoardColours;
  rng.shuffle(plan.palette);
  plan.palette.resize(static_cast<std::size_t>(colourCount(plan.level)));
  // Shrinks by 0.0125 a level, from 1.6 on level 1 to 0.85 on level 61, and stays there.
  plan.paintStyle.scale = std::max(0.85, 1.6 - 0.75 * (plan.level - 1) / 60.0);
  plan.paintStyle.fullWidthStripes = plan.level <= 10;
  // Starts at 2 % on level 11 and reaches 10 % on level 105.
  plan.speckle = plan.level <= 10 ? 0.0 : 0.02 + 0.08 * (plan.level - 11) / 94.0;
  plan.anchoredCeiling = plan.level > 10;
}

// Counts grow slowly up to a cap: one more sha ball every 6 levels up to 14, one more bubble every
// 8 up to 10. Later levels skip one kind or the other at intervals for variety in the boards;
// level 53 meets both skip conditions and gets neither.
void planSpecialBalls(LevelPlan& plan, Rng& rng) {
  int level = plan.level;
  if (level >= kShaBallsFrom && (level < 40 || level % 4 != 1))
    plan.shaBalls = level == kShaBallsFrom ? 3 : std::min(14, 3 + (level - kShaBallsFrom) / 6);
  if (level >= kBubblesFrom && (level < 45 || level % 5 != 3)) {
    plan.bubbles = level == kBubblesFrom ? 3 : std::min(10, 3 + (level - kBubblesFrom) / 8);
    // The condition groups as (first bubble level or chance) ? draw : 0, so the first bubble level
    // gets one or two lightning bubbles for certain.
    plan.lightningBubbles = level == kBubblesFrom || rng.chance(0.6) ? rng.range(1, 2) : 0;
    plan.coinBubbles = rng.range(0, 2);
  }
}

void planPickups(LevelPlan& plan, Rng& rng) {
  int level = plan.level;
  plan.dollars = level == 1 ? 2 : rng.range(1, 3);
  // The first coin level gets 4, later ones 2 plus one for every 15 levels since then.
  if (level >= kCoinsFrom) plan.coins = level == kCoinsFrom ? 4 : 2 + (level - kCoinsFrom) / 15;
  if (level >= 6 && level % 4 == 2) plan.giftCards = rng.range(1, 2);
  if (level % 10 == 5) plan.treasureBoxes = 1;
}

}  // namespace

bool isBreather(int level) { return level % 10 == 0 || isIntroduction(level); }

// Newest first; one entry is added per call, so dropping a single one from the back keeps the last
// two.
void RecentChoices::remember(Shape shape, Colouring colouring) {
  constexpr std::size_t kRemembered = 2;
  shapes.insert(shapes.begin(), shape);
  colourings.insert(colourings.begin(), colouring);
  if (shapes.size() > kRemembered) shapes.pop_back();
  if (colourings.size() > kRemembered) colourings.pop_back();
}

LevelPlan planLevel(int level, const RecentChoices& recent, Rng& rng) {
  LevelPlan plan;
  plan.level = level;
  plan.rows = plannedRows(level, rng);
  planShapeAndColours(plan, recent, rng);
  planSpecialBalls(plan, rng);
  planPickups(plan, rng);
  // A smooth difficulty curve: about 3 shots for a perfect player on level 1, 14 by level 50
  // and 23 on level 105; quieter levels a quarter less.
  plan.targetShots = (3 + 20 * std::pow(progress(level), 0.8)) * (isBreather(level) ? 0.75 : 1.0);
  // Early levels get nearly twice what the simulated player needs; late ones still 40 % more.
  plan.budgetFactor = 1.9 - 0.5 * progress(level);
  // moveBudget adds this as flat extra moves on top of the scaled playtest result.
  plan.budgetSlack = isBreather(level) ? 5 : 3;
  return plan;
}

// Works on its own copy and keeps the rows, palette, pickups and targets. designLevel turns to it
// when no variant of the full plan was cleared in every playtest run.
LevelPlan simplifiedPlan(LevelPlan plan) {
  plan.shape = Shape::Wall;
  plan.colouring = Colouring::RowStripes;
  plan.speckle = 0;
  plan.shaBalls = 0;
  plan.bubbles = plan.lightningBubbles = plan.coinBubbles = 0;
  return plan;
}

}  // namespace levelgen
