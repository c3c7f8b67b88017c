// Money texts by country: the country table, the number patterns and their
// rounding, and how the install's country is fixed once.
#include <gtest/gtest.h>

#include "game/GameSceneHarness.h"
#include "locale/Currency.h"
#include "locale/NumberFormat.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/facade/QSDKManager.h"

namespace hexpop::testing {
namespace {

// Looks up each code and compares the whole row. "THA" and " TH" show that the code has to match
// in full, without prefixes or trimming, and "ไท" that letters outside ASCII simply find no row.
// In these rows the number of # signs in the pattern equals `decimals`, so a change to one needs
// the other.
TEST(CurrencyTable, EveryRowMatchesItsCodeInAnyCaseAndAnythingElseIsDollars) {
    struct Case { const char* code; int country; const char* symbol; float rate; const char* pattern; int decimals; };
    const Case cases[] = {
        {"TH", 0, "฿", 30, "0.##", 2},       {"th", 0, "฿", 30, "0.##", 2},
        {"ID", 1, "Rp", 14000, "0.", 0},     {"iD", 1, "Rp", 14000, "0.", 0},
        {"VN", 2, "₫", 23000, "0.", 0},      {"BR", 3, "R$", 6, "0.###", 3},
        {"MY", 5, "RM", 4, "0.###", 3},      {"my", 5, "RM", 4, "0.###", 3},
        {"US", 4, "$", 1, "0.###", 3},       {"DE", 4, "$", 1, "0.###", 3},
        {"", 4, "$", 1, "0.###", 3},         {"THA", 4, "$", 1, "0.###", 3},
        {" TH", 4, "$", 1, "0.###", 3},      {"ไท", 4, "$", 1, "0.###", 3},
    };
    for (const Case& c : cases) {
        const Currency currency = Currency::forCountry(c.code);
        EXPECT_EQ(currency.currentCountries, c.country) << "'" << c.code << "'";
        EXPECT_EQ(currency.symbol, c.symbol) << "'" << c.code << "'";
        EXPECT_EQ(currency.exchangeRate, c.rate) << "'" << c.code << "'";
        EXPECT_EQ(currency.saveDecimal, c.pattern) << "'" << c.code << "'";
        EXPECT_EQ(currency.scount, c.decimals) << "'" << c.code << "'";
    }
}

// An amount in dollars is multiplied by the rate, rounded by the row's pattern and put after the
// symbol. For example, 1234.5 at 30 gives 37035 for Thailand, and 1.2345 at 6 gives 7.407 for
// Brazil. 0.0004 dollars is below the third decimal and becomes "$0", while 2.0005 rounds up to
// "$2.001".
TEST(CurrencyText, AmountsInEachCurrency) {
    struct Case { const char* code; double usd; const char* text; };
    const Case cases[] = {
        {"TH", 0, "฿0"}, {"TH", 0.01, "฿0.3"}, {"TH", 1.5, "฿45"}, {"TH", 1234.5, "฿37035"}, {"TH", 300, "฿9000"},
        {"ID", 0, "Rp0"}, {"ID", 0.01, "Rp140"}, {"ID", 1.5, "Rp21000"}, {"ID", 1234.5, "Rp17283000"},
        {"ID", 300, "Rp4200000"},
        {"VN", 0, "₫0"}, {"VN", 0.01, "₫230"}, {"VN", 1.5, "₫34500"}, {"VN", 1234.5, "₫28393500"},
        {"VN", 300, "₫6900000"},
        {"BR", 0, "R$0"}, {"BR", 0.01, "R$0.06"}, {"BR", 1.5, "R$9"}, {"BR", 1234.5, "R$7407"}, {"BR", 300, "R$1800"},
        {"MY", 0, "RM0"}, {"MY", 0.01, "RM0.04"}, {"MY", 1.5, "RM6"}, {"MY", 1234.5, "RM4938"}, {"MY", 300, "RM1200"},
        {"US", 0, "$0"}, {"US", 0.01, "$0.01"}, {"US", 1.5, "$1.5"}, {"US", 1234.5, "$1234.5"}, {"US", 300, "$300"},
        // Rounding at the last shown digit, and amounts below it.
        {"ID", 0.25, "Rp3500"}, {"BR", 1.2345, "R$7.407"}, {"TH", 0.001, "฿0.03"}, {"US", 0.0004, "$0"},
        {"US", 2.0005, "$2.001"}, {"US", 0.5, "$0.5"},
    };
    for (const Case& c : cases) EXPECT_EQ(Currency::forCountry(c.code).text(c.usd), c.text) << c.code << " " << c.usd;
    // The whole-number conversion returns the amount without a symbol: 2.5 times 14000 is 35000.
    EXPECT_EQ(Currency::forCountry("ID").changeGoldToDollarLong(2.5f), 35000);
    // 0.999 times 30 is 29.97, which gives 29 and not 30, unlike the texts, which round.
    EXPECT_EQ(Currency::forCountry("TH").changeGoldToDollarLong(0.999f), 29) << "the fraction is dropped";
}

// A # after the point drops a trailing zero and a 0 keeps it, so 1.5 is "1.5" with "0.##" but
// "1.50" with "0.00". Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3. A negative
// amount that rounds to zero loses its sign. 1.005 is stored slightly below the half in binary, so
// reaching "1.01" takes rounding on the decimal digits, not on the exact binary value.
TEST(NumberPattern, DigitsAndRoundingAwayFromZero) {
    struct Case { double value; const char* pattern; const char* text; };
    const Case cases[] = {
        {1.5, "0.##", "1.5"},   {2, "0.###", "2"},        {3500, "0.", "3500"},    {2.5, "0.", "3"},
        {-2.5, "0.", "-3"},     {0.125, "0.##", "0.13"},  {1.005, "0.##", "1.01"}, {9.996, "0.##", "10"},
        {-0.001, "0.##", "0"},  {1.5, "0.00", "1.50"},    {0, "0.##", "0"},        {0.0004, "0.###", "0"},
        {99999.5, "0.", "100000"},
    };
    // Runs each value as a float and as a double, because the two hold different approximations of
    // numbers such as 9.996 and still have to give the same text.
    for (const Case& c : cases) {
        EXPECT_EQ(formatNumber(static_cast<float>(c.value), c.pattern), c.text) << c.value << " " << c.pattern;
        EXPECT_EQ(formatNumber(c.value, c.pattern), c.text) << c.value << " " << c.pattern << " (double)";
    }
    EXPECT_EQ(plainNumber(30 * 300.f), "9000");
    // Default stream formatting, with its six significant digits, would turn this into 4.2e+06.
    EXPECT_EQ(plainNumber(14000 * 300.f), "4200000") << "never in exponent form";
}

// Gives each test preferences in a fresh temporary directory, so no country is stored at its
// start. A Currency built without arguments works out the install's country, so building another
// one stands for a later run.
class InstallCountry : public ::testing::Test {
protected:
    TempDir data;
    void SetUp() override { engine::PlayerPrefs::open(data.path().string()); }
    // The network's country and the override are static and would otherwise carry over into later
    // tests.
    void TearDown() override {
        QSDKManager::setNetCountryCode("US");
        Currency::setCountryOverride("");
    }
    engine::PlayerPrefs& prefs() { return engine::PlayerPrefs::instance(); }
};

TEST_F(InstallCountry, TheFirstRunTakesTheNetworksCountryAndKeepsIt) {
    QSDKManager::setNetCountryCode("MY");
    const Currency first;
    EXPECT_EQ(first.currentCountries, CountryIndex::Malaysia);
    EXPECT_EQ(first.symbol, "RM");
    EXPECT_EQ(prefs().getString("cirCt"), "MY");
    // A later run on another network keeps the install's country.
    QSDKManager::setNetCountryCode("TH");
    // The network now says TH, but the "MY" stored by the first Currency wins.
    EXPECT_EQ(Currency().symbol, "RM");
}

TEST_F(InstallCountry, AStoredCodeWinsInAnyCaseAndTheRunOverrideIsNotStored) {
    prefs().setString("cirCt", "th");
    EXPECT_EQ(Currency().currentCountries, CountryIndex::Thailand);
    // The override beats the stored "th" for a Currency built after it, and the check below shows
    // that building one leaves the stored code alone.
    Currency::setCountryOverride("VN");
    const Currency run;
    EXPECT_EQ(run.symbol, "₫");
    EXPECT_EQ(prefs().getString("cirCt"), "th");
}

TEST_F(InstallCountry, AnEmptyNetworkCodeTakesTheDefaultRow) {
    QSDKManager::setNetCountryCode("");
    EXPECT_EQ(Currency().currentCountries, CountryIndex::America);
    // The key is written even when the code leads to the default row, so this run fixes the
    // country too.
    EXPECT_TRUE(prefs().hasKey("cirCt"));
}

}  // namespace
}  // namespace hexpop::testing
