#pragma once
// The rating prompt over the dollar doubling: five stars to tap; five lead
// to the store's rating page, fewer to a feedback mail.
//
// Template contract: 0 dimming background; 1 panel: 0 picture, 1 the three
// texts (ask, thanks for five stars, sorry for fewer), 2 the five star
// buttons, 3 rate button, 4 feedback button, 5 close button, 6 the pulsing
// hint.
#include <array>
#include <string>

#include "ui/SUIBase.h"

namespace hexpop {

class UIFiveStar : public SUIBase {
public:
    std::string sp_chose = "star_on";  // a chosen star's look

    void OnEnter() override;
    void OnExit() override;
    void ClickSz();
    void ChoseStar(int index);
    void Btn_Close();
    void Btn_Evaluate();
    void Btn_Contact();

protected:
    void resolve() override;

private:
    engine::Routine showCloseAfter(double seconds);

    engine::Object* img_world_ = nullptr;
    std::array<engine::Object*, 3> locaText_{};
    std::array<engine::Object*, 5> starTrans_{};
    engine::Object* btn_EU_ = nullptr;
    engine::Object* btn_FeedBack_ = nullptr;
    engine::Object* closeButton_ = nullptr;
    engine::Object* sz_ = nullptr;
    engine::Object* dollarDoubleObj_ = nullptr;
};

}  // namespace hexpop
