#pragma once
// Money on screen. The game keeps every cash amount in US dollars; a text
// shows it converted into the player's local currency, with that currency's
// symbol before it and its number of decimals. The country is fixed once per
// install (the "cirCt" preference, from the mobile network's country on the
// first run) and picks one row of the country table: Thailand, Indonesia,
// Vietnam, Brazil, Malaysia, or the US-dollar default for any other code.
#include <string>
#include <vector>

namespace hexpop {

// The country codes with a currency of their own.
struct stringManager {
    static constexpr const char* Thailand = "TH";
    static constexpr const char* Indonesia = "ID";
    static constexpr const char* Vietnam = "VN";
    static constexpr const char* Brazil = "BR";
    static constexpr const char* Malaysia = "MY";
};

// Country indexes that choose artwork (index order is not table order).
namespace CountryIndex {
constexpr int Thailand = 0, Indonesia = 1, Vietnam = 2, Brazil = 3, America = 4, Malaysia = 5;
constexpr int Count = 6;
}  // namespace CountryIndex

struct CurrencyRow {
    const char* code;  // "" for the default row
    int currentCountries;
    const char* symbol;
    float exchangeRate;
    const char* saveDecimal;
    int scount;
};

class Currency {
public:
    std::string symbol = "$";          // written before the amount, no space
    float exchangeRate = 1;            // local units per US dollar
    std::string saveDecimal = "0.###"; // number pattern of amounts
    int currentCountries = CountryIndex::America;
    int scount = 3;                    // decimals, as the native SDK is told

    // Fixes the install's country (stored "cirCt", else the network's, which
    // is then stored) into GameManager.curCt and fills the fields from it.
    Currency();

    // The row for a code: first match of TH, ID, VN, BR, MY ignoring case,
    // else the default row (an empty or unknown code too).
    static const CurrencyRow& rowFor(const std::string& code);
    static const std::vector<CurrencyRow>& countryTable();
    // A currency for a code, leaving the preference store alone.
    static Currency forCountry(const std::string& code);

    // Fills the five fields from the row of `curCt`.
    void currentCy(const std::string& curCt);

    // GameManager.dollarNumber, in local currency with the symbol.
    std::string changeDollarText() const;
    // GameManager.currentDollarNumber, the same way.
    std::string changeCurDollarText() const;
    float changeGoldToDollar(float num) const;
    // exchangeRate × num in local units, the fraction dropped.
    long long changeGoldToDollarLong(float num) const;

    // `usd` dollars as a money text of this currency ("฿15", "Rp7000", "$0.5"):
    // every amount a player reads goes through here.
    std::string text(double usd) const;
    // A local amount (already converted) in this currency's pattern, no symbol.
    std::string localAmount(double local) const;

    // For one run, a country that wins over the stored and the network one
    // (--country); it is never stored. Empty: none.
    static void setCountryOverride(const std::string& code);
    static const std::string& countryOverride();
    // True for the codes of the table and "US", in any case.
    static bool isPresentedCountry(const std::string& code);

private:
    struct Unstored {};
    explicit Currency(Unstored) {}
};

// The game's currency: GameManager.currency once the loading screen has made
// it, else the default row (screens built on their own in tests and tools).
const Currency& currentCurrency();

// Makes the one currency of the running game (the loading screen calls it),
// hands it to GameManager.currency and returns it.
Currency& makeGameCurrency();

}  // namespace hexpop
