#pragma once
// The game's texts by key, in the player's language: one packaged table
// ("Localization/Localization"), loaded on first use. Labels that show a
// key's text (LocalizationText) follow language changes while they exist.
//
// Code names the keys it looks up as literals where it uses them, so that
// the table test finds every one:
//     Localization::GetValue("提现界面-提示1")
//     label->setKey("主界面-开始游戏")
//     textWith("提现界面-提示1", "9000")   // the text with its "XX" replaced
//     constexpr TextKeyRange kGoodsNames{"实物兑换界面-物品标签", 1, 12};  // "…1" … "…12"
//
// Thai writes no spaces between words: its long texts in the table mark the
// word breaks with U+200B (zero width space), where a label may wrap.
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "locale/SystemLanguage.h"
#include "platform/ui/Text.h"

namespace hexpop {

// Numbered keys: prefix + first … prefix + last.
struct TextKeyRange {
    const char* prefix;
    int first, last;
    std::string key(int number) const { return prefix + std::to_string(number); }
};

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

    // The language of this run (see languageOfRun) and the table.
    static void Init();
    // curLanguage, the table loaded first when it is not.
    static int current();
    // The text of key in the current language. A row whose column is empty
    // gives the English text; a key with no row gives the key itself. Each
    // such gap is logged once.
    static std::string GetValue(const std::string& key);
    // Changes and stores the language, then tells every listener.
    static void SetLanguage(int language);
    // Forgets the table and the language (tests); the override too.
    static void reset();

    // For this run only (--lang), a language that wins over the stored one;
    // it is not stored. 0: none. SetLanguage ends it.
    static void setLanguageOverride(int language);
    // The override, else the stored "Language", else the system's language.
    static int languageOfRun();

    // The font a label of the screens gets in `language`: the game state's
    // font for it (Thai, Vietnamese, the Latin one for the rest), in the bold
    // weight when the label's font was bold.
    static std::string fontFor(int language, const std::string& labelFont);
};

// The text of `key` with every "XX" in it replaced by `value`.
std::string textWith(const std::string& key, const std::string& value);

enum class LocalizationEventType : int { ChangeLanguage = 0 };

class LocalizationEvent {
public:
    using CallBack = std::function<void()>;
    // Returns a token for RemoveListener.
    static int AddListener(LocalizationEventType type, CallBack callBack);
    static void RemoveListener(LocalizationEventType type, int token);
    static void BroadCast(LocalizationEventType type);
};

// Listens to language changes for as long as it lives: a component that
// holds one stops listening when it is destroyed, whatever its onDestroy does.
class LanguageListener {
public:
    LanguageListener() = default;
    explicit LanguageListener(LocalizationEvent::CallBack callBack);
    ~LanguageListener() { reset(); }
    LanguageListener(LanguageListener&& other) noexcept : token_(std::exchange(other.token_, 0)) {}
    LanguageListener& operator=(LanguageListener&& other) noexcept;
    LanguageListener(const LanguageListener&) = delete;
    LanguageListener& operator=(const LanguageListener&) = delete;

    bool active() const { return token_ != 0; }
    void reset();

private:
    int token_ = 0;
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
    LanguageListener listener_;
};

void registerLocaleComponents();

}  // namespace hexpop
