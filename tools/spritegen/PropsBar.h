// The pieces of the props bar, its shop and its guides: the selected-prop frame, the bomb's power
// ring and its full-power glow, the padlock, the count bubble, the shop's light rays and the shade
// behind popups.
#pragma once

#include <filesystem>

namespace spritegen {

void writePropsBarArt(const std::filesystem::path& dir);

}  // namespace spritegen
