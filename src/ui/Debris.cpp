/*
 * Wires the shade and the close button to one shared action that sounds a key and closes the
 * panel.
 */
#include "ui/Debris.h"

#include "platform/core/Object.h"
#include "ui/SUIManager.h"
#include "ui/ScreenKit.h"

namespace hexpop {

void Debris::resolve() {
    const auto close = [] {
        screen::keySound();
        SUIManager::Instance->CloseUI(EUITYPE::Debris);
    };
    screen::onClick(need({0}, "shade"), close);
    screen::onClick(need({1, 2}, "close button"), close);
}

}  // namespace hexpop
