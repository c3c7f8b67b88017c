#pragma once
// Small pieces every level-end screen uses: wiring a button, writing a
// label, the dimming background and the panel that pops in, the key sound,
// texts by key, and the latch that makes a reward pay once.
#include <functional>
#include <string>

#include "platform/core/Math.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"

namespace engine {
class Object;
class PlayerPrefs;
}  // namespace engine

namespace hexpop::screen {

// Makes the Button on `button` run only `action` when clicked (nothing when
// the object or its Button is missing).
void onClick(engine::Object* button, std::function<void()> action);
// Whether the Button on `button` takes clicks.
void setInteractable(engine::Object* button, bool interactable);
// The Text on `label` shows `text`.
void setText(engine::Object* label, const std::string& text);
void show(engine::Object* object, bool shown);
// The Image on `object` shows `sprite`.
void setSprite(engine::Object* object, const std::string& sprite);

// The alpha of the Image (or else the Text, or the CanvasGroup) on `object`
// moves to `alpha`.
engine::TweenHandle fade(engine::Object* object, float alpha, float seconds, engine::Ease ease = engine::Ease::Linear);
void setAlpha(engine::Object* object, float alpha);
engine::TweenHandle scale(engine::Object* object, engine::Vec3 to, float seconds, engine::Ease ease);
inline engine::TweenHandle scale(engine::Object* object, float to, float seconds, engine::Ease ease) {
    return scale(object, {to, to, 1}, seconds, ease);
}
// Scales out and back: to `peak` over `seconds`, then to 1 over `seconds`.
void pulseOnce(engine::Object* object, float peak, float seconds);
// A flash image lights up (alpha 0.3) and goes out again, 0.1 s each way.
void flash(engine::Object* image);
// Scales to `low` and back over `seconds` each, for ever.
void breathe(engine::Object* object, float low, float seconds);

// The preference store.
engine::PlayerPrefs& prefs();

// The button sound every press plays first.
void keySound();
// The text of a key in the player's language.
std::string text(const std::string& key);

// Dollars as the player reads them, in the player's currency.
std::string dollarsText(double dollars);

// A reward pays once: the first take() is true, every later one (a second
// tap, an advert's reward reported late) is false.
class Once {
public:
    bool take() {
        if (taken_) return false;
        taken_ = true;
        return true;
    }
    bool taken() const { return taken_; }
    void reset() { taken_ = false; }

private:
    bool taken_ = false;
};

}  // namespace hexpop::screen
