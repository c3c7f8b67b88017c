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
    // TODO(sdk): run checkFunOpen again when the remote value "eid" changes, once remote values can be listened to.
    checkFunOpen();
    SUIBase::OnEnter();
}

void Rules::checkFunOpen() { screen::setSprite(ImgObj_, QSDKManager::IsFunOpen() ? rule1 : rule2); }

}  // namespace hexpop
