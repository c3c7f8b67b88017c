#pragma once
// Base of every screen. The screen manager drives the life cycle:
// OnEnter (built) → OnResume/OnPause (becomes / stops being the screen that
// takes input) → OnExit (closed).
#include <any>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "locale/Localization.h"
#include "platform/core/ChildPath.h"
#include "platform/core/Component.h"
#include "ui/UITypes.h"

namespace hexpop {

class SUIBase : public engine::Component {
public:
    EUITYPE UIType = EUITYPE::UITest;
    EUILEVELTYPE UILevelType = EUILEVELTYPE::Main;
    EUIOUTTYPE UIOutType = EUIOUTTYPE::Destroy;
    int SiblingIndex = 0;
    bool _handleAble = false;

    // Activates the screen, marks it handle-able and sets the fonts of its
    // labels by language (up to the first label named "ID").
    virtual void OnEnter();
    virtual void OnResume() { _handleAble = true; }
    virtual void OnPause() { _handleAble = false; }
    virtual void OnExit() { _handleAble = false; }
    // Parameters of the parameterised open; no screen of the game uses them.
    void Init(const std::any&) {}

    void awake() override;

    // Finds the screen's widgets, once, before its first OnEnter (the screen
    // manager calls it). False when the template breaks the screen's layout
    // contract: a widget the screen cannot work without is missing.
    bool prepare();

protected:
    // Resolves the widgets into fields; a screen with widgets overrides it and
    // takes the ones it cannot do without through need().
    virtual void resolve() {}
    // The child at `path`, logged and counted as a broken contract when missing.
    engine::Object* need(std::initializer_list<int> path, std::string_view what);
    template <class T>
    T* need(std::initializer_list<int> path, std::string_view what) {
        T* found = engine::componentAt<T>(object(), path, what);
        if (!found) contractBroken_ = true;
        return found;
    }

    // Logs "<screen>: no <what>" and counts the contract as broken.
    void markContractBroken(std::string_view what);

private:
    void applyLanguageFonts();
    LanguageListener languageListener_;
    bool prepared_ = false;
    bool contractBroken_ = false;
};

// Registers the template fields every screen shares (UIType, UILevelType, ...).
template <class Screen, class Registration>
Registration&& registerScreenFields(Registration&& r) {
    r.field("UIType", static_cast<EUITYPE Screen::*>(&SUIBase::UIType))
        .field("UILevelType", static_cast<EUILEVELTYPE Screen::*>(&SUIBase::UILevelType))
        .field("UIOutType", static_cast<EUIOUTTYPE Screen::*>(&SUIBase::UIOutType))
        .field("SiblingIndex", static_cast<int Screen::*>(&SUIBase::SiblingIndex));
    return std::forward<Registration>(r);
}

}  // namespace hexpop
