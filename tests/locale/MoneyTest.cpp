// Dollar texts in the US form, and the general number format of the counters.
#include <gtest/gtest.h>

#include <cmath>

#include "locale/Money.h"
#include "locale/NumberText.h"

namespace hexpop {
namespace {

TEST(Money, DollarsReadWithTwoDecimalsAndGroupedThousands) {
    const std::pair<double, const char*> cases[] = {
        {1.25, "$1.25"},       {0, "$0.00"},        {0.125, "$0.13"},  {0.004, "$0.00"},
        {1234.5, "$1,234.50"}, {1e6, "$1,000,000.00"}, {-2, "-$2.00"}, {NAN, "$0.00"},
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
