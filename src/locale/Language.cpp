/*
 * Holds the display language in one shared value, first taken from the LANG environment variable
 * and replaceable at run time.
 */
#include "locale/Language.h"

#include <cstdlib>
#include <string>

namespace hexpop {
namespace {
Language fromEnvironment() {
    const char* lang = std::getenv("LANG");
    // LANG may be unset, and a std::string must not be built from null. Matching is by lowercase
    // prefix: "pt_BR.UTF-8" gives Portuguese.
    std::string l = lang ? lang : "";
    if (l.rfind("th", 0) == 0) return Language::Thai;
    if (l.rfind("vi", 0) == 0) return Language::Vietnamese;
    if (l.rfind("pt", 0) == 0) return Language::Portuguese;
    if (l.rfind("id", 0) == 0) return Language::Indonesian;
    if (l.rfind("ms", 0) == 0) return Language::Malay;
    return Language::English;
}
Language& current() {
    // The environment is read once, at the first get or set.
    static Language language = fromEnvironment();
    return language;
}
}  // namespace

Language currentLanguage() { return current(); }
void setCurrentLanguage(Language language) { current() = language; }

}  // namespace hexpop
