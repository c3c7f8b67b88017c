/*
 * Shows country-dependent pictures on images, sprite renderers and materials. Each component first
 * selects its list of pictures, by the game currency's country or by display language, and then
 * displays from that list, so selection has to come first. Most do this once in awake; the cycling
 * icon selects again at each enable and then runs a routine. The last function registers the
 * components and their fields by name.
 */
#include "locale/CurrencyImages.h"

#include "locale/Currency.h"
#include "locale/Localization.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/render/Material.h"
#include "platform/storage/ComponentRegistry.h"

namespace hexpop {

void CurrencyBall::awake() {
    selectCurrentCyImage();
    changeCurSpriteRenderer();
}

void CurrencyCashOutBtn::awake() {
    selectCurrentCyImage();
    changeCurImage(false);
}

// Drops the caller's flag, so even a call through the base class with true leaves the image's size
// alone.
void CurrencyCashOutBtn::changeCurImage(bool) { CurrencyImgBase::changeCurImage(false); }

// A negative index is ignored here, before the cast to an unsigned type; one past the end is
// ignored by showOnImage. Either way the present picture stays.
void CurrencySmallIcon::changeImage(int i) {
    if (i >= 0) showOnImage(static_cast<size_t>(i), false);
}

void CurrencyIcon::onEnable() {
    selectCurrentCyImage();
    // An empty list starts no routine, since the cycle takes indexes modulo the list's size.
    if (!curSprite.empty()) startRoutine("cycle", cycle());
}

void CurrencyIcon::changeCurImage(bool) { CurrencyImgBase::changeCurImage(false); }

engine::Routine CurrencyIcon::cycle() {
    // Picture 9 is set and at once replaced by picture 0 of the next round.
    if (curSprite.empty()) co_return;
    // One round is nine waits of five seconds, 45 in all. With four pictures the indexes run 0, 1,
    // 2, 3, 0, 1, 2, 3, 0, then 1, which gives way to 0 without a wait.
    for (;;) {
        showOnImage(0, false);
        for (size_t i = 1; i <= 9; ++i) {
            co_await engine::wait(kSecondsPerPicture);
            showOnImage(i % curSprite.size(), false);
        }
    }
}

void CurrencyLanguageImg::awake() {
    selectCurrentCyImage();
    changeCurImage(isNativeSize);
    engine::Log::debug("gameObjName:" + object().name);
    if (object().parent()) engine::Log::debug("Parent:" + object().parent()->name);
}

// Replaces the base's choice by currency, so switching the currency does not affect these
// pictures. Languages without a case here get the America list.
void CurrencyLanguageImg::selectCurrentCyImage() {
    switch (Localization::current()) {
        case LanguageId::Indonesian: curSprite = Icon_Indonesia; break;
        case LanguageId::Portuguese: curSprite = Icon_Brazil; break;
        case LanguageId::Thai: curSprite = Icon_Thailand; break;
        case LanguageId::Vietnamese: curSprite = Icon_Vietnam; break;
        case LanguageId::Unknown: curSprite = Icon_Malaysia; break;
        default: curSprite = Icon_America; break;
    }
}

// The component's own field decides about native size; the argument is ignored.
void CurrencyLanguageImg::changeCurImage(bool) { CurrencyImgBase::changeCurImage(isNativeSize); }

void CurrencyMeichao::awake() {
    selectCurrentCyImage();
    if (!curMat) curMat = object().getComponent<engine::Material>();
    // With no texture for the country, the material keeps the one it already has.
    if (curMat && !curText.empty()) curMat->texture = curText;
}

// allTexture must follow CountryIndex order, not the currency table's: America is entry 4 and
// Malaysia entry 5. An index outside the list leaves curText unchanged.
void CurrencyMeichao::selectCurrentCyImage() {
    const int country = currentCurrency().currentCountries;
    if (country >= 0 && static_cast<size_t>(country) < allTexture.size()) curText = allTexture[static_cast<size_t>(country)];
}

void registerCurrencyImages() {
    auto& r = engine::ComponentRegistry::instance();
    registerCurrencyImageFields<CurrencyBall>(r.add<CurrencyBall>("CurrencyBall"));
    registerCurrencyImageFields<CurrencyCashOutBtn>(r.add<CurrencyCashOutBtn>("CurrencyCashOutBtn"));
    registerCurrencyImageFields<CurrencyDollar>(r.add<CurrencyDollar>("CurrencyDollar"));
    registerCurrencyImageFields<CurrencySmallIcon>(r.add<CurrencySmallIcon>("CurrencySmallIcon"));
    registerCurrencyImageFields<CurrencyIcon>(r.add<CurrencyIcon>("CurrencyIcon"));
    // The helper hands the registration back, so a class's extra fields can be chained after the
    // shared ones in the same statement.
    registerCurrencyImageFields<CurrencyLanguageImg>(r.add<CurrencyLanguageImg>("CurrencyLanguageImg"))
        .field("isNativeSize", &CurrencyLanguageImg::isNativeSize);
    registerCurrencyImageFields<CurrencyMeichao>(r.add<CurrencyMeichao>("CurrencyMeichao"))
        .field("curMat", &CurrencyMeichao::curMat)
        .field("allTexture", &CurrencyMeichao::allTexture);
}

}  // namespace hexpop
