/*
 * Turns the screen and layer enums into the names used for templates and scene objects. Code
 * elsewhere spells such names out in paths, for example "SUIManager/UIRoot/TipRoot" in
 * showToast(), so a change here must be made there too.
 */
#include "ui/UITypes.h"

namespace hexpop {

const char* toString(EUITYPE type) {
    // The enum value is the index, so the order must match EUITYPE: UISetting is 5 and names[5] is
    // "UISetting". An entry left out would shift the names after it and leave a null at the end.
    static const char* const names[kScreenTypeCount] = {
        "UITest", "StepsNumber", "MyMenu", "UITopMenu", "Background", "UISetting", "UIWin",
        "InadequateSteps", "GameFailure", "Shopping", "OpenBox", "UIShoppingProType", "UIThank", "Suspended",
        "Loding", "UIScore", "FirstGameFinger", "MainUI", "Activity", "Debris", "DollarDouble", "Rules",
        "CatOut", "RedeemGifts", "GetTips", "Test", "UIFiveStar", "Mask"};
    int i = static_cast<int>(type);
    // A value outside the enum gives an empty text, not a null pointer.
    return i >= 0 && i < kScreenTypeCount ? names[i] : "";
}

const char* toString(EUILEVELTYPE layer) {
    switch (layer) {
        case EUILEVELTYPE::Hide: return "Hide";
        case EUILEVELTYPE::Main: return "Main";
        case EUILEVELTYPE::Middle: return "Middle";
        case EUILEVELTYPE::Tip: return "Tip";
        case EUILEVELTYPE::Pop: return "Pop";
    }
    return "";
}

const char* rootName(EUILEVELTYPE layer) {
    switch (layer) {
        case EUILEVELTYPE::Hide: return "HideRoot";
        case EUILEVELTYPE::Main: return "MainRoot";
        case EUILEVELTYPE::Middle: return "MiddleRoot";
        case EUILEVELTYPE::Tip: return "TipRoot";
        case EUILEVELTYPE::Pop: return "PopRoot";
    }
    return "";
}

}  // namespace hexpop
