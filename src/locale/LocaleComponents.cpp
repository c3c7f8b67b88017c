// Template fields of the locale module: the localized label, the pictures
// that follow the country and the developer's currency switch.
#include "locale/CurrencyImages.h"
#include "locale/Lange.h"
#include "locale/Localization.h"
#include "platform/storage/ComponentRegistry.h"

namespace hexpop {

void registerLocaleComponents() {
    registerCurrencyImages();
    engine::ComponentRegistry::instance().add<Lange>("Lange").field("main", &Lange::main);
    engine::ComponentRegistry::instance()
        .add<LocalizationText>("LocalizationText")
        .field("key", &LocalizationText::key)
        .field("text", &engine::Text::text)
        .field("font", &engine::Text::font)
        .field("fontSize", &engine::Text::fontSize)
        .field("color", &engine::Graphic::color)
        .field("alignment", &engine::Text::alignment)
        .field("wrap", &engine::Text::wrap)
        .field("bestFit", &engine::Text::bestFit)
        .field("bestFitMinSize", &engine::Text::bestFitMinSize)
        .field("lineSpacing", &engine::Text::lineSpacing)
        .field("raycastTarget", &engine::Graphic::raycastTarget);
}

}  // namespace hexpop
