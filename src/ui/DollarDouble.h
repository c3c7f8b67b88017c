#pragma once
// After a won level with dollars: the level's dollars can be multiplied on a
// reel (free the very first time, then for a rewarded advert) or taken as
// they are through the next button, which shows after a delay behind an
// interstitial. Either way they go into the balance with small dollar icons
// flying to it, the balance counts up, and the next level starts.
//
// Template contract: 0 dimming background; 1 main panel: 0 header (its
// child 0 the banner the rating prompt hides), 1 reel group (child 0 the
// reel, a RawImage), 2 multiplied amount label, 3 the level's dollars label,
// 4 free spin button, 5 advert spin button, 6 doubling button (kept hidden),
// 7 next button; 2 balance display: 0 balance label, 1 shown when a
// multiplied amount is paid, 2 the flying icons; 3 the flash over the balance.
#include <string>
#include <vector>

#include "platform/tween/AnimationCurve.h"
#include "ui/SUIBase.h"
#include "ui/ScreenKit.h"

namespace engine {
class Object;
class RawImage;
}  // namespace engine

namespace hexpop {

class DollarDouble : public SUIBase {
public:
    // Where the reel stops for each multiplier index (texture offsets).
    std::vector<float> point{0.9f, 0.f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f};
    int round = 3;          // whole extra turns per spin
    float roundTime = 3;    // seconds a spin takes
    engine::AnimationCurve animationCurve;  // the spin's easing (ease-out when empty)
    // Multiplier weights by balance bracket (see caseMultiple).
    std::vector<int> dollar0{10, 15, 15, 20, 15, 10, 8, 4, 2, 1}, dollar1{20, 20, 20, 15, 10, 6, 5, 2, 1, 1},
        dollar2{35, 20, 15, 12, 8, 5, 3, 1, 1, 0}, dollar3{45, 20, 15, 10, 5, 3, 2, 0, 0, 0},
        dollar4{55, 20, 12, 8, 3, 2, 0, 0, 0, 0}, dollar5{65, 20, 10, 5, 0, 0, 0, 0, 0, 0},
        dollar6{80, 15, 5, 0, 0, 0, 0, 0, 0, 0}, dollar7{95, 5, 0, 0, 0, 0, 0, 0, 0, 0},
        dollar8{100, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    std::vector<int> curArray;
    int clickMultipleBtnNumber = 0;  // spins taken, ever
    std::string adIcon = "button_blue";

    static constexpr float kMultipliers[10] = {1, 1.1f, 1.2f, 1.5f, 2, 2.5f, 3, 4, 5, 1};

    void OnEnter() override;
    void OnExit() override;
    void onDestroy() override;
    void checkFunOpen();
    void caseMultiple();
    // A multiplier index drawn from curArray.
    int drawIndex() const;
    // The index after the fixed results of the first levels.
    int fixedIndex(int drawn) const;
    void startRaw();
    void clickAD();
    void clickNext();
    void nextGame();
    void roundRawImage(float target);

protected:
    void resolve() override;

private:
    engine::Routine spin();
    engine::Routine multipliedCount(float start, float target, float step);
    engine::Routine iconFlight(float balanceBefore, float paid);
    engine::Routine balanceCount(float start, float target, float step);
    void pulseButtons();
    void bringInNextButton();

    engine::Object* bg_ = nullptr;
    engine::Object* panel_ = nullptr;
    engine::Object* gdt_ = nullptr;
    engine::RawImage* rawImage_ = nullptr;
    engine::Object* multipleDollar_ = nullptr;
    engine::Object* dollarText_ = nullptr;
    engine::Object* freeBtn_ = nullptr;
    engine::Object* multipleBtn_ = nullptr;
    engine::Object* fanbeiBtn_ = nullptr;
    engine::Object* nextBtn_ = nullptr;
    engine::Object* balance_ = nullptr;
    engine::Object* balanceLabel_ = nullptr;
    engine::Object* paidBadge_ = nullptr;
    engine::Object* icons_ = nullptr;
    engine::Object* dollarSlider_ = nullptr;
    screen::Once paid_;  // the level's dollars go into the balance once
};

}  // namespace hexpop
