#include "LevelPlan.h"

#include <algorithm>
#include <cmath>

namespace levelgen {
namespace {

bool isIntroduction(int level) {
  return level == kShaBallsFrom || level == kCoinsFrom || level == kBubblesFrom;
}

double progress(int level) { return (level - 1) / static_cast<double>(kLevelCount - 1); }

// From 5 rows on level 1 to about 20 on level 105, a row up or down from level to level.
int plannedRows(int level, Rng& rng) {
  int rows = 5 + static_cast<int>(std::lround(15.0 * progress(level)));
  if (level > 3) rows += rng.range(-1, 1);
  if (isBreather(level)) rows -= 2;
  return std::clamp(rows, 5, 21);
}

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

template <class T>
T pickOther(const std::vector<T>& options, T previous, Rng& rng) {
  for (;;) {
    T choice = rng.pick(options);
    if (choice != previous || options.size() == 1) return choice;
  }
}

void planShapeAndColours(LevelPlan& plan, Shape previousShape, Colouring previousColouring,
                         Rng& rng) {
  // The first three levels are fixed: a striped wall to learn aiming on, then a pyramid that
  // drops whole when its top is cut, then diamonds to try the bomb on.
  switch (plan.level) {
    case 1: plan.shape = Shape::Wall; plan.colouring = Colouring::RowStripes; break;
    case 2: plan.shape = Shape::Pyramid; plan.colouring = Colouring::ColumnStripes; break;
    case 3: plan.shape = Shape::Diamonds; plan.colouring = Colouring::Patches; break;
    default:
      plan.shape = pickOther(shapesOfBand(plan.level), previousShape, rng);
      plan.colouring = pickOther(colouringsOfBand(plan.level), previousColouring, rng);
  }
  plan.palette = kBoardColours;
  rng.shuffle(plan.palette);
  plan.palette.resize(static_cast<std::size_t>(colourCount(plan.level)));
  plan.patchScale = std::max(0.85, 1.6 - 0.75 * (plan.level - 1) / 60.0);
  plan.speckle = plan.level <= 10 ? 0.0 : 0.02 + 0.08 * (plan.level - 11) / 94.0;
}

void planSpecialBalls(LevelPlan& plan, Rng& rng) {
  int level = plan.level;
  if (level >= kShaBallsFrom && (level < 40 || level % 4 != 1))
    plan.shaBalls = level == kShaBallsFrom ? 3 : std::min(14, 3 + (level - kShaBallsFrom) / 6);
  if (level >= kBubblesFrom && (level < 45 || level % 5 != 3)) {
    plan.bubbles = level == kBubblesFrom ? 3 : std::min(10, 3 + (level - kBubblesFrom) / 8);
    plan.lightningBubbles = level == kBubblesFrom || rng.chance(0.6) ? rng.range(1, 2) : 0;
    plan.coinBubbles = rng.range(0, 2);
  }
}

void planPickups(LevelPlan& plan, Rng& rng) {
  int level = plan.level;
  plan.dollars = level == 1 ? 2 : rng.range(1, 3);
  if (level >= kCoinsFrom) plan.coins = level == kCoinsFrom ? 4 : 2 + (level - kCoinsFrom) / 15;
  if (level >= 6 && level % 4 == 2) plan.giftCards = rng.range(1, 2);
  if (level % 10 == 5) plan.treasureBoxes = 1;
}

}  // namespace

bool isBreather(int level) { return level % 10 == 0 || isIntroduction(level); }

LevelPlan planLevel(int level, Shape previousShape, Colouring previousColouring, Rng& rng) {
  LevelPlan plan;
  plan.level = level;
  plan.rows = plannedRows(level, rng);
  planShapeAndColours(plan, previousShape, previousColouring, rng);
  planSpecialBalls(plan, rng);
  planPickups(plan, rng);
  // Early levels get nearly twice what the simulated player needs; late ones still 40 % more.
  plan.budgetFactor = 1.9 - 0.5 * progress(level);
  plan.budgetSlack = isBreather(level) ? 5 : 3;
  return plan;
}

LevelPlan simplifiedPlan(LevelPlan plan) {
  plan.shape = Shape::Wall;
  plan.colouring = Colouring::RowStripes;
  plan.speckle = 0;
  plan.shaBalls = 0;
  plan.bubbles = plan.lightningBubbles = plan.coinBubbles = 0;
  return plan;
}

}  // namespace levelgen
