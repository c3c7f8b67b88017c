#pragma once
// Numbers as the general format writes them: no trailing zeros, no exponent
// for the sizes the game shows ("3", "1000.3", "0.25").
#include <string>

namespace hexpop {

// Up to `digits` significant digits.
std::string generalNumber(double value, int digits = 15);

}  // namespace hexpop
