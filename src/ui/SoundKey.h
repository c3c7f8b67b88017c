#pragma once
// M mutes all sound, music and effects together, and a second M brings it
// back: through the same switches as the settings screens, whose toggles
// show the change at once. A short note says which it was.
#include "platform/core/Component.h"

namespace engine { class Scene; }

namespace hexpop {

class SoundKey : public engine::Component {
public:
    void update() override;
};

// Adds an object carrying SoundKey to the scene (once).
void installSoundKey(engine::Scene& scene);

}  // namespace hexpop
