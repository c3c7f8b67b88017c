// Banknote pickup marks, one per currency presentation, and the dollar icon.
#pragma once

#include <filesystem>

namespace spritegen {

void writeBanknoteMarks(const std::filesystem::path& dir);
void writeDollarIcon(const std::filesystem::path& dir);
// Per country: coin_<code> (a coin with the currency's sign) and note_<code> (one large note).
void writeCurrencyCoins(const std::filesystem::path& dir);
void writeCurrencyNotes(const std::filesystem::path& dir);

}  // namespace spritegen
