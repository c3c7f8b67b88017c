// The Hexpop logo, its letters drawn as fat round strokes in the five board colours.
#pragma once

#include <filesystem>

namespace spritegen {

void writeLogo(const std::filesystem::path& dir);

}  // namespace spritegen
