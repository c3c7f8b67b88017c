/*
 * Turns a dollar amount into text through the current currency.
 */
#include "locale/Money.h"

#include "locale/Currency.h"

namespace hexpop {

std::string dollarText(double usd) { return currentCurrency().text(usd); }

}  // namespace hexpop
