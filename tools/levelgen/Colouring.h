#pragma once

// Colour patterns laid over a shape: every non-empty cell gets a colour of the level's palette.
// Patterns make groups a player can read and plan with; a little speckle makes later levels busy.

#include <vector>

#include "HexBoard.h"
#include "Rng.h"

namespace levelgen {

enum class Colouring { RowStripes, ColumnStripes, Diagonals, Patches, Rings, Chevrons };

const char* colouringName(Colouring colouring);

struct PaintStyle {
  double scale = 1.0;             // > 1 makes stripes and patches larger (easier groups)
  bool fullWidthStripes = true;   // false lays row stripes as brickwork of shorter runs
};

void paint(Colouring colouring, HexBoard& board, const std::vector<int>& palette,
           const PaintStyle& style, Rng& rng);

// Recolours the ceiling row in runs of one or two balls, so that no single burst cuts a shape
// loose from the ceiling.
void anchorCeiling(HexBoard& board, const std::vector<int>& palette, Rng& rng);

// Gives each colour ball, with the given probability, another colour of the palette.
void speckle(HexBoard& board, const std::vector<int>& palette, double probability, Rng& rng);

}  // namespace levelgen
