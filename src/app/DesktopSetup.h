#pragma once
// What a desktop player has beyond the phone's game: the M key for all
// sound, Enter on the home screen to start the level, and the performance
// overlay's words in the player's language (the
// main loop answers F3, F11 and F12 itself; the shooter and the props bar
// their own keys).
namespace engine { class App; }

namespace hexpop {

void setUpDesktop(engine::App& app);

}  // namespace hexpop
