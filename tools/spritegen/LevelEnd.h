// The pieces of the level-end screens: the glow behind stars and prizes, the title ribbon, the
// multiplier reel of the dollar doubling with its frame, the prize card and the spark of the
// win fireworks.
#pragma once

#include <filesystem>

namespace spritegen {

void writeLevelEndArt(const std::filesystem::path& dir);

}  // namespace spritegen
