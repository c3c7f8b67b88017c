/*
 * Maps a bar index from 0 to 4 to the game's stock field and unlock level through member pointers,
 * so the same code can serve all five props. Reading clamps a negative stock to 0, and changing it
 * writes the field and then its preference.
 */
#include "hud/PropTable.h"

#include <algorithm>

#include "game/GameManager.h"
#include "game/LevelData.h"
#include "game/ReadMapInfo.h"
#include "platform/storage/PlayerPrefs.h"

namespace hexpop {

const std::array<PropDef, kPropCount>& propTable() {
    static const std::array<PropDef, kPropCount> table{{
        {"boomNumber", &GameManager::boomNumber, &ReadMapInfo::boomLevel, kind::Bomb, "c_bomb_props_click",
         RewardAdsType::AddBoom, 3},
        {"caiqiuNumber", &GameManager::caiqiuNumber, &ReadMapInfo::caiqiuLevel, kind::Rainbow,
         "c_Universal_props_click", RewardAdsType::AddCaiqiu, 3},
        {"lightningNmber", &GameManager::lightningNmber, &ReadMapInfo::ligthningLevel, kind::Lightning,
         "c_Lightning_props_click", RewardAdsType::AddLigth, 3},
        {"laserNumber", &GameManager::laserNumber, &ReadMapInfo::laserLevel, kind::Laser, "c_Laser_props_click",
         RewardAdsType::AddLaser, 3},
        {"hammerNumber", &GameManager::hammerNumber, &ReadMapInfo::HammerLevel, 0, nullptr, std::nullopt, 6},
    }};
    return table;
}

int propStock(const GameManager& gm, int i) { return std::max(0, gm.*propTable()[static_cast<size_t>(i)].stock); }

void changePropStock(GameManager& gm, int i, int amount) {
    const PropDef& prop = propTable()[static_cast<size_t>(i)];
    // The sum starts from the clamped stock: a field of -2 plus a pack of 3 gives 3, and 2 minus 5
    // gives 0.
    gm.*prop.stock = std::max(0, propStock(gm, i) + amount);
    engine::PlayerPrefs::instance().setInt(prop.prefKey, gm.*prop.stock);
}

}  // namespace hexpop
