#include <gtest/gtest.h>

#include "game/GameSceneHarness.h"
#include "locale/Localization.h"
#include "platform/storage/Paths.h"
#include "platform/storage/PlayerPrefs.h"

using namespace hexpop;

namespace {
struct LocalizationTable : ::testing::Test {
    std::string savedAssets;
    hexpop::testing::TempDir data;
    void SetUp() override {
        savedAssets = engine::Paths::assetsDir();
        engine::Paths::setAssetsDir(std::string(HEXPOP_TEST_FIXTURES) + "/locale");
        engine::PlayerPrefs::open(data.path().string());
        Localization::reset();
    }
    void TearDown() override {
        Localization::reset();
        engine::Paths::setAssetsDir(savedAssets);
    }
};
}  // namespace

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
        Localization::reset();
        EXPECT_EQ(Localization::GetValue(c.key), c.text) << "language " << c.language << " key " << c.key;
    }
}

TEST_F(LocalizationTable, ChangingTheLanguageStoresItAndTellsListeners) {
    int told = 0;
    const int token = LocalizationEvent::AddListener(LocalizationEventType::ChangeLanguage, [&] { ++told; });
    Localization::SetLanguage(LanguageId::Vietnamese);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(engine::PlayerPrefs::instance().getInt("Language", 0), LanguageId::Vietnamese);
    EXPECT_EQ(Localization::GetValue("hello"), "Xin chào");
    LocalizationEvent::RemoveListener(LocalizationEventType::ChangeLanguage, token);
    Localization::SetLanguage(LanguageId::English);
    EXPECT_EQ(told, 1);
}
