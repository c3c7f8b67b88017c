#include "Shapes.h"

#include <algorithm>
#include <cmath>

namespace levelgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

template <class Test>
void fillWhere(HexBoard& board, Test inside) {
  for (auto p : board.cells())
    if (inside(p)) board[p].kind = kShapeFill;
}

void fillTopRows(HexBoard& board, int rows) {
  fillWhere(board, [&](CellPos p) { return p.row < rows; });
}

double lastRowY(const HexBoard& board) { return board.y({board.rows() - 1, 0}); }

// A full wall whose lower edge waves a little, so the bottom is not a ruler line.
void drawWall(HexBoard& board, Rng& rng) {
  int amplitude = rng.range(0, std::min(3, board.rows() / 3));
  double phase = rng.between(0, 2 * kPi);
  double frequency = rng.between(0.25, 0.6);
  fillWhere(board, [&](CellPos p) {
    double wave = 0.5 + 0.5 * std::sin(phase + board.x(p) * frequency);
    int lowest = board.rows() - 1 - static_cast<int>(std::lround(amplitude * wave));
    return p.row <= lowest;
  });
}

// A shape whose half-width changes evenly from `top` at the ceiling to `bottom` in the last row.
void fillTaper(HexBoard& board, double centre, double top, double bottom) {
  fillWhere(board, [&](CellPos p) {
    double t = board.rows() > 1 ? p.row / (board.rows() - 1.0) : 1.0;
    return std::abs(board.x(p) - centre) <= top + (bottom - top) * t;
  });
}

// Narrow at the ceiling, full width at the bottom: cut the few top balls and it all drops.
void drawPyramid(HexBoard& board, Rng& rng) {
  double apex = rng.between(1.5, 4.5);
  double centre = board.middleX() + rng.range(-2, 2);
  fillTaper(board, centre, apex, board.middleX() + 1.5);
}

// Full at the ceiling, narrowing to a tip: the sides are reached by bank shots off the walls.
void drawFunnel(HexBoard& board, Rng& rng) {
  double tip = rng.between(1.5, 3.5);
  double centre = board.middleX() + rng.range(-3, 3);
  fillTaper(board, centre, board.middleX() + 4, tip);
}

// One wide diamond or two side by side, hung from a bar along the ceiling.
void drawDiamonds(HexBoard& board, Rng& rng) {
  bool twin = rng.chance(0.5);
  double top = board.y({1, 0});
  double bottom = lastRowY(board);
  double cy = (top + bottom) / 2;
  double ry = (bottom - top) / 2 + 0.9;
  std::vector<double> centres = twin ? std::vector<double>{5, 15} : std::vector<double>{10};
  double rx = twin ? 5.2 : rng.between(8.5, 10.5);
  double barHalf = rng.chance(0.5) ? 20.0 : rng.between(4.0, 8.0);
  fillWhere(board, [&](CellPos p) {
    if (p.row == 0) return std::abs(board.x(p) - board.middleX()) <= barHalf;
    for (double cx : centres)
      if (std::abs(board.x(p) - cx) / rx + std::abs(board.y(p) - cy) / ry <= 1.0) return true;
    return false;
  });
}

// A bar along the ceiling with round clusters hanging from it on thin stems: cut a stem and the
// cluster under it falls. Clusters sit in tiers about six rows apart, so that on tall boards the
// lower ones hang from the ones above on short stems instead of from the ceiling on long ones.
void drawHangingClusters(HexBoard& board, Rng& rng) {
  int bar = rng.range(1, 2);
  fillTopRows(board, bar);
  constexpr int kTierRows = 6;
  int tiers = std::max(1, (board.rows() - bar + kTierRows / 2) / kTierRows);
  int lanes = rng.range(2, 3);
  double laneWidth = 20.0 / lanes;
  double bottom = lastRowY(board);
  double firstY = board.y({bar, 0});
  double tierHeight = (bottom - firstY) / tiers;
  for (int tier = 0; tier < tiers; ++tier) {
    bool lowest = tier == tiers - 1;
    int placed = 0;
    for (int lane = 0; lane < lanes; ++lane) {
      bool last = lane == lanes - 1;
      if (!rng.chance(0.7) && !(last && placed == 0)) continue;
      ++placed;
      double radius = rng.between(3.2, std::min(4.6, laneWidth * 0.6 + 1.5));
      double cx = laneWidth * (lane + 0.5) + rng.between(-laneWidth * 0.15, laneWidth * 0.15);
      // The lowest tier reaches the bottom row, so the level keeps its planned height.
      double tierBottom = firstY + tierHeight * (tier + 1);
      double cy = lowest ? bottom - radius + 1.0
                         : tierBottom - radius + rng.between(-tierHeight * 0.2, 0.5);
      fillWhere(board, [&](CellPos p) {
        return std::hypot(board.x(p) - cx, board.y(p) - cy) <= radius;
      });
    }
  }
}

