/*
 * Runs the physics, drawing, UI, audio and animation registrations one after another behind a
 * single call; a new component family joins this list.
 */
#include "platform/app/EngineComponents.h"

#include "platform/anim/ClipAnimator.h"
#include "platform/audio/AudioComponents.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/render/RenderComponents.h"
#include "platform/ui/UiComponents.h"

namespace engine {

void registerEngineComponents() {
    registerPhysicsComponents();
    registerRenderComponents();
    registerUiComponents();
    registerAudioComponents();
    registerAnimComponents();
}

}  // namespace engine
