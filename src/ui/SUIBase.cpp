#include "ui/SUIBase.h"

#include <vector>

#include "game/GameManager.h"
#include "locale/Localization.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

namespace hexpop {

void SUIBase::awake() {}

bool SUIBase::prepare() {
    if (!prepared_) {
        prepared_ = true;
        resolve();
    }
    return !contractBroken_;
}

void SUIBase::markContractBroken(std::string_view what) {
    engine::Log::error(object().name + ": no " + std::string(what));
    contractBroken_ = true;
}

engine::Object* SUIBase::need(std::initializer_list<int> path, std::string_view what) {
    engine::Object* found = engine::childAt(object(), path, what);
    if (!found) contractBroken_ = true;
    return found;
}

void SUIBase::OnEnter() {
    object().setActive(true);
    _handleAble = true;
    if (!GameManager::Instance) return;
    applyLanguageFonts();
    // A language chosen while the screen is up changes its fonts with its texts.
    if (!languageListener_.active()) languageListener_ = LanguageListener([this] { applyLanguageFonts(); });
}

void SUIBase::applyLanguageFonts() {
    const int language = Localization::current();
    // Every label below the screen, inactive ones too, in hierarchy order, up
    // to the first label named "ID": that one and all after it keep their font.
    std::vector<engine::Text*> labels;
    object().getComponentsInChildren<engine::Text>(labels, true);
    for (engine::Text* label : labels) {
        if (label->object().name == "ID") break;
        label->setFont(Localization::fontFor(language, label->font()));
    }
}

}  // namespace hexpop
