// Template fields of the launcher's components.
#include "app/GameComponents.h"
#include "platform/storage/ComponentRegistry.h"
#include "shooter/ArrowRotation.h"
#include "shooter/PBallController.h"
#include "shooter/PBtnShort.h"

namespace hexpop {

void registerShooterComponents() {
    auto& r = engine::ComponentRegistry::instance();
    r.add<PBallController>("PBallController");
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
