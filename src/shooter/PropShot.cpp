#include "shooter/PropShot.h"

#include <algorithm>

#include "game/ReadMapInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/storage/Template.h"
#include "platform/tween/Tweens.h"
#include "shooter/PBallController.h"
#include "shooter/PBtnShort.h"
#include "shooter/ShotSupport.h"
#include "ui/LevelFlow.h"
#include "ui/SUIManager.h"

namespace hexpop {

using engine::Object;
using engine::Vec3;

namespace {

// The hammer's button in the props container (the screen's second child) is
// named "5"; its sixth child plays the strike.
constexpr const char* kHammerButton = "5";
constexpr int kHammerStrikeChild = 5;
// Without a props bar, a scene object of this name plays the strike on the board.
constexpr const char* kStandAloneStrike = "HammerStrike";

bool isPropBall(int t) { return t >= kind::Bomb && t <= kind::Laser; }

// The shooter while a prop is selected in a game that is set up; nullptr otherwise.
PBallController* selectingShooter() {
    PBallController* shooter = PBallController::Instance;
    return GameManager::Instance && shooter && shooter->propsAside.selected ? shooter : nullptr;
}

// The launcher decoration sprite hidden while a prop ball is loaded.
void setDecorationShown(const GameManager& gm, bool shown) {
    if (!gm.shortObj || gm.shortObj->childCount() == 0) return;
    Object& first = gm.shortObj->child(0);
    if (first.childCount() > 2) first.child(2).setActive(shown);
}

void setLauncherBallsShown(const GameManager& gm, bool shown) {
    if (Object* container = launcherBallContainer(gm))
        for (int k = 0; k < container->childCount(); ++k) container->child(k).setActive(shown);
}

bool onBoard(const std::vector<int>& colours, int t) {
    return std::find(colours.begin(), colours.end(), t) != colours.end();
}

// The set-aside balls go back into their slots; one whose colour has left
// the board is replaced by a fresh ball.
void putBallsBack(GameManager& gm, PBallController::PropsAside& aside) {
    const std::vector<int>& colours = gm.loadMap->nowAllBallColro;
    const BallRef first = aside.temp1, second = aside.temp2;
    if (first && (colours.empty() || onBoard(colours, kindOf(first)))) {
        gm.ballNumber[0] = first;
    } else {
        engine::destroy(first);
        gm.creatOneBall();
    }
    if (second && !colours.empty() && !onBoard(colours, kindOf(second))) {
        engine::destroy(second);
        gm.creatSecondBall();
    } else {
        gm.ballNumber[1] = second;
    }
    aside.temp1 = nullptr;
    aside.temp2 = nullptr;
}

void setSwapAllowed(const GameManager& gm, bool allowed) {
    if (PBtnShort* swap = swapControl(gm)) swap->isClick = allowed;
}

// The props bar hears of what became of the prop it chose ("changeChild"
// when used, "propCancelled" when taken back).
void tellPropsBar(const GameManager& gm, const char* message) {
    if (gm.menuUi) gm.menuUi->sendMessage(message);
}

// No prop is chosen any more; the launcher may swap again.
void endSelection(const GameManager& gm, PBallController::PropsAside& aside) {
    aside.selected = false;
    aside.hammer = false;
    setSwapAllowed(gm, true);
}

}  // namespace

bool loadPropBall(int t) {
    GameManager* gm = GameManager::Instance;
    PBallController* shooter = PBallController::Instance;
    if (!gm || !shooter || !gm->loadMap || !isPropBall(t) || !gm->isPro) return false;
    const size_t index = static_cast<size_t>(t - 1);
    if (index >= gm->allBall.size() || !gm->allBall[index]) {
        engine::Log::error("no ball template for prop kind " + std::to_string(t));
        return false;
    }
    if (shooter->propsAside.selected) cancelProp();

    auto& aside = shooter->propsAside;
    setDecorationShown(*gm, false);
    setLauncherBallsShown(*gm, false);
    aside.temp1 = gm->ballNumber[0];
    aside.temp2 = gm->ballNumber[1];
    gm->ballNumber[0] = nullptr;
    gm->ballNumber[1] = nullptr;

    Object& ball = engine::instantiate(gm->allBall[index], nullptr);
    Vec3 slot = gm->shorts1 ? gm->shorts1->transform().position() : Vec3{};
    if (t == kind::Laser) slot.z = -0.3f;
    ball.transform().setPosition(slot);
    if (Object* container = launcherBallContainer(*gm)) ball.transform().setParent(&container->transform());
    engine::doScale(ball, {1, 1, 1}, 0.3f).setEase(engine::Ease::Linear);
    ball.tag = "move";  // bubbles pop for it like for any launcher ball
    gm->ballNumber[0] = &ball;

    aside.selected = true;
    aside.hammer = false;
    setSwapAllowed(*gm, false);
    // The bomb, lightning and laser burst everything at once.
    if (t != kind::Rainbow) gm->startdic = false;
    return true;
}

bool armHammer() {
    GameManager* gm = GameManager::Instance;
    PBallController* shooter = PBallController::Instance;
    if (!gm || !shooter || !gm->loadMap || !gm->isPro) return false;
    if (shooter->propsAside.selected) cancelProp();
    auto& aside = shooter->propsAside;
    // The launcher balls stay where they are; they are remembered so that
    // the hand-back after the strike finds them.
    aside.temp1 = gm->ballNumber[0];
    aside.temp2 = gm->ballNumber[1];
    aside.selected = true;
    aside.hammer = true;
    gm->isShort = false;
    gm->isHammer = true;
    setSwapAllowed(*gm, false);
    return true;
}

void cancelProp() {
    GameManager* gm = GameManager::Instance;
    PBallController* shooter = selectingShooter();
    if (!shooter) return;
    auto& aside = shooter->propsAside;
    if (aside.hammer) {
        gm->isHammer = false;
        gm->isShort = true;
        aside.temp1 = nullptr;
        aside.temp2 = nullptr;
    } else {
        setDecorationShown(*gm, true);
        if (gm->ballNumber[0] && gm->ballNumber[0] != aside.temp1) {
            gm->ballNumber[0]->transform().setParent(nullptr);
            engine::destroy(gm->ballNumber[0]);
        }
        setLauncherBallsShown(*gm, true);
        putBallsBack(*gm, aside);
        gm->startdic = true;
    }
    endSelection(*gm, aside);
    tellPropsBar(*gm, "propCancelled");
}

bool propSelected() {
    const PBallController* shooter = PBallController::Instance;
    return shooter && shooter->propsAside.selected;
}

BallRef propAsideBall(int slot) {
    const PBallController* shooter = PBallController::Instance;
    if (!shooter) return nullptr;
    return slot == 0 ? shooter->propsAside.temp1 : shooter->propsAside.temp2;
}

void propUsed() {
    GameManager* gm = GameManager::Instance;
    PBallController* shooter = selectingShooter();
    if (!shooter) return;
    auto& aside = shooter->propsAside;
    tellPropsBar(*gm, "changeChild");  // the bar spends the prop first
    if (aside.hammer) {
        gm->isHammer = false;
        if (Object* strike = hammerStrikeAnimation()) strike->setActive(false);
    }
    setLauncherBallsShown(*gm, true);
    putBallsBack(*gm, aside);
    endSelection(*gm, aside);
    // Shooting goes on only while moves are left, whatever a replaced ball did.
    gm->isShort = gm->moveNum > 0;
    gm->startdic = true;
    gm->isPro = true;
    shooter->ballchangeIndex = 0;
    if (gm->moveNum <= 0 && SUIManager::Instance) {
        const bool canContinue = gm->resurrectionNumber > 0 && gm->gold >= 100;
        openOutOfMoves(canContinue);
    }
}

Object* hammerStrikeAnimation() {
    GameManager* gm = GameManager::Instance;
    if (gm && gm->menuUi && gm->menuUi->childCount() > 1)
        if (Object* button = gm->menuUi->child(1).findChild(kHammerButton); button && button->childCount() > kHammerStrikeChild)
            return &button->child(kHammerStrikeChild);
    PBallController* shooter = PBallController::Instance;
    return shooter ? shooter->object().scene().find(kStandAloneStrike) : nullptr;
}

}  // namespace hexpop