// Stalactites: pillars two balls thick hanging from the ceiling bar, the gaps between them only
// wide enough to aim into. Mirrored, as designers like them.
void drawPillars(HexBoard& board, Rng& rng) {
  int bar = rng.range(1, 2);
  fillTopRows(board, bar);
  int pillars = rng.range(3, 4);
  double spacing = 20.0 / (pillars - 1);
  std::vector<int> lowest(static_cast<std::size_t>(pillars));
  for (int i = 0; i < (pillars + 1) / 2; ++i) {
    int depth = i == 0 ? board.rows() - 1 : rng.range(board.rows() / 2, board.rows() - 1);
    lowest[static_cast<std::size_t>(i)] = depth;
    lowest[static_cast<std::size_t>(pillars - 1 - i)] = depth;
  }
  bool bulbs = rng.chance(0.5);
  fillWhere(board, [&](CellPos p) {
    for (int i = 0; i < pillars; ++i) {
      double dx = std::abs(board.x(p) - spacing * i);
      int depth = lowest[static_cast<std::size_t>(i)];
      double halfWidth = bulbs && p.row >= depth - 1 ? 3.1 : 2.1;
      if (dx <= halfWidth && p.row <= depth) return true;
    }
    return false;
  });
}

// A thick band swinging left and right on its way down; sometimes with its mirror image, making
// a lattice of diamonds.
void drawZigZag(HexBoard& board, Rng& rng) {
  fillTopRows(board, 1);
  double period = rng.range(5, 8);
  double phase = rng.between(0, 1);
  double swing = rng.between(5.0, 7.0);
  double halfWidth = rng.between(3.2, 4.4);
  bool mirrored = rng.chance(0.5);
  auto centreAt = [&](int row) {
    double u = row / period + phase;
    double tri = 2 * std::abs(2 * (u - std::floor(u + 0.5)));  // 0 … 2 … 0
    return board.middleX() + swing * (tri - 1);
  };
  fillWhere(board, [&](CellPos p) {
    double cx = centreAt(p.row);
    if (std::abs(board.x(p) - cx) <= halfWidth) return true;
    return mirrored && std::abs(board.x(p) - (2 * board.middleX() - cx)) <= halfWidth;
  });
}

// Steps: a staircase falling to one side, a valley or a peak.
void drawTerraces(HexBoard& board, Rng& rng) {
  int steps = rng.range(3, 5);
  int variant = rng.range(0, 3);  // `level` below counts steps up from the bottom row
  int stepRows = std::max(1, (board.rows() - 2) / (steps - 1));
  double stepWidth = 21.0 / steps;
  fillWhere(board, [&](CellPos p) {
    int step = std::min(steps - 1, static_cast<int>(board.x(p) / stepWidth));
    int mirrored = steps - 1 - step;
    int fromCentre = std::abs(2 * step - (steps - 1)) / 2;
    int level = variant == 0 ? step
              : variant == 1 ? mirrored
              : variant == 2 ? fromCentre                      // deepest in the middle
                             : (steps - 1) / 2 - fromCentre;  // deepest at the walls
    int lowest = board.rows() - 1 - level * stepRows;
    return p.row <= std::max(1, lowest);
  });
}

// A wall with holes in it and an arch cut from below: the gaps hide balls from straight shots.
void drawHoles(HexBoard& board, Rng& rng) {
  fillTopRows(board, board.rows());
  struct Hole { double x, y, rx, ry; };
  std::vector<Hole> holes;
  double bottom = lastRowY(board);
  holes.push_back({board.middleX(), bottom + 0.5, rng.between(3.0, 5.0), rng.between(2.0, 4.0)});
  int count = board.rows() >= 10 ? rng.range(2, 3) : 1;
  for (int i = 0; i < count; ++i) {
    Hole h{rng.between(3, 17), rng.between(board.y({2, 0}), bottom - 1.5), rng.between(1.8, 3.2),
           rng.between(1.5, 2.8)};
    holes.push_back(h);
    holes.push_back({20 - h.x, h.y, h.rx, h.ry});
  }
  for (auto p : board.cells()) {
    if (p.row == 0) continue;
    for (const auto& h : holes) {
      double dx = (board.x(p) - h.x) / h.rx;
      double dy = (board.y(p) - h.y) / h.ry;
      if (dx * dx + dy * dy <= 1.0) board[p].kind = kEmpty;
    }
  }
}

struct ShapeFamily {
  Shape shape;
  const char* name;
  int minimumRows;
  void (*draw)(HexBoard&, Rng&);
};

const ShapeFamily kFamilies[] = {
    {Shape::Wall, "wall", 1, drawWall},
    {Shape::Pyramid, "pyramid", 4, drawPyramid},
    {Shape::Funnel, "funnel", 4, drawFunnel},
    {Shape::Diamonds, "diamonds", 7, drawDiamonds},
    {Shape::HangingClusters, "hanging clusters", 7, drawHangingClusters},
    {Shape::Pillars, "pillars", 6, drawPillars},
    {Shape::ZigZag, "zig-zag", 7, drawZigZag},
    {Shape::Terraces, "terraces", 6, drawTerraces},
    {Shape::Holes, "holes", 8, drawHoles},
};

const ShapeFamily& family(Shape shape) {
  for (const auto& f : kFamilies)
    if (f.shape == shape) return f;
  return kFamilies[0];
}

}  // namespace

const char* shapeName(Shape shape) { return family(shape).name; }

int minimumRows(Shape shape) { return family(shape).minimumRows; }

void drawShape(Shape shape, HexBoard& board, Rng& rng) {
  family(shape).draw(board, rng);
  hangLooseParts(board, kShapeFill);
}

}  // namespace levelgen
