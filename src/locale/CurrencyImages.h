#pragma once
// The pictures of the currency family (see CurrencyImgBase): board dollar
// balls, cash-out buttons, dollar icons, the small icons of the cash-out
// page, the cycling icon, the pictures chosen by the display language, and
// the banknote texture of a material.
#include "locale/CurrencyImgBase.h"

namespace engine { class Material; }

namespace hexpop {

// A board dollar ball's sprite.
class CurrencyBall : public CurrencyImgBase {
public:
    void awake() override;
};

// Images that show the first picture of their country, never resized.
class CurrencyCashOutBtn : public CurrencyImgBase {
public:
    void awake() override;
    void changeCurImage(bool isNativeSize) override;
};

class CurrencyDollar : public CurrencyCashOutBtn {};

// One of the cash-out page's small icons; the page switches all of them to
// the same picture index.
class CurrencySmallIcon : public CurrencyCashOutBtn {
public:
    void changeImage(int i);
};

// Steps through its country's pictures, five seconds each, while it is
// active: pictures 0 to 8, then again from 0 (a list of ten is expected;
// shorter lists wrap round).
class CurrencyIcon : public CurrencyImgBase {
public:
    static constexpr double kSecondsPerPicture = 5;

    void onEnable() override;
    void changeCurImage(bool isNativeSize) override;

private:
    engine::Routine cycle();
};

// Chosen by the display language rather than the country: Indonesian,
// Portuguese, Thai, Vietnamese, Malay, else the dollar pictures.
class CurrencyLanguageImg : public CurrencyImgBase {
public:
    bool isNativeSize = false;

    void awake() override;
    void selectCurrentCyImage() override;
    void changeCurImage(bool nativeSize) override;
};

// A material whose texture is the banknote of the country.
class CurrencyMeichao : public CurrencyImgBase {
public:
    engine::Ref<engine::Material> curMat;
    std::string curText;
    std::vector<std::string> allTexture;  // by country index 0-5

    void awake() override;
    void selectCurrentCyImage() override;
};

void registerCurrencyImages();

}  // namespace hexpop
