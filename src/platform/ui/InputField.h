#pragma once
// A one-line text entry. A click gives it the keyboard; the backend feeds
// typed text through UiEventSystem::insertText (or straight to the field), and
// "backspace" / "return" keys of the frame edit and finish. A press elsewhere
// or return ends the edit and runs onEndEdit with the text.
#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine {

class Object;
class Text;

class InputField : public Selectable {
public:
    Ref<Text> textComponent;  // shows the text
    Ref<Object> placeholder;  // shown while the text is empty
    int characterLimit = 0;   // code points; 0 = no limit

    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Sets the text (cut to the limit) without ending an edit.
    void setText(const std::string& text);
    bool isEditing() const { return editing_; }

    void insertText(const std::string& utf8);
    void backspace();
    void beginEdit() { editing_ = true; }
    void endEdit();

    void start() override { refreshDisplay(); }

protected:
    void click() override;

private:
    void refreshDisplay();
    std::string text_;
    bool editing_ = false;
};

}  // namespace engine
