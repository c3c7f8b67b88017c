#pragma once
// The SDK's host component in the scene: made with the scene, it starts the
// SDK layer (the bridge, the placement file, the main-thread queue).
#include "platform/core/Component.h"

namespace hexpop {

class QClient : public engine::Component {
public:
    void awake() override;
};

// QClient and the main-thread queue Loom, for templates.
void registerSdkComponents();

}  // namespace hexpop
