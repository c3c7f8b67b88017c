/*
 * Loads the packaged text table into rows with an index by key, and answers lookups from the
 * column of the current language. The first lookup runs Init, which settles the language of the
 * run and then reads the table. SetLanguage switches the column, stores the choice and broadcasts
 * the change; a LocalizationText hears it through its LanguageListener and looks its key up again.
 * The rows, index, language, override, reported gaps and listener table are static state shared by
 * all callers.
 */
#include "locale/Localization.h"

#include <map>
#include <set>
#include <unordered_map>

#include "game/GameManager.h"
#include "platform/core/Log.h"
#include "platform/storage/JsonReader.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/Resources.h"
#include "platform/ui/text/FontLibrary.h"

namespace hexpop {

std::vector<LocalizationData> Localization::localizationDatas;
int Localization::curLanguage = 0;

namespace {
constexpr const char* kTable = "Localization/Localization";

std::set<std::string>& reportedGaps() {
    static std::set<std::string> keys;
    return keys;
}
// The set holds the message and the key joined, so one key can be reported once for a missing row
// and once for a missing translation. reset() clears the set and the reports start again.
void reportOnce(const std::string& what, const std::string& key) {
    if (reportedGaps().insert(what + key).second) engine::Log::warn("texts: " + what + " \"" + key + "\"");
}

struct Listener { int token; LocalizationEvent::CallBack callBack; };
// Built on first use, so a listener added during the static initialisation of another source file
// still finds the table constructed.
std::map<LocalizationEventType, std::vector<Listener>>& listeners() {
    static std::map<LocalizationEventType, std::vector<Listener>> table;
    return table;
}
int& nextToken() {
    static int token = 0;
    return token;
}
// The values are positions in localizationDatas. The two must be cleared and filled together, or a
// lookup would read a wrong row or run past the end.
std::unordered_map<std::string, size_t>& rowOfKey() {
    static std::unordered_map<std::string, size_t> index;
    return index;
}
int& languageOverride() {
    static int language = 0;
    return language;
}
}  // namespace

// Unknown is the identifier for Malay here and reads the Malaysia column. 0, the value before Init
// has run, falls through to English.
const std::string& LocalizationData::column(int language) const {
    switch (language) {
        case LanguageId::Indonesian: return Indonesian;
        case LanguageId::Portuguese: return Portuguese;
        case LanguageId::Thai: return Thai;
        case LanguageId::Vietnamese: return Vietnamese;
        case LanguageId::Unknown: return Malaysia;
        default: return English;
    }
}

// Only records the value. curLanguage follows when Init next runs, so the override has to be set
// before the first lookup to take hold.
void Localization::setLanguageOverride(int language) { languageOverride() = language; }

int Localization::languageOfRun() {
    if (languageOverride()) return languageOverride();
    auto& prefs = engine::PlayerPrefs::instance();
    return prefs.hasKey("Language") ? prefs.getInt("Language", LanguageId::English) : systemLanguageId();
}

int Localization::current() {
    if (localizationDatas.empty()) Init();
    return curLanguage;
}

std::string Localization::fontFor(int language, const std::string& labelFont) {
    const GameManager* gm = GameManager::Instance;
    std::string font = language == LanguageId::Thai        ? (gm ? gm->ThailandFont : engine::FontLibrary::kThaiRegular)
                       : language == LanguageId::Vietnamese ? (gm ? gm->VietnamFont : engine::FontLibrary::kLatinRegular)
                                                            : (gm ? gm->IndonesiaAndUsaFont : engine::FontLibrary::kLatinRegular);
    // The weight is carried over by name: with a bold label, "Sans-Regular.ttf" becomes
    // "Sans-Bold.ttf". The 8 is the length of "-Regular"; a font name without that part stays as
    // it is.
    const bool bold = labelFont.find("-Bold") != std::string::npos;
    if (bold) {
        const size_t regular = font.rfind("-Regular");
        if (regular != std::string::npos) font.replace(regular, 8, "-Bold");
    }
    return font;
}

void Localization::Init() {
    // Set before anything can fail, so the run has a language even without a table. With the rows
    // still empty, the next lookup calls Init again.
    curLanguage = languageOfRun();
    localizationDatas.clear();
    rowOfKey().clear();
    const auto text = engine::Resources::loadText(kTable);
    if (!text) return;
    engine::JsonRead read = engine::parseJson(*text, kTable);
    if (!read.ok()) {
        engine::Log::error("texts: " + read.error);
        return;
    }
    nlohmann::json& doc = read.value;
    if (!doc.is_object() || !doc.contains("Data") || !doc["Data"].is_array()) {
        engine::Log::error(std::string("texts: ") + kTable + " is not an object with a Data array");
        return;
    }
    // The texts move out of the parsed document rather than being copied.
    auto take = [](nlohmann::json& row, const char* name) {
        // A missing or non-string entry becomes an empty text, which GetValue later answers with
        // the English one. The move empties the string in the document, so each name can be taken
        // once per row.
        auto it = row.find(name);
        return it != row.end() && it->is_string() ? std::move(it->get_ref<std::string&>()) : std::string();
    };
    nlohmann::json& rows = doc["Data"];
    localizationDatas.reserve(rows.size());
    for (auto& row : rows) {
        if (!row.is_object()) continue;
        // The order must follow the members of LocalizationData: all of them are strings, so two
        // swapped columns would still compile.
        localizationDatas.push_back({take(row, "Key"), take(row, "English"), take(row, "Portuguese"),
                                     take(row, "Vietnamese"), take(row, "Thai"), take(row, "Indonesian"),
                                     take(row, "Malaysia")});
    }
    // Each key's last row: that is the one a lookup gives.
    rowOfKey().reserve(localizationDatas.size());
    for (size_t i = 0; i < localizationDatas.size(); ++i) rowOfKey()[localizationDatas[i].Key] = i;
}

std::string Localization::GetValue(const std::string& key) {
    if (localizationDatas.empty()) Init();
    const auto at = rowOfKey().find(key);
    const LocalizationData* found = at == rowOfKey().end() ? nullptr : &localizationDatas[at->second];
    if (!found) {
        reportOnce("no row for", key);
        return key;
    }
    const std::string& text = found->column(curLanguage);
    // When the English text is empty too, the empty text is returned and nothing is logged.
    if (text.empty() && !found->English.empty()) {
        reportOnce("no text in this language for", key);
        return found->English;
    }
    return text;
}

std::string textWith(const std::string& key, const std::string& value) {
    std::string text = Localization::GetValue(key);
    // The search goes on behind the inserted value, so an "XX" inside the value is not replaced
    // again and the loop ends. With "9", "XX/XX" becomes "9/XX", the search resumes at 1, finds 2
    // and gives "9/9".
    for (size_t at = text.find("XX"); at != std::string::npos; at = text.find("XX", at + value.size()))
        text.replace(at, 2, value);
    return text;
}

void Localization::SetLanguage(int language) {
    if (localizationDatas.empty()) Init();
    // The override goes and the choice is stored before the broadcast: if the table is still
    // empty, a listener's lookup runs Init again, and languageOfRun must then find the new
    // language.
    languageOverride() = 0;
    curLanguage = language;
    engine::PlayerPrefs::instance().setInt("Language", language);
    LocalizationEvent::BroadCast(LocalizationEventType::ChangeLanguage);
}

// Listeners stay registered and the token count runs on, so the tokens held by living labels
// remain valid.
void Localization::reset() {
    localizationDatas.clear();
    rowOfKey().clear();
    curLanguage = 0;
    languageOverride() = 0;
    reportedGaps().clear();
}

int LocalizationEvent::AddListener(LocalizationEventType type, CallBack callBack) {
    // Counting starts at 1, which leaves 0 free for a LanguageListener that is not registered.
    const int token = ++nextToken();
    listeners()[type].push_back({token, std::move(callBack)});
    return token;
}

void LocalizationEvent::RemoveListener(LocalizationEventType type, int token) {
    auto it = listeners().find(type);
    if (it == listeners().end()) return;
    auto& list = it->second;
    std::erase_if(list, [token](const Listener& l) { return l.token == token; });
    if (list.empty()) listeners().erase(it);
}

void LocalizationEvent::BroadCast(LocalizationEventType type) {
    auto it = listeners().find(type);
    if (it == listeners().end()) return;
    // A listener may add or remove listeners: call a copy of the list.
    const std::vector<Listener> list = it->second;
    for (const auto& l : list) l.callBack();
}

LanguageListener::LanguageListener(LocalizationEvent::CallBack callBack)
    : token_(LocalizationEvent::AddListener(LocalizationEventType::ChangeLanguage, std::move(callBack))) {}

// The callback stays in the listener table, so a move hands over just the token. The registration
// held so far is ended first; otherwise it would stay in the table with nobody holding its token.
LanguageListener& LanguageListener::operator=(LanguageListener&& other) noexcept {
    if (this != &other) {
        reset();
        token_ = std::exchange(other.token_, 0);
    }
    return *this;
}

void LanguageListener::reset() {
    if (token_) LocalizationEvent::RemoveListener(LocalizationEventType::ChangeLanguage, token_);
    token_ = 0;
}

void LocalizationText::setKey(const std::string& k) {
    key = k;
    OnLocalize();
}

void LocalizationText::awake() {
    engine::Text::awake();
    // The callback captures this, so the registration must not outlive the label; onDestroy and
    // the destructor of listener_ both end it. Running awake again replaces the registration
    // instead of adding a second one.
    listener_ = LanguageListener([this] { OnLocalize(); });
    OnLocalize();
    raycastTarget = false;
}

void LocalizationText::onDestroy() {
    listener_.reset();
    engine::Text::onDestroy();
}

void LocalizationText::OnLocalize() {
    // A label without a key keeps the text it was given.
    if (!key.empty()) setText(Localization::GetValue(key));
}


}  // namespace hexpop
