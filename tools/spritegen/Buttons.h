// Rounded push buttons in five colours, drawn so that stretching the middle keeps the look.
#pragma once

#include <filesystem>

namespace spritegen {

void writeButtons(const std::filesystem::path& dir);

}  // namespace spritegen
