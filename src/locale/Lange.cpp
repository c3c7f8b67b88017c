/*
 * Shows or hides a panel and overwrites fields of the running game's shared Currency, so amounts
 * formatted afterwards use the chosen country.
 */
#include "locale/Lange.h"

#include "game/GameManager.h"
#include "locale/Currency.h"
#include "platform/core/Object.h"

namespace hexpop {

void Lange::showUI() {
    if (main) main->setActive(true);
}

void Lange::closUI() {
    if (main) main->setActive(false);
}

// Does nothing until the game currency exists. After Br, 0.5 dollars at rate 6 reads "R$3".
// Pictures that select their list later follow the new currentCountries too.
void Lange::use(const char* code) {
    Currency* currency = GameManager::Instance ? GameManager::Instance->currency : nullptr;
    if (!currency) return;
    const CurrencyRow& row = Currency::rowFor(code);
    currency->currentCountries = row.currentCountries;
    currency->symbol = row.symbol;
    currency->exchangeRate = row.exchangeRate;
    currency->saveDecimal = row.saveDecimal;
}

void Lange::Br() { use(stringManager::Brazil); }
void Lange::Vn() { use(stringManager::Vietnam); }
void Lange::Th() { use(stringManager::Thailand); }
void Lange::ID() { use(stringManager::Indonesia); }
// The empty code matches no country, so rowFor returns the US-dollar default row.
void Lange::Us() { use(""); }

}  // namespace hexpop
