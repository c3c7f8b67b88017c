#pragma once
// The props shop: the popup a prop with none left opens from the props bar.
// It offers that one prop: a pack for watching a rewarded video, or for
// 5000 coins. Shooting is off while it is up.
//
// Template contract: child 0 the shade behind it; child 1 the window (its
// child 0 the coin balance, child 1 the close button, child 2 the light
// rays); children 2 … 6 the panels of bomb, rainbow, lightning, laser and
// hammer, all hidden. A panel's child 0 holds the item (its child 0 the prop's
// icon, child 1 the pack size), child 3 the video button (hidden on the
// hammer's), child 4 the coin button (its child 1 the price label).
#include <vector>

#include "platform/core/Ref.h"
#include "ui/SUIBase.h"

namespace engine { class Object; }

namespace hexpop {

class UIShoppingProType : public SUIBase {
public:
    std::vector<engine::Ref<engine::Object>> light;  // decorative lights that turn

    void awake() override;
    void OnEnter() override;
    void OnResume() override;
    void OnExit() override;

    // i = 0 bomb … 3 laser: a pack for a rewarded video.
    void clickAd(int i);
    // i = 1 bomb … 5 hammer: a pack for coins.
    void clickBuy(int i);
    void clickClo();
    void clickGold();
    void lightRota();

    // What a watched video pays. They outlive the popup, which has closed by
    // the time the video ends.
    static void addBoom() { rewardPack(0); }
    static void addCaiqiu() { rewardPack(1); }
    static void addLight() { rewardPack(2); }
    static void addLaser() { rewardPack(3); }

private:
    static void rewardPack(int i);
    // The panel shown (2 … 6), or -1.
    int shownPanel() const;

    bool shootingBefore_ = false;  // shooting was allowed when the shop opened
    bool growIn_ = false;          // the popup still has to grow in
};

}  // namespace hexpop
