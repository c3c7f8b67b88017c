/*
 * Turns a frame of pointer and keyboard input into presses, clicks and text editing. step()
 * handles the press before the release and the keys last, so a tap that goes down and up within
 * one frame can still click, and text typed in that frame reaches the field it focused. Focus
 * starts with a completed click on an input field and ends on return or on a press elsewhere.
 */
#include "platform/ui/UiEventSystem.h"

#include "platform/core/FaultGuard.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiTree.h"

namespace engine {

Graphic* UiEventSystem::raycastTop(Vec2 screenPoint) const {
    Vec2 point = screenToLayer(screenPoint);
    Graphic* top = nullptr;
    // Nodes come in drawing order, so a later hit replaces an earlier one and the last one left is
    // the topmost.
    walkUi(scene_, false, [&](const UiNode& node, std::span<const UiGraphic> graphics) {
        if (!node.blocksRaycasts) return;
        for (const UiGraphic& g : graphics) {
            Graphic* graphic = g.graphic;
            if (!graphic->enabled() || !graphic->raycastTarget) continue;
            UiMatrix inverse;
            // A node whose map cannot be inverted, such as one scaled to zero, cannot be hit.
            if (node.toLayer.inverse(inverse) && node.rect.contains(inverse.apply(point))) top = graphic;
        }
    });
    return top;
}

Selectable* UiEventSystem::elementFor(Graphic* target) {
    if (!target) return nullptr;
    // A disabled element is passed over and the search goes on upwards.
    for (Object* o = &target->object(); o; o = o->parent())
        for (Selectable* element : o->getComponents<Selectable>())
            if (element->enabled()) return element;
    return nullptr;
}

bool UiEventSystem::isPointerOverUi() const {
    const Input& input = scene_.input();
    bool pressing = input.pointerHeld || input.pointerUp;
    // step() records where a press began, but it runs after the updates of
    // the frame in which the press went down.
    if (pressing && !input.pointerDown) return pressOnUi_;
    return raycastTop(input.pointerPosition) != nullptr;
}

void UiEventSystem::step() {
    Input& input = scene_.input();
    if (input.pointerDown) pointerDown(input.pointerPosition);
    if (input.pointerUp) pointerUp(input.pointerPosition);
    if (InputField* field = focused_.get()) {
        if (!input.textTyped.empty()) field->insertText(input.textTyped);
        if (input.keyDown("backspace")) field->backspace();
        // Checked after the typed text, so characters from the same frame are in the field before
        // editing ends.
        if (input.keyDown("return") || input.keyDown("enter")) endEditing();
    }
    input.wantsTextInput = wantsTextInput();
}

void UiEventSystem::pointerDown(Vec2 screenPoint) {
    Graphic* target = raycastTop(screenPoint);
    pressOnUi_ = target != nullptr;
    Selectable* element = elementFor(target);
    // Pressing the focused field again keeps it in editing, while a press on an empty spot gives a
    // null element and ends it.
    if (focused_ && element != focused_.get()) endEditing();
    setPressed(element);
}

void UiEventSystem::pointerUp(Vec2 screenPoint) {
    Selectable* element = pressed_.get();
    // Released before the click, so the handler already finds pressed() null.
    setPressed(nullptr);
    if (!element || elementFor(raycastTop(screenPoint)) != element) return;
    if (!element->isActiveAndEnabled() || !element->isInteractable()) return;
    if (auto* field = dynamic_cast<InputField*>(element)) focused_ = field;
    guarded(*element, "click handler", [element] { element->click(); });
}

void UiEventSystem::setPressed(Selectable* element) {
    if (Selectable* previous = pressed_.get()) previous->setPressed(false);
    pressed_ = element;
    // Only an element that can be used shows that it is pressed.
    if (element && element->isInteractable()) element->setPressed(true);
}

void UiEventSystem::endEditing() {
    InputField* field = focused_.get();
    // Focus is dropped before endEdit(), so whatever that calls finds no focused field.
    focused_.reset();
    if (field) field->endEdit();
}

void UiEventSystem::insertText(const std::string& utf8) {
    if (InputField* field = focused_.get()) field->insertText(utf8);
}

void UiEventSystem::backspace() {
    if (InputField* field = focused_.get()) field->backspace();
}

}  // namespace engine
