#pragma once
// The game's part of replays. A recorded run also names the level it
// started on, the reading of the game's clock at its start and the language
// it showed; a replay starts the clock at that reading, shows that language,
// and plays only on the level it was recorded on (the data folder holds the
// progress the run started from). F12's saved replay is told on screen.
#include <string>

namespace engine { class App; }

namespace hexpop {

// Before the scene is made: the clock of a replay, or the clock reading a
// recorded run starts from. False with a message when a replay must not play.
bool prepareReplayRun(engine::App& app, std::string& error);
// Once the scene is made (the level is read): false with a message when a
// replay was recorded on another level.
bool finishReplaySetup(engine::App& app, std::string& error);

}  // namespace hexpop
