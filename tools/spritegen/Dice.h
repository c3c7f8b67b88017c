// The 18 collectible dice: three series of six, each die with its own colours, pips and pattern.
#pragma once

#include <filesystem>

namespace spritegen {

void writeDice(const std::filesystem::path& dir);

}  // namespace spritegen
