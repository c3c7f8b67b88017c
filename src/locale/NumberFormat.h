#pragma once
// Number patterns of the money texts: "0.##" (at least one integer digit, at
// most two decimals, trailing zeros dropped and no point when no decimals
// remain), "0.###" (the same with three), "0." (a whole number). A '0' after
// the point is a decimal that always shows. No grouping: no pattern of the
// game has a separator. Rounding is to nearest, midpoint away from zero, at
// the last digit shown, on the value as a person reads it (the shortest
// decimal that gives back the same float: 1.005f rounds up to 1.01).
#include <string>

namespace hexpop {

std::string formatNumber(float value, const std::string& pattern);
std::string formatNumber(double value, const std::string& pattern);

// A float in its shortest round-trip decimal form, never in exponent form
// ("4200000", "0.03", "7.407"): how a float is written when no pattern is given.
std::string plainNumber(float value);

}  // namespace hexpop
