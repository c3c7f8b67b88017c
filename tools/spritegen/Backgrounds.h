// The portrait 720 × 1280 backgrounds of the board, the loading screen and the home screen.
#pragma once

#include <filesystem>

namespace spritegen {

void writeBoardBackground(const std::filesystem::path& dir);
void writeLoadingBackground(const std::filesystem::path& dir);
void writeHomeBackground(const std::filesystem::path& dir);

}  // namespace spritegen
