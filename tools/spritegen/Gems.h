// The 24 collectible gems: eight cuts crossed with six stone colours, every pairing used once.
#pragma once

#include <filesystem>

namespace spritegen {

void writeGems(const std::filesystem::path& dir);

}  // namespace spritegen
