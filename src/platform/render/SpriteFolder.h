#pragma once
// The sprite names in a folder: the stems of its .svg and .png files, sorted,
// each once.
#include <string>
#include <vector>

namespace engine {

std::vector<std::string> listSprites(const std::string& folder);
// The sprites folder of the assets.
std::string spritesFolder();

}  // namespace engine
