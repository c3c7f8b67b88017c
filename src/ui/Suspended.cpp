/*
 * While this screen is up, it changes the game's isShort flag and swaps which parts of the win
 * screen's stars are seen; leaving undoes both. OnEnter and OnExit must therefore stay mirror
 * images of each other.
 */
#include "ui/Suspended.h"

#include "game/GameManager.h"
#include "game/ReadMapInfo.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "ui/SUIManager.h"
#include "ui/ScreenKit.h"

namespace hexpop {

namespace {
// Without a loaded map no level counts as the tutorial.
bool onTutorialLevel(const GameManager& gm) { return gm.loadMap && gm.LeveL == gm.loadMap->NewbieGuideLevel; }
}  // namespace

void Suspended::resolve() {
    // Child 1 of the panel is the close button.
    screen::onClick(engine::childAt(object(), {1, 1}, "close button"), [this] { clickClo(); });
}

void Suspended::showWinStarsFlying(bool flying) {
    GameManager& gm = *GameManager::Instance;
    if (!gm.openWin) return;
    engine::Object* win = object().scene().find("SUIManager/UIRoot/MainRoot/UIWin");
    engine::Object* stars = win ? engine::findChildAt(*win, {1, 6}) : nullptr;
    if (!stars) return;
    // Children 3 to 5 are the stars. Each shows its child 2 while flying is true, and children 0
    // and 1 otherwise; a star with fewer than three children is skipped.
    for (int k = 3; k < 6 && k < stars->childCount(); ++k) {
        engine::Object& star = stars->child(k);
        if (star.childCount() < 3) continue;
        screen::show(&star.child(2), flying);
        screen::show(&star.child(0), !flying);
        screen::show(&star.child(1), !flying);
    }
}

void Suspended::OnEnter() {
    GameManager& gm = *GameManager::Instance;
    showWinStarsFlying(true);
    if (!onTutorialLevel(gm)) gm.isShort = false;
    SUIBase::OnEnter();
}

void Suspended::OnExit() {
    GameManager& gm = *GameManager::Instance;
    showWinStarsFlying(false);
    // On the tutorial level isShort is left alone both ways, so closing does not set it there.
    if (!onTutorialLevel(gm)) gm.isShort = true;
    SUIBase::OnExit();
}

void Suspended::clickClo() { SUIManager::Instance->CloseUI(EUITYPE::Suspended); }

}  // namespace hexpop
