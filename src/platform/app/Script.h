#pragma once
// Scripted input for headless runs and tests. One event a line:
//   <frame> down|move|up|click <x> <y>    logical pixels, 720 x 1280, origin top-left
//   <frame> pause|resume|quit
//   <frame> focus 0|1
//   <frame> key <name>                    a key press ("b", "escape")
// '#' starts a comment. `click` presses on its frame and releases on the next.
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

struct ScriptEvent {
    enum class Kind { Down, Move, Up, Pause, Resume, FocusGained, FocusLost, Quit, Key };
    long long frame = 0;
    Kind kind = Kind::Move;
    Vec2 position{};  // converted to origin bottom-left
    std::string key;
    int line = 0;
};

struct Script {
    std::vector<ScriptEvent> events;  // sorted by frame, stable

    // On a malformed line returns false and names the line and what is wrong.
    static bool parse(const std::string& text, Script& out, std::string& error);
    static bool load(const std::string& path, Script& out, std::string& error);
};

}  // namespace engine
