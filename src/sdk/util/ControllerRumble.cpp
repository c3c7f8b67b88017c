/*
 * Plays off/on vibration patterns on a game controller. play() stores the pattern and starts an
 * SDL timer, and step() then runs on the timer's thread, starting one slot per call and returning
 * the delay to the next. mutex_ guards the pattern and position that the two threads share.
 */
#include "sdk/util/ControllerRumble.h"

#include <SDL.h>

#include <algorithm>

namespace QGF {
namespace {
constexpr Uint16 kStrength = 0xC000;

// At least 1 ms, because a timer callback that returns 0 cancels its timer; an empty slot must not
// end the pattern. Slots over a minute are cut to 60000 ms.
Uint32 slotLength(int64_t ms) { return static_cast<Uint32>(std::clamp<int64_t>(ms, 1, 60'000)); }
}  // namespace

ControllerRumble& ControllerRumble::instance() {
    static ControllerRumble rumble;
    return rumble;
}

std::vector<ControllerRumble::Rumble> ControllerRumble::rumblesOf(const std::vector<int64_t>& pattern) {
    std::vector<Rumble> out;
    int64_t at = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const int64_t length = std::max<int64_t>(pattern[i], 0);
        // Odd slots are rumbles, even ones pauses: {100, 200, 50, 300} gives 200 ms at 100 and 300
        // ms at 350.
        if (i % 2 == 1 && length > 0) out.push_back({at, length});
        at += length;
    }
    return out;
}

SDL_GameController* ControllerRumble::controller() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return nullptr;  // no window: nothing to rumble
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return nullptr;
    if (controller_ && SDL_GameControllerGetAttached(controller_)) return controller_;
    controller_ = nullptr;
    for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i)
        if (SDL_IsGameController(i)) controller_ = SDL_GameControllerOpen(i);
    return controller_;
}

void ControllerRumble::play(const std::vector<int64_t>& pattern, int repeat) {
    stop();
    SDL_GameController* pad = controller();
    // A pattern that has a rumble has at least two slots, which makes pattern_[0] below valid.
    // stop() has already run, so an empty pattern just silences the controller.
    if (!pad || rumblesOf(pattern).empty()) return;
    std::lock_guard lock(mutex_);
    pattern_ = pattern;
    repeat_ = repeat >= 0 && static_cast<size_t>(repeat) < pattern.size() ? repeat : -1;
    next_ = 1;  // the timer fires when the first pause is over
    timer_ = SDL_AddTimer(slotLength(pattern_[0]), &ControllerRumble::step, this);
}

void ControllerRumble::stop() {
    std::lock_guard lock(mutex_);
    if (timer_) SDL_RemoveTimer(timer_);
    timer_ = 0;
    pattern_.clear();
    if (controller_) SDL_GameControllerRumble(controller_, 0, 0, 0);
}

// On SDL's timer thread: starts slot next_ and returns its length, the time
// to the next slot (0 ends the timer).
unsigned ControllerRumble::step(unsigned, void* self) {
    auto& r = *static_cast<ControllerRumble*>(self);
    std::lock_guard lock(r.mutex_);
    if (r.pattern_.empty()) return 0;
    if (r.next_ >= r.pattern_.size()) {
        if (r.repeat_ < 0) {
            // The timer ends by itself here; forgetting its id keeps stop() from removing it
            // again.
            r.timer_ = 0;
            return 0;
        }
        r.next_ = static_cast<size_t>(r.repeat_);
    }
    const size_t slot = r.next_++;
    const Uint32 length = slotLength(r.pattern_[slot]);
    if (slot % 2 == 1 && r.pattern_[slot] > 0 && r.controller_)
        SDL_GameControllerRumble(r.controller_, kStrength, kStrength, length);
    return length;
}

}  // namespace QGF
