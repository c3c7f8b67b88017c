/*
 * Picks the player's currency and turns US-dollar amounts into local money text. Making a Currency
 * settles the country code from the stored preference or the SDK, lets a run's override replace
 * it, and copies the matching table row into the fields. The text methods then multiply by the
 * rate and apply the row's number pattern. One game-wide instance is owned here and shared through
 * a plain pointer in GameManager; until that pointer is set, readers get a US-dollar fallback.
 */
#include "locale/Currency.h"

#include <cmath>
#include <memory>

#include "game/GameManager.h"
#include "locale/NumberFormat.h"
#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/facade/QSDKManager.h"

namespace hexpop {
namespace {

// Once this key exists the SDK is no longer asked, so renaming it would make existing installs
// choose their country again.
constexpr const char* kCountryKey = "cirCt";

// Folds only ASCII letters, so the result does not depend on the C locale: "th" equals "TH", while
// "THA" fails on length.
bool sameCodeIgnoringCase(const std::string& a, const char* b) {
    const std::string other(b);
    if (a.size() != other.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(other[i])) return false;
    }
    return true;
}

std::string& overrideCode() {
    static std::string code;
    return code;
}

std::unique_ptr<Currency>& gameCurrency() {
    static std::unique_ptr<Currency> currency;
    return currency;
}

}  // namespace

const std::vector<CurrencyRow>& Currency::countryTable() {
    static const std::vector<CurrencyRow> rows = {
        {stringManager::Thailand, CountryIndex::Thailand, "฿", 30, "0.##", 2},
        {stringManager::Indonesia, CountryIndex::Indonesia, "Rp", 14000, "0.", 0},
        {stringManager::Vietnam, CountryIndex::Vietnam, "₫", 23000, "0.", 0},
        {stringManager::Brazil, CountryIndex::Brazil, "R$", 6, "0.###", 3},
        {stringManager::Malaysia, CountryIndex::Malaysia, "RM", 4, "0.###", 3},
        {"", CountryIndex::America, "$", 1, "0.###", 3},
    };
    return rows;
}

// The loop stops before the last row, whose code is empty; that row is the fallback, so it must
// stay last in the table.
const CurrencyRow& Currency::rowFor(const std::string& code) {
    const auto& rows = countryTable();
    for (size_t i = 0; i + 1 < rows.size(); ++i)
        if (sameCodeIgnoringCase(code, rows[i].code)) return rows[i];
    return rows.back();
}

// "US" has no row of its own and would fall to the default row, so it is tested separately; any
// other code counts only if its row has a non-empty code.
bool Currency::isPresentedCountry(const std::string& code) {
    return sameCodeIgnoringCase(code, "US") || rowFor(code).code[0] != '\0';
}

void Currency::setCountryOverride(const std::string& code) { overrideCode() = code; }
const std::string& Currency::countryOverride() { return overrideCode(); }

Currency::Currency() {
    auto& prefs = engine::PlayerPrefs::instance();
    std::string code;
    if (prefs.hasKey(kCountryKey)) {
        code = prefs.getString(kCountryKey);
    } else {
        code = QSDKManager::GetNetCountryCode();
        engine::Log::info("SDK获取国家为：" + code);
        prefs.setString(kCountryKey, code);
    }
    engine::Log::info("SDK获取国家为：" + code);
    // Applied after the preference is written, so the override reaches curCt and the fields but
    // not the store.
    if (!overrideCode().empty()) {
        engine::Log::info("country " + overrideCode() + " for this run (--country), the install's is " + code);
        code = overrideCode();
    }
    if (GameManager::Instance) GameManager::Instance->curCt = code;
    currentCy(code);
}

// Uses the private constructor because the public one reads the preferences and calls currentCy,
// which comes back here and would recurse without end.
Currency Currency::forCountry(const std::string& code) {
    Currency c{Unstored{}};
    const CurrencyRow& row = rowFor(code);
    c.symbol = row.symbol;
    c.exchangeRate = row.exchangeRate;
    c.saveDecimal = row.saveDecimal;
    c.currentCountries = row.currentCountries;
    c.scount = row.scount;
    return c;
}

void Currency::currentCy(const std::string& curCt) {
    *this = forCountry(curCt);
    engine::Log::info("SetAppCurrency=====符号:" + symbol + "  汇率：  " + plainNumber(exchangeRate) +
                      "  保留小数：  " + std::to_string(scount));
}

std::string Currency::changeDollarText() const {
    return text(GameManager::Instance ? GameManager::Instance->dollarNumber : 0.f);
}

std::string Currency::changeCurDollarText() const {
    return text(GameManager::Instance ? GameManager::Instance->currentDollarNumber : 0.f);
}

float Currency::changeGoldToDollar(float num) const { return exchangeRate * num; }

// The cast cuts toward zero instead of rounding: at rate 30, 0.25 gives 7.5 and returns 7.
long long Currency::changeGoldToDollarLong(float num) const {
    return static_cast<long long>(exchangeRate * num);
}

// NaN and infinity are shown as zero. A minus sign moves in front of the symbol: -0.5 at rate 30
// becomes -15 and reads "-฿15", not "฿-15".
std::string Currency::text(double usd) const {
    if (!std::isfinite(usd)) usd = 0;
    // In 32-bit float arithmetic, as the amounts are kept.
    const float local = static_cast<float>(usd) * exchangeRate;
    const std::string amount = formatNumber(local, saveDecimal);
    return amount[0] == '-' ? "-" + symbol + amount.substr(1) : symbol + amount;
}

std::string Currency::localAmount(double local) const { return formatNumber(local, saveDecimal); }

const Currency& currentCurrency() {
    if (GameManager::Instance && GameManager::Instance->currency) return *GameManager::Instance->currency;
    static const Currency fallback = Currency::forCountry("");
    return fallback;
}

// A second call destroys the previous Currency, so references taken from it earlier must not be
// kept. GameManager must already exist, or its pointer is not set and currentCurrency keeps
// returning the fallback.
Currency& makeGameCurrency() {
    gameCurrency() = std::make_unique<Currency>();
    if (GameManager::Instance) GameManager::Instance->currency = gameCurrency().get();
    return *gameCurrency();
}

}  // namespace hexpop
