#pragma once

// Special balls and pickups placed into a coloured shape: sha balls (obstacles that burst only
// with a group they touch), bubble balls (a shot flies through and pops them; some carry coins or
// lightning) and the pickups carried by colour balls.

#include "HexBoard.h"
#include "Rng.h"

namespace levelgen {

// Turns about `count` colour balls into sha balls, as a shelf, as studs on the lowest tips or
// scattered in mirrored pairs.
void placeShaBalls(HexBoard& board, int count, Rng& rng);

// Turns about `count` colour balls into bubble balls, in a line across a row or scattered;
// `lightning` of them carry lightning and `coins` of them coins.
void placeBubbles(HexBoard& board, int count, int lightning, int coins, Rng& rng);

// Puts `pickup` on `count` colour balls that carry nothing yet, spread over the board.
void placePickups(HexBoard& board, int pickup, int count, Rng& rng);

}  // namespace levelgen
