#pragma once
// Scripted input for headless runs and tests, and the format replays are
// written in. One event a line:
//   <frame> down|move|up|click <x> <y>    logical pixels, 720 x 1280, origin top-left
//   <frame> pause|resume|quit
//   <frame> focus 0|1
//   <frame> key <name>                    a key press: down on the frame, up on the next ("b", "escape")
//   <frame> keydown|keyup <name>          a key going down or up
//   <frame> text <text>                   text typed
// Key names and text are one word: %XX stands for a byte (space, '#', '%', non-ASCII).
//   <frame> step <seconds>                the frame's time step (else 1/60 s)
// '#' starts a comment. `click` presses on its frame and releases on the next.
// A replay begins with the comment line "# hexpop replay" and names the
// run in the comment lines that follow it, "# <name> <value>" each (the
// build, the seed, the level it started on, ...).
#include <map>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

struct ScriptEvent {
    enum class Kind { Down, Move, Up, Pause, Resume, FocusGained, FocusLost, Quit, KeyDown, KeyUp, Text, Step };
    long long frame = 0;
    Kind kind = Kind::Move;
    Vec2 position{};  // converted to origin bottom-left
    std::string key;  // the key's name, or the text typed
    double seconds = 0;  // a step
    int line = 0;
};

struct Script {
    static constexpr const char* kReplayMark = "# hexpop replay";

    std::vector<ScriptEvent> events;  // sorted by frame, stable
    bool replay = false;                        // it began with kReplayMark
    std::map<std::string, std::string> header;  // a replay's "# <name> <value>" lines

    // On a malformed line returns false and names the line and what is wrong.
    static bool parse(const std::string& text, Script& out, std::string& error);
    static bool load(const std::string& path, Script& out, std::string& error);
};

}  // namespace engine
