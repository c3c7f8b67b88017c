// Banknote pickup marks, one per currency presentation, and the dollar icon.
#pragma once

#include <filesystem>

namespace spritegen {

void writeBanknoteMarks(const std::filesystem::path& dir);
void writeDollarIcon(const std::filesystem::path& dir);

}  // namespace spritegen
