#pragma once
// Dollar amounts as the player reads them. Every dollar text of the game goes
// through here, so that showing the player's own currency is one change.
#include <string>

namespace hexpop {

// "$1.25": the US form, two decimals, thousands grouped ("$1,234.50").
std::string dollarText(double usd);

}  // namespace hexpop
