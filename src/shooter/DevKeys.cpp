/*
 * Polls this frame's key presses from a component on its own object and turns them into calls on
 * the prop loaders, logging a line when a call reports that it did nothing.
 */
#include "shooter/DevKeys.h"

#include <array>

#include "game/LevelData.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "shooter/PropShot.h"

namespace hexpop {

namespace {
struct PropKey {
    const char* key;
    int ballKind;
};
constexpr std::array<PropKey, 4> kPropKeys{{
    {"b", kind::Bomb},
    {"r", kind::Rainbow},
    {"l", kind::Lightning},
    {"z", kind::Laser},
}};
constexpr const char* kObjectName = "DevKeys";
}  // namespace

void DevKeys::update() {
    const engine::Input& input = object().scene().input();
    for (const PropKey& prop : kPropKeys)
        if (input.keyDown(prop.key) && !loadPropBall(prop.ballKind))
            engine::Log::info(std::string("dev key ") + prop.key + ": no prop ball now");
    if (input.keyDown("h") && !armHammer()) engine::Log::info("dev key h: the hammer cannot be armed now");
}

void installDevKeys(engine::Scene& scene) {
    // The object's name is the once-only check: a second call finds it and adds nothing, so one
    // press never loads twice.
    if (scene.find(kObjectName)) return;
    scene.createObject(kObjectName).addComponent<DevKeys>();
}

}  // namespace hexpop
