#pragma once
// The languages the game speaks, by the identifiers the system reports (the
// "Language" preference stores the number), and the system's own language:
// the first of the user's preferred locales (SDL's list on the desktop) that
// the game speaks, else English.
#include <string>
#include <vector>

namespace hexpop {

namespace LanguageId {
constexpr int English = 10;
constexpr int Indonesian = 20;
constexpr int Portuguese = 28;
constexpr int Thai = 36;
constexpr int Vietnamese = 39;
constexpr int Unknown = 42;  // how the system reports Malay
}  // namespace LanguageId

// The six, in the order a player steps through them in the settings.
const std::vector<int>& spokenLanguages();

// "th", "pt_BR", "pt-BR", "ms" ... → the identifier; 0 when the game does not
// speak it.
int languageIdFromCode(const std::string& code);
// The first locale of the list the game speaks; English when none.
int languageIdFromLocales(const std::vector<std::string>& preferred);
int systemLanguageId();

// The language's name in its own language ("ไทย"), and its two-letter code.
const char* languageName(int language);
const char* languageCode(int language);

}  // namespace hexpop
