/*
 * Pops a panel in over a fading background and plays the reverse in OnExit(), half a second either
 * way; the close button just asks the manager to close the screen.
 */
#include "ui/UIThank.h"

#include "platform/core/Object.h"
#include "ui/SUIManager.h"
#include "ui/ScreenKit.h"

namespace hexpop {

void UIThank::resolve() {
    bg_ = need({0}, "dimming background");
    panel_ = need({1}, "panel");
    screen::onClick(need({1, 0}, "close button"), [this] { clickClo(); });
}

void UIThank::OnEnter() {
    screen::setAlpha(bg_, 0);
    screen::fade(bg_, 1, 0.5f);
    // Starting from scale 0 makes the panel grow from nothing, whatever scale it was left at.
    panel_->transform().setLocalScale({0, 0, 1});
    screen::scale(panel_, 1, 0.5f, engine::Ease::OutBack);
    SUIBase::OnEnter();
}

void UIThank::clickClo() { SUIManager::Instance->CloseUI(EUITYPE::UIThank); }

void UIThank::OnExit() {
    screen::fade(bg_, 0, 0.5f);
    screen::scale(panel_, {0, 0, 1}, 0.5f, engine::Ease::Linear);
    SUIBase::OnExit();
}

}  // namespace hexpop
