// Template fields of the locale module: the localized label, the pictures
// that follow the country and the developer's currency switch.
#include "locale/CurrencyImages.h"
#include "locale/Lange.h"
#include "locale/Localization.h"
#include "platform/storage/ComponentRegistry.h"

namespace hexpop {

// Fills the shared component registry by name and member pointer, so renaming a member in C++
// leaves the template names, the quoted strings, as they are.
void registerLocaleComponents() {
    registerCurrencyImages();
    engine::ComponentRegistry::instance().add<Lange>("Lange").field("main", &Lange::main);
    // The key is a plain field: setting it here does not run setKey, and the label takes its text
    // when awake calls OnLocalize. The properties go through the setters of Text and Graphic
    // instead. awake also switches raycastTarget off, so a value given before it does not last.
    engine::ComponentRegistry::instance()
        .add<LocalizationText>("LocalizationText")
        .field("key", &LocalizationText::key)
        .property("text", &engine::Text::text, &engine::Text::setText)
        .property("font", &engine::Text::font, &engine::Text::setFont)
        .property("fontSize", &engine::Text::fontSize, &engine::Text::setFontSize)
        .property("color", &engine::Graphic::color, &engine::Graphic::setColor)
        .property("alignment", &engine::Text::alignment, &engine::Text::setAlignment)
        .property("wrap", &engine::Text::wrap, &engine::Text::setWrap)
        .property("bestFit", &engine::Text::bestFit, &engine::Text::setBestFit)
        .property("bestFitMinSize", &engine::Text::bestFitMinSize, &engine::Text::setBestFitMinSize)
        .property("lineSpacing", &engine::Text::lineSpacing, &engine::Text::setLineSpacing)
        .field("raycastTarget", &engine::Graphic::raycastTarget);
}

}  // namespace hexpop
