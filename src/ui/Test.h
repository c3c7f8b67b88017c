#pragma once
// A developer screen: adds typed amounts to the coin, dollar and gift-card
// balances, gives props, and shows or hides a mask element.
//
// Template contract: 0 gold input, 1 dollar input, 2 gift-card input
// (InputFields), buttons 3 add gold, 4 add dollars, 5 add gift-card points,
// 6 add props, 7 show the mask, 8 hide it, 9 the mask element, 10 close.
#include "ui/SUIBase.h"

namespace engine { class InputField; }

namespace hexpop {

class Test : public SUIBase {
public:
    void OnEnter() override;
    void addGold();
    void addDollar();
    void addAmazon();
    void addPro();
    void showMask();
    void dontShowMask();

protected:
    void resolve() override;

private:
    engine::InputField* goldInput_ = nullptr;
    engine::InputField* dollarInput_ = nullptr;
    engine::InputField* amazonInput_ = nullptr;
    engine::Object* mask_ = nullptr;
};

}  // namespace hexpop
