/*
 * Selects a country's sprite list and puts one of its entries on the object's image or sprite
 * renderer. The chosen list is kept in curSprite, which the display methods read, so they show
 * nothing new until a selection has filled it.
 */
#include "locale/CurrencyImgBase.h"

#include "locale/Currency.h"
#include "platform/core/Object.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

namespace hexpop {

const std::vector<std::string>& CurrencyImgBase::listOf(int country) const {
    switch (country) {
        case CountryIndex::Thailand: return Icon_Thailand;
        case CountryIndex::Indonesia: return Icon_Indonesia;
        case CountryIndex::Vietnam: return Icon_Vietnam;
        case CountryIndex::Brazil: return Icon_Brazil;
        case CountryIndex::Malaysia: return Icon_Malaysia;
        default: return Icon_America;
    }
}

// Copies the list, so a later currency change has no effect until this runs again. Before the game
// currency exists, the fallback gives the America list.
void CurrencyImgBase::selectCurrentCyImage() { curSprite = listOf(currentCurrency().currentCountries); }

void CurrencyImgBase::showOnImage(size_t i, bool isNativeSize) {
    if (!curIamge) curIamge = object().getComponent<engine::Image>();
    // A missing image or an index past the end leaves everything as it was.
    if (!curIamge || i >= curSprite.size()) return;
    curIamge->setSprite(curSprite[i]);
    // Must follow setSprite, because the native size comes from the sprite being shown.
    if (isNativeSize) curIamge->setNativeSize();
}

void CurrencyImgBase::changeCurImage(bool isNativeSize) { showOnImage(0, isNativeSize); }

void CurrencyImgBase::changeCurSpriteRenderer() {
    if (!curSpriteRenderer) curSpriteRenderer = object().getComponent<engine::SpriteRenderer>();
    if (curSpriteRenderer && !curSprite.empty()) curSpriteRenderer->setSprite(curSprite[0]);
}

}  // namespace hexpop
