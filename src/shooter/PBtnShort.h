#pragma once
// The swap control on the launcher's first child: a tap exchanges the ball
// that fires next with the next ball along two curved paths.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine { class Object; }

namespace hexpop {

class PBtnShort : public engine::Component {
public:
    std::vector<engine::Vec3> point1, point2;
    engine::Ref<engine::Object> top, point1p2, top2, point2p2;
    engine::Ref<engine::Object> temp;
    bool isClick = true;  // swapping allowed (off while a ball flies, a prop is chosen, ...)

    // How near (world units) to the swap control a tap must land.
    float tapRadius = 0.55f;

    void clickChangePoint();
    void awake() override;
    // A tap on the swap control (it sits on the next ball) swaps, and so does Tab.
    void update() override;
};

}  // namespace hexpop
