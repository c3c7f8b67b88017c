#pragma once
// The primary pointer (mouse button 0 or the first touch) and the keys of this
// frame, in logical screen pixels (720 x 1280, origin bottom-left).
#include <set>
#include <string>

#include "platform/core/Math.h"

namespace engine {

struct Input {
    static constexpr float kScreenWidth = 720;
    static constexpr float kScreenHeight = 1280;

    Vec2 pointerPosition{};   // origin bottom-left
    bool pointerHeld = false;
    bool pointerDown = false;  // went down this frame
    bool pointerUp = false;    // went up this frame
    std::set<std::string> keysDown;  // keys pressed this frame, lower-case names ("b", "escape")
    std::string textTyped;           // UTF-8 text typed this frame (for input fields)
    bool wantsTextInput = false;     // an input field has the focus (the backend opens text input)

    bool keyDown(const std::string& key) const { return keysDown.count(key) > 0; }

    // Backend side: raw pointer events as they arrive, then endFrame() after the frame.
    void press(Vec2 p) { pointerPosition = p; if (!pointerHeld) pointerDown = true; pointerHeld = true; }
    void move(Vec2 p) { pointerPosition = p; }
    void release(Vec2 p) { pointerPosition = p; if (pointerHeld) pointerUp = true; pointerHeld = false; }
    void endFrame() { pointerDown = pointerUp = false; keysDown.clear(); textTyped.clear(); }
};

}  // namespace engine
