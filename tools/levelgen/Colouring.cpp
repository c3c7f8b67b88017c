/*
 * Assigns palette colours to the balls of a shape that is already drawn. All patterns but the
 * patches reduce a ball's centre to a band number, which paintBands turns into a palette entry;
 * patches copy the colour of the nearest seed point. paint looks the pattern up in a table, and
 * anchorCeiling and speckle then recolour single balls on top, so they have to run after it.
 * Random choices come from the caller's rng, so adding or reordering a draw changes the board that
 * a given seed produces.
 */
#include "Colouring.h"

#include <cmath>

namespace levelgen {
namespace {

using Palette = std::vector<int>;

// Paints each ball with the palette entry of the band its centre falls in.
template <class Band>
void paintBands(HexBoard& board, const Palette& palette, int offset, Band bandOf) {
  // The palette must hold at least one colour, because its size is the divisor below.
  int n = static_cast<int>(palette.size());
  for (auto p : board.cells()) {
    if (board[p].kind == kEmpty) continue;
    int band = static_cast<int>(std::floor(bandOf(p))) + offset;
    // In C++ the remainder takes the sign of the dividend, so a negative band needs the second
    // step: band -1 with 5 colours gives -1, then 4, a valid index.
    board[p].kind = palette[static_cast<std::size_t>(((band % n) + n) % n)];
  }
}

// Full-width stripes for the first levels; later brickwork of shorter runs, so that one burst
// cannot cut a whole row and drop everything below it.
void paintRowStripes(HexBoard& board, const Palette& palette, const PaintStyle& style, Rng& rng) {
  // At scale 1.6 a draw of 1 or 2 becomes 2 or 3 rows; the lower bound keeps the division by rows
  // valid at small scales.
  int rows = std::max(1, static_cast<int>(std::lround(rng.range(1, 2) * style.scale)));
  bool bricks = !style.fullWidthStripes;
  double brick = rng.between(5.0, 8.0);
  paintBands(board, palette, rng.range(0, 4), [&](CellPos p) {
    int band = p.row / rows;
    if (!bricks) return static_cast<double>(band);
    double shift = band % 2 == 1 ? brick / 2 : 0;
    // The next brick along a row moves two palette entries on, so bricks show only with three or
    // more colours; with two they would merge back into a full stripe.
    return band + 2.0 * std::floor((board.x(p) + shift) / brick);
  });
}

void paintColumnStripes(HexBoard& board, const Palette& palette, const PaintStyle& style, Rng& rng) {
  double width = rng.between(3.5, 5.5) * style.scale;
  bool mirrored = rng.chance(0.5);
  paintBands(board, palette, rng.range(0, 4), [&](CellPos p) {
    double x = board.x(p);
    // Half a width is added so that the middle stripe is as wide as the others: with width 4,
    // distances under 2 fall in band 0 and 2 to 6 in band 1. Without it the middle stripe would be
    // twice as wide.
    if (mirrored) x = std::abs(x - board.middleX()) + width / 2;
    return x / width;
  });
}

void paintDiagonals(HexBoard& board, const Palette& palette, const PaintStyle& style, Rng& rng) {
  double width = rng.between(3.5, 5.0) * style.scale;
  double slope = rng.chance(0.5) ? 1.0 : -1.0;
  paintBands(board, palette, rng.range(0, 4),
             [&](CellPos p) { return (board.x(p) * slope + board.y(p) + 40) / width; });
}

// Blobs of colour around random seeds (a Voronoi map), often mirrored left to right.
void paintPatches(HexBoard& board, const Palette& palette, const PaintStyle& style, Rng& rng) {
  struct Seed { double x, y; int colour; };
  int balls = board.countWhere([](const Cell& c) { return c.kind != kEmpty; });
  // The divisor is the number of balls per seed, and it grows with the square of the scale because
  // a patch is an area. With 120 balls and a draw of 10, scale 1 gives 12 seeds. The lower bound
  // gives each palette colour at least one seed.
  int seeds = std::max(static_cast<int>(palette.size()),
                       static_cast<int>(balls / (rng.between(9.0, 14.0) * style.scale * style.scale)));
  bool mirrored = rng.chance(0.6);
  Palette order = palette;
  rng.shuffle(order);
  std::vector<Seed> all;
  double height = board.y({board.rows() - 1, 0});
  for (int i = 0; i < seeds; ++i) {
    Seed s{rng.between(0, 20), rng.between(0, height), order[static_cast<std::size_t>(i) % order.size()]};
    all.push_back(s);
    // The twin has the same colour, so the halves match; it also doubles the number of seeds,
    // which makes the patches smaller.
    if (mirrored) all.push_back({2 * board.middleX() - s.x, s.y, s.colour});
  }
  for (auto p : board.cells()) {
    if (board[p].kind == kEmpty) continue;
    double best = 1e9;
    for (const auto& s : all) {
      double d = std::hypot(board.x(p) - s.x, board.y(p) - s.y);
      if (d < best) {
        best = d;
        board[p].kind = s.colour;
      }
    }
  }
}

// The centre lies within 3 radii of the middle column and at a random height, so rings near an
// edge show only as arcs.
void paintRings(HexBoard& board, const Palette& palette, const PaintStyle& style, Rng& rng) {
  double cx = board.middleX() + rng.between(-3, 3);
  double cy = rng.between(0, board.y({board.rows() - 1, 0}));
  double width = rng.between(2.5, 4.0) * style.scale;
  paintBands(board, palette, rng.range(0, 4), [&](CellPos p) {
    return std::hypot(board.x(p) - cx, board.y(p) - cy) / width;
  });
}

// V-shaped stripes pointing up or down.
void paintChevrons(HexBoard& board, const Palette& palette, const PaintStyle& style, Rng& rng) {
  // As y grows downwards, a positive lean makes the stripes point down and a negative one makes
  // them point up.
  double lean = rng.between(0.5, 1.1) * (rng.chance(0.5) ? 1 : -1);
  double width = rng.between(3.0, 4.5) * style.scale;
  paintBands(board, palette, rng.range(0, 4), [&](CellPos p) {
    return (board.y(p) + lean * std::abs(board.x(p) - board.middleX()) + 40) / width;
  });
}

struct ColouringFamily {
  Colouring colouring;
  const char* name;
  void (*paint)(HexBoard&, const Palette&, const PaintStyle&, Rng&);
};

// A new Colouring value needs a row here, or family falls back to the first entry, row stripes.
const ColouringFamily kFamilies[] = {
    {Colouring::RowStripes, "row stripes", paintRowStripes},
    {Colouring::ColumnStripes, "column stripes", paintColumnStripes},
    {Colouring::Diagonals, "diagonal stripes", paintDiagonals},
    {Colouring::Patches, "patches", paintPatches},
    {Colouring::Rings, "rings", paintRings},
    {Colouring::Chevrons, "chevrons", paintChevrons},
};

const ColouringFamily& family(Colouring colouring) {
  for (const auto& f : kFamilies)
    if (f.colouring == colouring) return f;
  return kFamilies[0];
}

}  // namespace

const char* colouringName(Colouring colouring) { return family(colouring).name; }

void paint(Colouring colouring, HexBoard& board, const std::vector<int>& palette,
           const PaintStyle& style, Rng& rng) {
  family(colouring).paint(board, palette, style, rng);
}

void anchorCeiling(HexBoard& board, const std::vector<int>& palette, Rng& rng) {
  if (palette.size() < 2) return;
  Palette order = palette;
  rng.shuffle(order);
  std::size_t next = 0;
  int run = 0, runLength = 0;
  for (int c = 0; c < board.rowLength(0); ++c) {
    auto& cell = board[{0, c}];
    // Both counters start at 0, so the first column opens a run. Runs count columns, including
    // those whose cell is not recoloured.
    if (run == runLength) {
      // Stepping by one through at least two entries gives adjoining runs different colours,
      // provided the palette has no duplicates.
      next = (next + 1) % order.size();
      run = 0;
      runLength = rng.range(1, 2);
    }
    ++run;
    if (isColour(cell.kind)) cell.kind = order[next];
  }
}

void speckle(HexBoard& board, const std::vector<int>& palette, double probability, Rng& rng) {
  // With a single colour the redraw loop below would never end; it needs two different colours in
  // the palette.
  if (palette.size() < 2) return;
  for (auto p : board.cells()) {
    auto& cell = board[p];
    if (!isColour(cell.kind) || !rng.chance(probability)) continue;
    int colour = cell.kind;
    while (colour == cell.kind) colour = rng.pick(palette);
    cell.kind = colour;
  }
}

}  // namespace levelgen
