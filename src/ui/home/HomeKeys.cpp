/*
 * Checks the keyboard each update and forwards a start key to the home screen's own start handler,
 * so key and button share one path with the same sound, tracking and error handling.
 */
#include "ui/home/HomeKeys.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "ui/SUIManager.h"
#include "ui/home/MainUI.h"

namespace hexpop {

namespace {
constexpr const char* kObjectName = "HomeKeys";

// An object inside a hidden parent counts as not shown, even if its own flag is active.
bool shown(const engine::Ref<engine::Object>& object) { return object && object->activeInHierarchy(); }
}  // namespace

void HomeKeys::update() {
    const engine::Input& input = object().scene().input();
    if (!input.keyDown("return") && !input.keyDown("keypad_enter") && !input.keyDown("space")) return;
    SUIManager* ui = SUIManager::Instance;
    // The cast gives null when another screen is current, which is what blocks the keys under a
    // popup.
    auto* home = ui ? dynamic_cast<MainUI*>(ui->CurrentUI.get()) : nullptr;
    if (!home || !shown(home->home) || shown(home->rules)) return;
    home->clickStartGame();
}

void installHomeKeys(engine::Scene& scene) {
    // The lookup and the creation share one name, so calling this again does not add a second
    // listener.
    if (scene.find(kObjectName)) return;
    scene.createObject(kObjectName).addComponent<HomeKeys>();
}

}  // namespace hexpop
