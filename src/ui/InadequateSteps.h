#pragma once
// The continue offer when the moves run out: five more moves, for 100 gold
// or for a rewarded advert (the very first continue of the installation is
// free). Refusing leads to the failure screen.
//
// Template contract: 0 dimming background; 1 panel: 0 message, 1 gold
// button, 2 the advert badge (shown with the advert look only), 3 the advert
// button (its child 0 the label, centred on the free look), 4 close button.
#include <string>

#include "ui/SUIBase.h"
#include "ui/ScreenKit.h"

namespace hexpop {

class InadequateSteps : public SUIBase {
public:
    int clickAddNumber = 0;  // continues taken through the advert button, ever
    std::string noAdIcon = "button_green";
    std::string adIcon = "button_blue";
    static constexpr int kPrice = 100;
    static constexpr int kExtraMoves = 5;

    void OnEnter() override;
    void OnExit() override;
    void clickAdd();
    void showAd();
    void clickAdd2();
    void clickClo();

protected:
    void resolve() override;

private:
    void addMoves();
    void playOn();

    engine::Object* bg_ = nullptr;
    engine::Object* panel_ = nullptr;
    engine::Object* goldBtn_ = nullptr;
    engine::Object* adBadge_ = nullptr;
    engine::Object* adBtn_ = nullptr;
    engine::Object* closeBtn_ = nullptr;
    screen::Once answered_;  // continue or refuse: the offer is answered once
};

}  // namespace hexpop
