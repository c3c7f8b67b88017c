// Template fields of the launcher's components.
#include "app/GameComponents.h"
#include "platform/storage/ComponentRegistry.h"
#include "platform/render/Material.h"
#include "platform/tween/AnimationCurveField.h"
#include "shooter/ArrowRotation.h"
#include "shooter/MyBoomBall.h"
#include "shooter/PBallController.h"
#include "shooter/PBtnShort.h"
#include "shooter/XLine.h"

namespace hexpop {

// Ties each string key to a member pointer. The key is independent of the C++ name: renaming a
// member leaves its key alone, while editing the string changes the name under which the field is
// registered.
void registerShooterComponents() {
    auto& r = engine::ComponentRegistry::instance();
    // Odd spellings such as "nearPotint" and "ligthningPoint" are part of the keys. The win run
    // draws its columns from ballMoveX and its row offsets from moveYNumb; an empty list draws 0.
    // boomDis is the reach of both the bomb and the rainbow.
    r.add<PBallController>("PBallController")
        .field("maxDistance", &PBallController::maxDistance)
        .field("maxReflectTimes", &PBallController::maxReflectTimes)
        .field("redLine", &PBallController::redLine)
        .field("yellowLine", &PBallController::yellowLine)
        .field("blueLine", &PBallController::blueLine)
        .field("greenLine", &PBallController::greenLine)
        .field("ziLine", &PBallController::ziLine)
        .field("whitLine", &PBallController::whitLine)
        .field("shortTop", &PBallController::shortTop)
        .field("nearPotint", &PBallController::nearPotint)
        .field("boomPotint", &PBallController::boomPotint)
        .field("ligthningPoint", &PBallController::ligthningPoint)
        .field("isShexianliziShow", &PBallController::isShexianliziShow)
        .field("curve", &PBallController::curve)
        .field("number", &PBallController::number)
        .field("dir", &PBallController::dir)
        .field("ballColor", &PBallController::ballColor)
        .field("ballMoveX", &PBallController::ballMoveX)
        .field("moveYNumb", &PBallController::moveYNumb)
        .field("boomDis", &PBallController::boomDis);
    r.add<MyBoomBall>("MyBoomBall")
        .field("gold", &MyBoomBall::gold)
        .field("lightning", &MyBoomBall::lightning)
        .field("mark", &MyBoomBall::mark);
    // Here the keys carry capitals, "Line" and "FXef", just as the members do.
    r.add<XLine>("XLine").field("Line", &XLine::Line).field("FXef", &XLine::FXef);
    // The members point1, point2 and temp are left out because clickChangePoint() refills them on
    // each swap, and isClick because it is running state that starts out true.
    r.add<PBtnShort>("PBtnShort")
        .field("top", &PBtnShort::top)
        .field("point1p2", &PBtnShort::point1p2)
        .field("top2", &PBtnShort::top2)
        .field("point2p2", &PBtnShort::point2p2)
        .field("tapRadius", &PBtnShort::tapRadius);
    r.add<ArrowRotation>("ArrowRotation")
        .field("jiantou", &ArrowRotation::jiantou)
        .field("nextTime", &ArrowRotation::nextTime)
        .field("text01", &ArrowRotation::text01);
}

}  // namespace hexpop
