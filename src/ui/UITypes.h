#pragma once
// Screen types, layers and what closing does to a screen.
#include <string>

namespace hexpop {

enum class EUITYPE : int {
    UITest = 0, StepsNumber, MyMenu, UITopMenu, Background, UISetting, UIWin, InadequateSteps, GameFailure,
    Shopping, OpenBox, UIShoppingProType, UIThank, Suspended, Loding, UIScore, FirstGameFinger, MainUI,
    Activity, Debris, DollarDouble, Rules, CatOut, RedeemGifts, GetTips, Test, UIFiveStar, Mask,
};
constexpr int kScreenTypeCount = 28;

enum class EUILEVELTYPE : int { Hide = 0, Main = 1, Middle = 2, Tip = 3, Pop = 4 };
constexpr int kLayerCount = 5;

enum class EUIOUTTYPE : int { Destroy = 0, Hide = 1 };

// The text of the enum value: the template name and the screen object's name.
const char* toString(EUITYPE type);
const char* toString(EUILEVELTYPE layer);
// The layer root object's name ("MainRoot").
const char* rootName(EUILEVELTYPE layer);

}  // namespace hexpop
