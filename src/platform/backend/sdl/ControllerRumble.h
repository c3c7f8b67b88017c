#pragma once
// Rumble through the first game controller plugged in, opened on the first
// pulse (so a game without one never starts SDL's controller support).
namespace engine {

class ControllerRumble {
public:
    static void pulse(int milliseconds);
    static void close();
};

}  // namespace engine
