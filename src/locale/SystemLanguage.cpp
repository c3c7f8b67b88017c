/*
 * Translates between language identifiers, locale codes and display names through one constant
 * table, and picks the system's language with it. systemLanguageId copies SDL's list in order of
 * preference, and languageIdFromLocales takes the first entry that languageIdFromCode recognises.
 */
#include "locale/SystemLanguage.h"

#include <SDL.h>

namespace hexpop {
namespace {

struct Spoken {
    int id;
    const char* code;
    const char* name;
};

// The row order is what spokenLanguages returns. Codes must be lower case, since
// languageIdFromCode lowers its input before comparing.
const Spoken kSpoken[] = {
    {LanguageId::English, "en", "English"},
    {LanguageId::Portuguese, "pt", "Português"},
    {LanguageId::Vietnamese, "vi", "Tiếng Việt"},
    {LanguageId::Thai, "th", "ไทย"},
    {LanguageId::Indonesian, "id", "Bahasa Indonesia"},
    {LanguageId::Unknown, "ms", "Bahasa Melayu"},
};

const Spoken* spokenById(int id) {
    for (const Spoken& s : kSpoken)
        if (s.id == id) return &s;
    return nullptr;
}

}  // namespace

const std::vector<int>& spokenLanguages() {
    static const std::vector<int> ids = [] {
        std::vector<int> out;
        for (const Spoken& s : kSpoken) out.push_back(s.id);
        return out;
    }();
    return ids;
}

int languageIdFromCode(const std::string& code) {
    // Keeps the language part: "PT-br" becomes "PT", then "pt". Without a separator the whole code
    // is kept.
    std::string language = code.substr(0, code.find_first_of("_-.@"));
    for (char& c : language)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (language == "in") language = "id";  // the old code for Indonesian
    for (const Spoken& s : kSpoken)
        if (language == s.code) return s.id;
    return 0;
}

int languageIdFromLocales(const std::vector<std::string>& preferred) {
    for (const std::string& locale : preferred)
        if (int id = languageIdFromCode(locale)) return id;
    return LanguageId::English;
}

int systemLanguageId() {
    std::vector<std::string> preferred;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // SDL ends the list with an entry whose language is null. The strings are copied because
        // SDL_free releases them with the list.
        for (const SDL_Locale* l = locales; l->language; ++l) preferred.emplace_back(l->language);
        SDL_free(locales);
    }
    return languageIdFromLocales(preferred);
}

const char* languageName(int language) {
    const Spoken* s = spokenById(language);
    return s ? s->name : "English";
}

const char* languageCode(int language) {
    const Spoken* s = spokenById(language);
    return s ? s->code : "en";
}

}  // namespace hexpop
