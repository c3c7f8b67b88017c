#pragma once
// The primary pointer (mouse button 0 or the first touch) and the keys of this
// frame, in logical screen pixels (720 x 1280, origin bottom-left).
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

// One pointer or key event as it reached the input, in arrival order (a
// replay writes them down and plays them back through the same calls).
struct InputEvent {
    enum class Kind { Press, Move, Release, KeyDown, KeyUp, Text };
    Kind kind = Kind::Move;
    Vec2 position{};   // pointer events, origin bottom-left
    std::string text;  // the key's name, or the typed text
};

// Whether `keys` holds `key`: the look-up with its string, kept out of line.
[[gnu::noinline]] inline bool keySetHolds(const std::set<std::string>& keys, std::string_view key) {
    return keys.count(std::string(key)) > 0;
}

struct Input {
    static constexpr float kScreenWidth = 720;
    static constexpr float kScreenHeight = 1280;

    Vec2 pointerPosition{};   // origin bottom-left
    bool pointerHeld = false;
    bool pointerDown = false;  // went down this frame
    bool pointerUp = false;    // went up this frame
    // Keys by lower-case name with '_' for spaces ("b", "escape", "left_shift").
    std::set<std::string> keysDown;  // pressed this frame
    std::set<std::string> keysHeld;  // down now
    std::set<std::string> keysUp;    // released this frame
    std::string textTyped;           // UTF-8 text typed this frame (for input fields)
    bool wantsTextInput = false;     // an input field has the focus (the backend opens text input)
    std::vector<InputEvent> events;  // this frame's events, in arrival order

    // Most frames have no key: those ask nothing of the sets, and the test
    // for that stays small enough to be inlined at every caller.
    bool keyDown(std::string_view key) const { return !keysDown.empty() && keySetHolds(keysDown, key); }
    bool keyHeld(std::string_view key) const { return !keysHeld.empty() && keySetHolds(keysHeld, key); }
    bool keyUp(std::string_view key) const { return !keysUp.empty() && keySetHolds(keysUp, key); }

    // Backend side: raw events as they arrive, then endFrame() after the frame.
    void press(Vec2 p) {
        events.push_back({InputEvent::Kind::Press, p, {}});
        pointerPosition = p;
        if (!pointerHeld) pointerDown = true;
        pointerHeld = true;
    }
    void move(Vec2 p) {
        events.push_back({InputEvent::Kind::Move, p, {}});
        pointerPosition = p;
    }
    void release(Vec2 p) {
        events.push_back({InputEvent::Kind::Release, p, {}});
        pointerPosition = p;
        if (pointerHeld) pointerUp = true;
        pointerHeld = false;
    }
    // A key that is already down is not pressed again (auto-repeat).
    void pressKey(const std::string& key) {
        if (keysHeld.count(key)) return;
        events.push_back({InputEvent::Kind::KeyDown, {}, key});
        keysHeld.insert(key);
        keysDown.insert(key);
    }
    void releaseKey(const std::string& key) {
        if (!keysHeld.erase(key)) return;
        events.push_back({InputEvent::Kind::KeyUp, {}, key});
        keysUp.insert(key);
    }
    void typeText(const std::string& text) {
        if (text.empty()) return;
        events.push_back({InputEvent::Kind::Text, {}, text});
        textTyped += text;
    }
    void endFrame() {
        pointerDown = pointerUp = false;
        keysDown.clear();
        keysUp.clear();
        textTyped.clear();
        events.clear();
    }
};

}  // namespace engine
