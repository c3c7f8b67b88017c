#include "app/GameSetup.h"

#include "platform/app/App.h"

namespace hexpop {

bool setupGame(engine::App& app, std::string& error) {
    (void)app;
    (void)error;
    return true;
}

}  // namespace hexpop
