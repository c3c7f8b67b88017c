// Template fields of the in-game screens of hud/ (the top bar registers with the screens).
#include "app/GameComponents.h"
#include "hud/FirstGameFinger.h"
#include "hud/MyMenu.h"
#include "hud/UIShoppingProType.h"
#include "platform/storage/ComponentRegistry.h"

namespace hexpop {

void registerHudComponents() {
    auto& r = engine::ComponentRegistry::instance();
    registerScreenFields<MyMenu>(r.add<MyMenu>("MyMenu"));
    registerScreenFields<UIShoppingProType>(r.add<UIShoppingProType>("UIShoppingProType"));
    registerScreenFields<FirstGameFinger>(r.add<FirstGameFinger>("FirstGameFinger"));
}

}  // namespace hexpop
