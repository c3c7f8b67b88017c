/*
 * Writes a double through printf's general format, with "0" for negative zero, infinities and NaN.
 */
#include "locale/NumberText.h"

#include <cmath>
#include <cstdio>

namespace hexpop {

std::string generalNumber(double value, int digits) {
    if (!std::isfinite(value)) return "0";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
    std::string text = buffer;
    if (text == "-0") text = "0";
    return text;
}

}  // namespace hexpop
