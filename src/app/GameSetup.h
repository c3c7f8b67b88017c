#pragma once
// Builds the game on a fresh app: registers the components, loads the main
// scene and adds the game's sections to the state dump.
#include <string>

namespace engine { class App; }

namespace hexpop {

bool setupGame(engine::App& app, std::string& error);

}  // namespace hexpop
