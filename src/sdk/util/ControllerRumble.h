#pragma once
// Vibration on the desktop: a connected game controller rumbles through SDL;
// without one (or without SDL's video, as in headless runs) nothing happens.
// A pattern follows Android's form: off, on, off, on ... in milliseconds,
// looping from index `repeat` (or played once when repeat is -1); SDL's
// timer thread steps through it.
#include <cstdint>
#include <mutex>
#include <vector>

typedef struct _SDL_GameController SDL_GameController;

namespace QGF {

class ControllerRumble {
public:
    static ControllerRumble& instance();

    void play(const std::vector<int64_t>& pattern, int repeat);
    void stop();

    // The rumbles of one pass of a pattern: when each starts and how long it lasts.
    struct Rumble {
        int64_t at = 0;
        int64_t length = 0;
        bool operator==(const Rumble&) const = default;
    };
    static std::vector<Rumble> rumblesOf(const std::vector<int64_t>& pattern);

private:
    ControllerRumble() = default;
    SDL_GameController* controller();
    static unsigned step(unsigned interval, void* self);

    std::mutex mutex_;
    SDL_GameController* controller_ = nullptr;
    std::vector<int64_t> pattern_;
    int repeat_ = -1;
    size_t next_ = 0;  // the slot the timer starts next
    int timer_ = 0;
};

}  // namespace QGF
