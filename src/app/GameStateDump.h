#pragma once
// The game's sections of the state dump: the game state's fields by name, the
// grid, the launcher, the visible screens and the preferences.
namespace engine { class StateDump; }

namespace hexpop {

void addGameStateDump(engine::StateDump& dump);

}  // namespace hexpop
