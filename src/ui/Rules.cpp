/*
 * Shows one of two rules pictures, chosen when the screen enters and again whenever the listener
 * registered there fires; its close button closes the screen by type.
 */
#include "ui/Rules.h"

#include "platform/core/Object.h"
#include "sdk/facade/QSDKManager.h"
#include "ui/SUIManager.h"
#include "ui/ScreenKit.h"

namespace hexpop {

void Rules::resolve() {
    ImgObj_ = need({0}, "picture");
    screen::onClick(engine::childAt(object(), {1}, "close button"), [] { SUIManager::Instance->CloseUI(EUITYPE::Rules); });
}

void Rules::OnEnter() {
    checkFunOpen();
    // The picture follows the reward-economy switch when the remote values arrive.
    QSDKManager::AddAbListener(AbAction(this, [this](bool) { checkFunOpen(); }));
    SUIBase::OnEnter();
}

// Repeats the removal done in OnExit, because the listener's lambda captures this and must not
// outlive the screen.
void Rules::onDestroy() {
    QSDKManager::RemoveAbListener(AbAction(this, nullptr));
    SUIBase::onDestroy();
}

void Rules::OnExit() {
    QSDKManager::RemoveAbListener(AbAction(this, nullptr));
    SUIBase::OnExit();
}

void Rules::checkFunOpen() { screen::setSprite(ImgObj_, QSDKManager::IsFunOpen() ? rule1 : rule2); }

}  // namespace hexpop
