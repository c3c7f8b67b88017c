#pragma once
// Routes the primary pointer to the screen layer once a frame. A press goes
// to the topmost raycast target under the pointer (the one drawn last), and
// belongs to the nearest Button or InputField on that target's object or
// above it. Releasing over the same element clicks it when it (and the
// CanvasGroups above it) are interactable. A target with no element above it,
// or an element that is not interactable, still swallows the press.
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

namespace engine {

class Graphic;
class Selectable;
class InputField;

class UiEventSystem : public SceneSystem {
public:
    explicit UiEventSystem(Scene& scene) : scene_(scene) {}

    // Before the other systems: clicks act on the state the frame's updates left.
    int order() const override { return -100; }
    void step() override;

    // The topmost graphic that takes presses at a screen point (pixels,
    // origin bottom-left), or nullptr.
    Graphic* raycastTop(Vec2 screenPoint) const;
    // The element a press on `target` belongs to, or nullptr.
    static Selectable* elementFor(Graphic* target);

    // True when the pointer's press (held, or going down or up this frame)
    // began on the screen layer, or, with no press, when the pointer is over
    // it. The shooter does not aim then. Valid during the components' update.
    bool isPointerOverUi() const;

    // The element the held press belongs to, if any.
    Selectable* pressed() const { return pressed_.get(); }

    // Keyboard text for the focused input field (the backend's text events).
    InputField* focusedField() const { return focused_.get(); }
    bool wantsTextInput() const { return focused_.get() != nullptr; }
    void insertText(const std::string& utf8);
    void backspace();

private:
    void pointerDown(Vec2 screenPoint);
    void pointerUp(Vec2 screenPoint);
    void endEditing();
    void setPressed(Selectable* element);

    Scene& scene_;
    Ref<Selectable> pressed_;
    Ref<InputField> focused_;
    bool pressOnUi_ = false;
};

}  // namespace engine
