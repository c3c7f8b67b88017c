// Dollar texts in the game's currency, and the general number format of the counters.
#include <gtest/gtest.h>

#include <cmath>

#include "locale/Money.h"
#include "locale/NumberText.h"

namespace hexpop {
namespace {

TEST(Money, WithNoGameCurrencyYetDollarsReadInTheDefaultRow) {
    const std::pair<double, const char*> cases[] = {
        {1.25, "$1.25"}, {0, "$0"}, {0.1255, "$0.126"}, {0.0004, "$0"}, {1234.5, "$1234.5"}, {-2, "-$2"}, {NAN, "$0"},
    };
    for (auto [usd, text] : cases) EXPECT_EQ(dollarText(usd), text) << usd;
}

TEST(NumberText, TheGeneralFormatDropsTrailingZeros) {
    EXPECT_EQ(generalNumber(3), "3");
    EXPECT_EQ(generalNumber(1000.3), "1000.3");
    EXPECT_EQ(generalNumber(2999999.9), "2999999.9");
    EXPECT_EQ(generalNumber(-0.0), "0");
}

}  // namespace
}  // namespace hexpop
