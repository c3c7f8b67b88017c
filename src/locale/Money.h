#pragma once
// Dollar amounts as the player reads them. Every dollar text of the game goes
// through here, so that showing the player's own currency is one change.
#include <string>

namespace hexpop {

// `usd` dollars in the game's currency ("$1.25", "฿37.5", "Rp17500"); see Currency.
std::string dollarText(double usd);

}  // namespace hexpop
