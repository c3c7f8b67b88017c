/*
 * Finds a Button by its path below the screen and adds the action to its click listeners; what was
 * bound before stays, so binding one path twice makes one press run both actions.
 */
#include "ui/ScreenButtons.h"

#include <string>

#include "audio/PAudiosManager.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"

namespace hexpop {

engine::Button* onClick(engine::Object& screen, std::string_view path, std::function<void()> action) {
    engine::Object* target = screen.find(std::string(path));
    engine::Button* button = target ? target->getComponent<engine::Button>() : nullptr;
    // An object that exists but carries no Button ends here too, just like a path that leads
    // nowhere.
    if (!button) {
        engine::Log::warn(screen.name + ": no button " + std::string(path));
        return nullptr;
    }
    button->onClick.addListener(std::move(action));
    return button;
}

void buttonSound() { PAudiosManager::play(&PAudiosManager::key); }

}  // namespace hexpop
