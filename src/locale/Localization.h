#pragma once
// The game's texts by key, in the player's language: one packaged table
// ("Localization/Localization"), loaded on first use. Labels that show a
// key's text (LocalizationText) follow language changes while they exist.
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Text.h"

namespace hexpop {

// Language identifiers as the system reports them; the "Language"
// preference stores the number. Malay is reported as Unknown.
namespace LanguageId {
constexpr int English = 10;
constexpr int Indonesian = 20;
constexpr int Portuguese = 28;
constexpr int Thai = 36;
constexpr int Vietnamese = 39;
constexpr int Unknown = 42;
}  // namespace LanguageId

// One row of the text table.
struct LocalizationData {
    std::string Key, English, Portuguese, Vietnamese, Thai, Indonesian, Malaysia;
    // The column of a language identifier (English for any other).
    const std::string& column(int language) const;
};

class Localization {
public:
    static std::vector<LocalizationData> localizationDatas;
    static int curLanguage;  // 0 until the table is loaded

    // The stored language (else the system's) and the table.
    static void Init();
    // The text of key in the current language. A row whose column is empty
    // gives the English text; a key with no row gives the key itself. Each
    // such gap is logged once.
    static std::string GetValue(const std::string& key);
    // Changes and stores the language, then tells every listener.
    static void SetLanguage(int language);
    // Forgets the table and the language (tests).
    static void reset();
};

enum class LocalizationEventType : int { ChangeLanguage = 0 };

class LocalizationEvent {
public:
    using CallBack = std::function<void()>;
    // Returns a token for RemoveListener.
    static int AddListener(LocalizationEventType type, CallBack callBack);
    static void RemoveListener(LocalizationEventType type, int token);
    static void BroadCast(LocalizationEventType type);
};

// A label that shows the text of its key and refreshes on a language change.
class LocalizationText : public engine::Text {
public:
    std::string key;
    const std::string& Key() const { return key; }
    void setKey(const std::string& k);

    void awake() override;
    void onDestroy() override;
    void OnLocalize();

private:
    int listener_ = -1;
};

// The language identifier of the system's language (LANG on the desktop).
int systemLanguageId();

void registerLocaleComponents();

}  // namespace hexpop
