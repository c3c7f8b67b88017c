#include "locale/Money.h"

#include <cmath>
#include <cstdio>

namespace hexpop {

std::string dollarText(double usd) {
    if (!std::isfinite(usd)) usd = 0;
    // Whole cents, rounded half away from zero, so 0.125 reads $0.13.
    const long long cents = std::llround(std::fabs(usd) * 100.0);
    std::string whole = std::to_string(cents / 100);
    for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(static_cast<size_t>(at), ",");
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, ".%02lld", cents % 100);
    return (usd < 0 && cents > 0 ? "-$" : "$") + whole + fraction;
}

}  // namespace hexpop
