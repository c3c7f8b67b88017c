#pragma once
// Pictures that follow the install's country: each object carries six sprite
// lists (set in the template) and shows the one of its country, on its UI
// image or its sprite renderer. They choose once, when made (the cycling
// icon each time it is enabled), and do not follow later changes.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

namespace hexpop {

class CurrencyImgBase : public engine::Component {
public:
    std::vector<std::string> Icon_Thailand, Icon_Indonesia, Icon_Vietnam, Icon_Brazil, Icon_America, Icon_Malaysia;
    engine::Ref<engine::Image> curIamge;                    // found when first needed
    engine::Ref<engine::SpriteRenderer> curSpriteRenderer;  // found when first needed
    std::vector<std::string> curSprite;                     // the list of the current country

    // curSprite = the list of the game currency's country.
    virtual void selectCurrentCyImage();
    // The image shows curSprite[0], at its native size when asked.
    virtual void changeCurImage(bool isNativeSize);
    // The sprite renderer shows curSprite[0].
    virtual void changeCurSpriteRenderer();

protected:
    // The list of a country index (0 Thailand ... 5 Malaysia; America for any other).
    const std::vector<std::string>& listOf(int country) const;
    // The image shows curSprite[i] (nothing when the list is shorter).
    void showOnImage(size_t i, bool isNativeSize);
};

// Registers the fields every picture of the family shares.
template <class T, class Registration>
Registration&& registerCurrencyImageFields(Registration&& r) {
    r.field("Icon_Thailand", static_cast<std::vector<std::string> T::*>(&CurrencyImgBase::Icon_Thailand))
        .field("Icon_Indonesia", static_cast<std::vector<std::string> T::*>(&CurrencyImgBase::Icon_Indonesia))
        .field("Icon_Vietnam", static_cast<std::vector<std::string> T::*>(&CurrencyImgBase::Icon_Vietnam))
        .field("Icon_Brazil", static_cast<std::vector<std::string> T::*>(&CurrencyImgBase::Icon_Brazil))
        .field("Icon_America", static_cast<std::vector<std::string> T::*>(&CurrencyImgBase::Icon_America))
        .field("Icon_Malaysia", static_cast<std::vector<std::string> T::*>(&CurrencyImgBase::Icon_Malaysia));
    return std::forward<Registration>(r);
}

}  // namespace hexpop
