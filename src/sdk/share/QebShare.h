#pragma once
// The share service's entry for the screens (home screen, props bar): check
// on entry, register a listener, enter sharing from the share button. Each
// call first tells the native component whether sharing is allowed now.
#include "sdk/share/ShareTypes.h"

namespace hexpop {

class QebShare {
public:
    static void CheckShare();
    static void EnterShare(int from);
    static void AddListener(const ShareAction& action);
    static void RemoveListener(const ShareAction& action);
};

}  // namespace hexpop
