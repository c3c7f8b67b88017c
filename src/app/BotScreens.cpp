#include "app/BotScreens.h"

#include <vector>

#include "platform/core/ChildPath.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/SUIManager.h"

namespace hexpop {

using engine::Object;

namespace {

// Frames between two taps: the screens' pop-ins and fades take their time.
constexpr int kFramesBetweenTaps = 20;

struct Choice {
    EUITYPE screen;
    std::vector<std::vector<int>> buttons;  // child paths, the preferred first
};

// What the bot presses on each screen, in order of preference.
const std::vector<Choice>& choices() {
    static const std::vector<Choice> c{
        {EUITYPE::OpenBox, {{1, 9}, {1, 8}, {1, 10}}},           // open again, collect, give up
        {EUITYPE::UIFiveStar, {{1, 2, 4}, {1, 5}}},               // five stars, then close
        {EUITYPE::DollarDouble, {{1, 4}, {1, 5}, {1, 7}}},        // free spin, advert spin, take it
        {EUITYPE::UIWin, {{1, 2, 1}, {1, 5}}},                    // a full box, then next
        {EUITYPE::InadequateSteps, {{1, 3}, {1, 1}, {1, 4}}},     // advert continue, coins, refuse
        {EUITYPE::GameFailure, {{1, 1}}},                         // try again
        {EUITYPE::UISetting, {{1, 4}}},                           // resume
        {EUITYPE::Suspended, {{1, 1}}},
        {EUITYPE::UIThank, {{1, 0}}},
        {EUITYPE::Loding, {{4, 0, 4}, {4, 0, 7}}},                // the consent tick, then yes
    };
    return c;
}

bool pressable(Object& button) {
    if (!button.activeInHierarchy()) return false;
    auto* b = button.getComponent<engine::Button>();
    if (!b || !b->isInteractable()) return false;
    auto* rect = button.getComponent<engine::RectTransform>();
    return rect && rect->size().x > 1 && button.transform().localScale().x > 0.5f;
}

Object* childAlong(Object& root, const std::vector<int>& path) {
    Object* at = &root;
    for (int index : path) {
        if (index >= at->childCount()) return nullptr;
        at = &at->child(index);
    }
    return at;
}

// The box on the win screen is worth a tap only when its bar is full: the
// screen then shows the hint over it (its seventh child).
// The consent tick is tapped once, while it is not ticked.
bool worthPressing(EUITYPE screen, const std::vector<int>& path, Object& root) {
    if (screen == EUITYPE::UIWin && path.size() == 3) return root.childCount() > 6 && root.child(6).activeSelf();
    if (screen == EUITYPE::Loding && path.back() == 4) {
        Object* tick = childAlong(root, {4, 0, 4, 0});
        return tick && !tick->activeSelf();
    }
    return true;
}

}  // namespace

Object* BotScreens::choice(engine::Scene&) const {
    SUIManager* ui = SUIManager::Instance;
    if (!ui) return nullptr;
    for (const Choice& c : choices()) {
        SUIBase* screen = ui->find(c.screen);
        if (!screen || !screen->object().activeInHierarchy() || !ui->UIHadInVisibleList(screen)) continue;
        for (const auto& path : c.buttons) {
            Object* button = childAlong(screen->object(), path);
            if (button && pressable(*button) && worthPressing(c.screen, path, screen->object())) return button;
        }
        return nullptr;  // the screen on top is busy: wait for it
    }
    return nullptr;
}

bool BotScreens::beforeFrame(engine::Scene& scene) {
    engine::Input& input = scene.input();
    if (releasing_) {
        input.release(at_);
        releasing_ = false;
        waitFrames_ = kFramesBetweenTaps;
        return true;
    }
    SUIManager* ui = SUIManager::Instance;
    bool screenUp = false;
    if (ui)
        for (const Choice& c : choices())
            if (SUIBase* s = ui->find(c.screen); s && ui->UIHadInVisibleList(s)) screenUp = true;
    if (!screenUp) return false;
    if (waitFrames_ > 0) {
        --waitFrames_;
        return true;
    }
    Object* button = choice(scene);
    if (!button) return true;
    auto* rect = button->getComponent<engine::RectTransform>();
    at_ = rect->localPointToScreenPoint(rect->rect().center());
    input.press(at_);
    releasing_ = true;
    ++taps_;
    return true;
}

}  // namespace hexpop
