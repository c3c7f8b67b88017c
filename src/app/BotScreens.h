#pragma once
// The bot's way through the screens around a level: it taps what a player
// who wants to get on would tap (the box when it is full, a free or advert
// spin, the continue offer, the retry), through the scene's pointer, one
// press at a time.
#include <initializer_list>

#include "platform/core/Math.h"

namespace engine { class Scene; class Object; }

namespace hexpop {

class BotScreens {
public:
    // True while a screen has the bot's attention (the shooting waits).
    bool beforeFrame(engine::Scene& scene);

    int taps() const { return taps_; }

private:
    // The first button of the screen's list that can be pressed now, or nullptr.
    engine::Object* choice(engine::Scene& scene) const;

    bool releasing_ = false;
    engine::Vec2 at_{};
    int waitFrames_ = 0;
    int taps_ = 0;
};

}  // namespace hexpop
