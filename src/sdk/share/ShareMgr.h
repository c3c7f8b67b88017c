#pragma once
// The share service: the listeners of the screens with a share button, the
// native sharing component behind them, and the last notice of each kind,
// replayed to a screen that registers later. Sharing is allowed only while
// the reward-economy switch is on and audit mode is off, looked up at each use.
// Everything here runs on the main thread.
#include <memory>
#include <optional>
#include <vector>

#include "sdk/bridge/BridgeTypes.h"
#include "sdk/share/ShareTypes.h"

namespace hexpop {

class ShareMgr {
public:
    static ShareMgr& Instance();

    // Chooses the native component before first use (tests); otherwise the
    // first use picks the platform's.
    void useShare(std::unique_ptr<IShare> share);

    void CheckInit();
    void CheckShare();
    void EnterShare(int from);
    void SetShareAppSwitch(bool open);
    void AddListener(const ShareAction& action);
    void RemoveListener(const ShareAction& action);

    // A notice of the native component (main thread).
    void OnShareCallback(ShareType type, int rewardType, double rewardVal, int animType, bool open, bool cross,
                         double balance);
    // The values of "eid" or "audit_mode" arrived: the state notice again, so
    // the share button follows the switches.
    void AbListener(bool isCache);

    static bool sharingAllowed();
    // Back to a fresh service (tests).
    void reset();

private:
    void replayState(const ShareAction& listener);
    void replayIcon(const ShareAction& listener);
    void replayReward(const ShareAction& listener);

    std::optional<std::vector<ShareAction>> _shareCallbacks;
    std::unique_ptr<IShare> _share;
    bool _isInit = false;
    struct StateNotice {
        bool open = false;
        bool cross = false;
        double balance = 0;
    };
    std::optional<StateNotice> _stateChageCache;
    std::optional<int> _iconAnimCache;
    struct RewardNotice {
        int rewardType = 0;
        double rewardVal = 0;
        bool hasCall = false;  // replayed once already
    };
    std::optional<RewardNotice> _rewardAnimCache;
};

}  // namespace hexpop
