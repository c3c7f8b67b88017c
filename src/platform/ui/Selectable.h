#pragma once
// Base of the elements a press can land on (Button, InputField). The element
// takes presses through the graphics on its object or below it; the
// UiEventSystem decides which element a press belongs to.
#include "platform/core/Component.h"

namespace engine {

class Selectable : public Component {
public:
    bool interactable = true;

    // Its own flag, and every CanvasGroup above it lets it be used.
    bool isInteractable() const;
    // True while a press that began on it is held down.
    bool isPressed() const { return pressed_; }
    // How large it is drawn while pressed (1 = no feedback).
    virtual float pressedScale() const { return 1; }

protected:
    friend class UiEventSystem;
    // A press went down and came up on this element while it was interactable.
    virtual void click() {}
    // Drawn at its pressed size while held.
    void setPressed(bool pressed) { setDrawn(pressed_, pressed); }

private:
    bool pressed_ = false;
};

}  // namespace engine
