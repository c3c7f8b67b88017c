#pragma once

// The design rules of the level bands: how tall a level is, how many colours it uses, which shape
// and colour pattern it gets, which special balls and pickups it carries and how generous its
// move budget is.

#include <vector>

#include "Colouring.h"
#include "Rng.h"
#include "Shapes.h"

namespace levelgen {

inline constexpr int kLevelCount = 105;
inline constexpr int kBoardWidth = 11;

// The levels on which the game first shows each kind of ball and pickup.
inline constexpr int kShaBallsFrom = 26;
inline constexpr int kCoinsFrom = 31;
inline constexpr int kBubblesFrom = 37;

struct LevelPlan {
  int level = 1;
  int rows = 5;  // before empty rows at the bottom are trimmed
  std::vector<int> palette;
  Shape shape = Shape::Wall;
  Colouring colouring = Colouring::RowStripes;
  PaintStyle paintStyle;
  double speckle = 0.0;     // share of balls recoloured at random
  bool anchoredCeiling = false;  // ceiling row in short runs of colour
  int shaBalls = 0;
  int bubbles = 0;
  int lightningBubbles = 0;
  int coinBubbles = 0;
  int dollars = 0;
  int coins = 0;
  int giftCards = 0;
  int treasureBoxes = 0;
  double targetShots = 5;     // how long the planner playtest should take; picks among variants
  double budgetFactor = 1.5;  // moves = worst playtest shots × factor + slack
  int budgetSlack = 3;
};

// A quieter level: every tenth level and the levels introducing sha balls, coins and bubbles.
bool isBreather(int level);

// Shapes and colour patterns of the last few levels, which the next level does not repeat.
struct RecentChoices {
  std::vector<Shape> shapes;
  std::vector<Colouring> colourings;
  void remember(Shape shape, Colouring colouring);
};

LevelPlan planLevel(int level, const RecentChoices& recent, Rng& rng);

// The same level stripped to a plain wall in stripes, for when no variant of the plan plays well.
LevelPlan simplifiedPlan(LevelPlan plan);

}  // namespace levelgen
