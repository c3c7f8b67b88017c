#pragma once
// Keeps the game's progress across restarts: counts app launches, and writes
// the counters of GameManager and the board snapshot to the store.
//
// The Part of the rules that owns it saves when the app is paused or loses
// focus. So that a crash or a kill loses at most the last second, the same
// counters also go to the store in the frame they change, and a changed
// collected-pickup list goes to the snapshot on the background writer; the
// store then reaches the disk by itself (PlayerPrefs::autosave).
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace hexpop {

class PSaveMyGameInfo : public engine::Component {
public:
    int gameNumber = 0;  // app launches, this one included
    int startGame = 0;   // first-launch marker read from the store

    void start() override;
    void lateUpdate() override;
    void onApplicationPause(bool pause) override;
    void onApplicationFocus(bool focus) override;

    // The save step: "hightScore", "gold", the prop stocks, "proIndex",
    // "gameNumber", "goldNumber" (ints), "dollarNumber", "amazonNumber"
    // (floats), in that order, then the snapshot's list.
    void save();

private:
    // The counters the save step writes, in its order.
    struct Counters {
        int level = 0, gold = 0, boom = 0, rainbow = 0, lightning = 0, laser = 0, hammer = 0, propIndex = 0,
            gameNumber = 0, goldNumber = 0;
        float dollars = 0, amazon = 0;
        bool operator==(const Counters&) const = default;
    };
    Counters countersNow() const;
    void storeCounters();
    void storeCounters(const Counters& c);

    std::optional<Counters> stored_;  // what the store was last given

    std::vector<engine::Vec2> savedList_;  // the list the snapshot holds (or is being written with)
    bool launched_ = false;
};

}  // namespace hexpop
