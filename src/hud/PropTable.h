#pragma once
// The five props of the bar, in its order: bomb, rainbow, lightning, laser,
// hammer. Everything the bar and the shop need to know about one prop lives
// in its row: the stock field and its preference key, the level it unlocks
// on, the ball it loads, the shop's event and advert, the pack size. (Its
// name and what it does are texts of the templates, by key.)
#include <array>
#include <optional>

#include "sdk/facade/QSDKManager.h"

namespace hexpop {

class GameManager;
class ReadMapInfo;

struct PropDef {
    const char* prefKey;                  // also the stock field's name
    int GameManager::*stock;
    int ReadMapInfo::*unlockLevel;
    int ballKind;                         // the prop ball loaded, 0 for the hammer (struck, not fired)
    const char* shopEvent;                // nullptr: the shop sends no event for it
    std::optional<RewardAdsType> advert;  // the rewarded placement that pays a pack
    int packSize;                         // what an advert or a coin purchase adds
};

constexpr int kPropCount = 5;
constexpr int kHammerProp = 4;
// A pack costs this many coins in the shop.
constexpr int kPropPackPrice = 5000;

const std::array<PropDef, kPropCount>& propTable();

// The stock of prop i as the player may use it: never below 0.
int propStock(const GameManager& gm, int i);
// Adds `amount` (may be negative) to prop i's stock, never going below 0,
// and stores it at once so that a crash cannot give or take a prop twice.
void changePropStock(GameManager& gm, int i, int amount);

}  // namespace hexpop
