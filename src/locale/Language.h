#pragma once
// The player's language, from the system's (LANG) until the text table lands.
namespace hexpop {

enum class Language { English, Portuguese, Vietnamese, Thai, Indonesian, Malay, Unknown };

Language currentLanguage();
void setCurrentLanguage(Language language);

}  // namespace hexpop
