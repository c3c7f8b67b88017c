#pragma once
// The shooter on the launcher: polls the pointer, aims, fires, and after each
// shot advances the launcher queue.
#include "platform/core/Component.h"

namespace hexpop {

class PBallController : public engine::Component {
public:
    static PBallController* Instance;

    // The queue advance after an ordinary shot that leaves colours on the
    // board: the next ball moves up into the first slot, a new next ball shows.
    engine::Routine moveCarmeAndChangeBallPoint();

    void awake() override;
    void onDestroy() override;
};

}  // namespace hexpop
