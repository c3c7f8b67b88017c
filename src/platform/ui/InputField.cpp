/*
 * Typing and backspace both build a whole new string and hand it to setText, which cuts it, stores
 * it, refreshes label and placeholder, then notifies.
 */
#include "platform/ui/InputField.h"

#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "platform/ui/text/Utf8.h"

namespace engine {

void InputField::setText(const std::string& text) {
    std::string cut = text;
    if (characterLimit > 0) cut.resize(utf8::prefixBytes(cut, static_cast<size_t>(characterLimit)));
    // With a limit of 3, "abc" plus "d" is cut back to "abc" and stops here, so no listener runs.
    if (cut == text_) return;
    text_ = std::move(cut);
    refreshDisplay();
    onValueChanged.invoke(text_);
}

void InputField::insertText(const std::string& utf8) {
    if (!interactable) return;
    setText(text_ + utf8);
}

void InputField::backspace() {
    if (!interactable || text_.empty()) return;
    setText(text_.substr(0, utf8::lastCodePointStart(text_)));
}

void InputField::click() { beginEdit(); }

void InputField::endEdit() {
    if (!editing_) return;
    // Cleared before the listeners run, so an endEdit call from one of them returns at once.
    editing_ = false;
    onEndEdit.invoke(text_);
}

void InputField::refreshDisplay() {
    if (Text* label = textComponent.get()) label->setText(text_);
    if (Object* hint = placeholder.get()) hint->setActive(text_.empty());
}

}  // namespace engine
