#pragma once
// A pressable element: a press that goes down and comes up on it runs the
// onClick listeners, if it and the CanvasGroups above it are interactable. A
// button that is not interactable still takes the press, so nothing below it
// is clicked.
#include "platform/core/FaultGuard.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine {

class Button : public Selectable {
public:
    UiEvent<> onClick;

    float pressedScale() const override { return 0.95f; }

protected:
    void click() override {
        onClick.invokeEach([this](const UiEvent<>::Listener& listener) { guarded(*this, "click handler", listener); });
    }
};

}  // namespace engine
