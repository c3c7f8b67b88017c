#pragma once

// Shape families: each draws the outline of a level (which cells hold a ball) hanging from the
// ceiling row. Colours come later (Colouring.h); every drawn cell holds kShapeFill until then.

#include <vector>

#include "HexBoard.h"
#include "Rng.h"

namespace levelgen {

inline constexpr int kShapeFill = 1;

enum class Shape { Wall, Pyramid, Funnel, Diamonds, HangingClusters, Pillars, ZigZag, Terraces, Holes };

const char* shapeName(Shape shape);

// Fewest rows on which the shape still reads as itself.
int minimumRows(Shape shape);

// Draws the shape over the whole board and gives any part that hangs from nothing a stem.
void drawShape(Shape shape, HexBoard& board, Rng& rng);

}  // namespace levelgen
