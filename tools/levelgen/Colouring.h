#pragma once

// Colour patterns laid over a shape: every non-empty cell gets a colour of the level's palette.
// Patterns make groups a player can read and plan with; a little speckle makes later levels busy.

#include <vector>

#include "HexBoard.h"
#include "Rng.h"

namespace levelgen {

enum class Colouring { RowStripes, ColumnStripes, Diagonals, Patches, Rings, Chevrons };

const char* colouringName(Colouring colouring);

// `patchScale` > 1 makes stripes and patches larger (easier groups), < 1 smaller.
void paint(Colouring colouring, HexBoard& board, const std::vector<int>& palette, double patchScale,
           Rng& rng);

// Gives each colour ball, with the given probability, another colour of the palette.
void speckle(HexBoard& board, const std::vector<int>& palette, double probability, Rng& rng);

}  // namespace levelgen
