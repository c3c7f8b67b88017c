/*
 * Checks how a text is found for a language and how that language is chosen: from the run's
 * override, the stored preference or the system's locales. The fixture points the assets directory
 * at a small table of its own and opens preferences in a temporary directory, so neither the
 * game's texts nor a player's choice plays a part. Localization keeps its state in statics, so
 * tests that change the stored language after a lookup call reset() before the next GetValue.
 * SetLanguage takes effect without a reset. The locale and font tests call functions that take all
 * they need as arguments and do without the fixture.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/GameSceneHarness.h"
#include "locale/Localization.h"
#include "platform/core/Log.h"
#include "platform/storage/Paths.h"
#include "platform/storage/PlayerPrefs.h"

using namespace hexpop;

namespace {
struct LocalizationTable : ::testing::Test {
    std::string savedAssets;
    hexpop::testing::TempDir data;
    // The old assets directory is saved before it is replaced, and reset() comes last so that the
    // next lookup starts from the fixture's table and the empty preferences.
    void SetUp() override {
        savedAssets = engine::Paths::assetsDir();
        engine::Paths::setAssetsDir(std::string(HEXPOP_TEST_FIXTURES) + "/locale");
        engine::PlayerPrefs::open(data.path().string());
        Localization::reset();
    }
    // Drops the fixture's table before the real directory is put back, so later tests do not read
    // its texts.
    void TearDown() override {
        Localization::reset();
        engine::Paths::setAssetsDir(savedAssets);
    }
};
}  // namespace

// A text missing in the chosen language falls back to English, and a key missing from the table
// comes back as the text itself. When a key has several rows, the last one counts, so "twice"
// gives "second".
TEST_F(LocalizationTable, ColumnsFallbackAndTheLastRowOfAKey) {
    struct Case { int language; const char* key; const char* text; };
    const Case cases[] = {
        {LanguageId::Thai, "hello", "สวัสดี"},
        {LanguageId::Portuguese, "hello", "Olá"},
        {LanguageId::Unknown, "hello", "Hello"},  // Malay column empty: English
        {7, "hello", "Hello"},                    // a language of no column: English
        {LanguageId::English, "twice", "second"},
        {LanguageId::Thai, "no such key", "no such key"},
    };
    for (const Case& c : cases) {
        engine::PlayerPrefs::instance().setInt("Language", c.language);
        // Makes the next GetValue read the preference just written instead of staying with the
        // language of the previous case.
        Localization::reset();
        EXPECT_EQ(Localization::GetValue(c.key), c.text) << "language " << c.language << " key " << c.key;
    }
}

TEST_F(LocalizationTable, ChangingTheLanguageStoresItAndTellsListeners) {
    int told = 0;
    // The listener holds a reference to the local `told`, so it has to be removed before the test
    // ends; the token returned here identifies it.
    const int token = LocalizationEvent::AddListener(LocalizationEventType::ChangeLanguage, [&] { ++told; });
    Localization::SetLanguage(LanguageId::Vietnamese);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(engine::PlayerPrefs::instance().getInt("Language", 0), LanguageId::Vietnamese);
    EXPECT_EQ(Localization::GetValue("hello"), "Xin chào");
    LocalizationEvent::RemoveListener(LocalizationEventType::ChangeLanguage, token);
    Localization::SetLanguage(LanguageId::English);
    // Still 1 after a second change of language, which proves that the removal worked.
    EXPECT_EQ(told, 1);
}

// Locales are tried in order and ones the game does not speak are skipped, so "fr" before "th_TH"
// gives Thai; English is left when none fits. The region may follow "_" or "-", case does not
// matter, and "in", the older code for Indonesian, counts like "id". Malay has the id
// LanguageId::Unknown.
TEST(SystemLanguage, TheFirstPreferredLocaleTheGameSpeaks) {
    struct Case { std::vector<std::string> locales; int language; };
    const Case cases[] = {
        {{"fr_FR"}, LanguageId::English},          {{"fr", "th_TH"}, LanguageId::Thai},
        {{"ms_MY"}, LanguageId::Unknown},          {{"pt-BR"}, LanguageId::Portuguese},
        {{"in_ID"}, LanguageId::Indonesian},       {{"VI"}, LanguageId::Vietnamese},
        {{}, LanguageId::English},                 {{"", "id"}, LanguageId::Indonesian},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const auto& l : c.locales) shown += l + " ";
        EXPECT_EQ(languageIdFromLocales(c.locales), c.language) << shown;
    }
}

TEST_F(LocalizationTable, AFreshInstallSpeaksTheSystemsLanguageAndStoresNothing) {
    // SDL reads the user's preferred languages from LANGUAGE on Linux.
    const char* saved = std::getenv("LANGUAGE");
    // Copied before setenv, which may invalidate the pointer that getenv returned. After that,
    // `saved` serves only to tell whether the variable was set.
    const std::string before = saved ? saved : "";
    // A colon separates the preferred languages. The game has no French, so Thai, the second one,
    // is expected.
    setenv("LANGUAGE", "fr:th", 1);
    EXPECT_EQ(Localization::GetValue("play"), "เล่น");
    EXPECT_FALSE(engine::PlayerPrefs::instance().hasKey("Language"));
    // A variable that was not set before is removed rather than left behind with an empty value.
    if (saved) setenv("LANGUAGE", before.c_str(), 1);
    else unsetenv("LANGUAGE");
}

TEST_F(LocalizationTable, TheLanguageOfOneRunWinsOverTheStoredOneAndIsNotStored) {
    engine::PlayerPrefs::instance().setInt("Language", LanguageId::Unknown);
    EXPECT_EQ(Localization::GetValue("play"), "Main") << "the stored Malay";
    // The lookup above has already settled on Malay, so the language is forgotten before the
    // override is set.
    Localization::reset();
    Localization::setLanguageOverride(LanguageId::Vietnamese);
    EXPECT_EQ(Localization::GetValue("play"), "Chơi");
    EXPECT_EQ(engine::PlayerPrefs::instance().getInt("Language", 0), LanguageId::Unknown);
    // A language the player picks ends the run's override.
    Localization::SetLanguage(LanguageId::Portuguese);
    // Forces the language to be chosen again. "Jogar" then comes from the stored Portuguese, which
    // shows that the Vietnamese override does not return.
    Localization::reset();
    EXPECT_EQ(Localization::GetValue("play"), "Jogar");
}

// The part after the hyphen, the weight, is kept while the family changes. In these cases Thai
// moves to NotoSansThai, and a label set in that family goes back to NotoSans for English and
// Malay. Vietnamese keeps NotoSans.
TEST(LanguageFonts, ThaiAndVietnameseGetTheirFontsInTheLabelsWeight) {
    struct Case { int language; const char* label; const char* font; };
    const Case cases[] = {
        {LanguageId::Thai, "NotoSans-Bold", "NotoSansThai-Bold"},
        {LanguageId::Thai, "NotoSans-Regular", "NotoSansThai-Regular"},
        {LanguageId::English, "NotoSansThai-Bold", "NotoSans-Bold"},
        {LanguageId::Vietnamese, "NotoSans-Regular", "NotoSans-Regular"},
        {LanguageId::Unknown, "NotoSansThai-Regular", "NotoSans-Regular"},
    };
    for (const Case& c : cases) EXPECT_EQ(Localization::fontFor(c.language, c.label), c.font) << c.label;
}

TEST_F(LocalizationTable, EachGapOfTheTableIsLoggedOnceNamingItsKey) {
    std::string log;
    engine::Log::captureTo(&log);
    engine::PlayerPrefs::instance().setInt("Language", LanguageId::Unknown);
    // Two keys are looked up three times each, one lacking its Malay text and one lacking a row,
    // so a log entry per lookup would give counts of 3 instead of 1.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Localization::GetValue("hello"), "Hello") << "the Malay text is missing: English";
        EXPECT_EQ(Localization::GetValue("not in the table"), "not in the table");
    }
    // Ends the capture before `log` is examined and goes out of scope.
    engine::Log::captureTo(nullptr);
    auto count = [&](const std::string& part) {
        size_t n = 0;
        // Starts each search one character after the last match, so the loop moves on and ends at
        // npos.
        for (size_t at = log.find(part); at != std::string::npos; at = log.find(part, at + 1)) ++n;
        return n;
    };
    // The quotes are part of the search, so the key is counted where it is named and not inside a
    // longer word.
    EXPECT_EQ(count("\"hello\""), 1u) << log;
    EXPECT_EQ(count("\"not in the table\""), 1u) << log;
}
