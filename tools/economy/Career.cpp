/*
 * Simulates a career without playing the boards: it walks the cells of each level, collects the
 * pickups that survive pickupStripped and adds what the reward generator pays to the balances in
 * GameManager. Those balances carry over from level to level and choose the band of the next draw,
 * so levels must run in order. The setup order matters too: store and paths first, then components
 * and seed, then the scene that supplies the manager. Paths, preferences, random generator and
 * GameManager::Instance are global, so careers can't run side by side in one process.
 */
#include "Career.h"

#include <algorithm>
#include <filesystem>

#include "app/GameComponents.h"
#include "game/Exchange.h"
#include "game/GameManager.h"
#include "game/GoldAndDollarRandomUtil.h"
#include "game/MapInfoManager.h"
#include "game/ReadMapInfo.h"
#include "platform/app/EngineComponents.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/storage/Paths.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/Resources.h"
#include "platform/storage/Template.h"
#include "sdk/facade/QSDKManager.h"

namespace economy {

namespace fs = std::filesystem;
using hexpop::GameManager;
using hexpop::GoldAndDollarRandomUtil;
using hexpop::PropsType;

namespace {

// The band must be a valid index, as nothing checks it here. Levels start at 1, which leaves a
// firstLevel of 0 to mean that the band was never drawn from.
template <size_t N>
void note(std::array<BandDraws, N>& bands, int band, double paid, int level) {
    BandDraws& b = bands[static_cast<size_t>(band)];
    if (b.draws++ == 0) b.firstLevel = level;
    b.paid += paid;
}

}  // namespace

CareerResult playCareer(const std::string& assetsDir, int levels, unsigned seed) {
    CareerResult result;
    // A store of its own, so the career starts from nothing and leaves nothing.
    const fs::path data = fs::temp_directory_path() / ("hexpop-economy-" + std::to_string(seed));
    // The folder name depends only on the seed, so an earlier career with the same seed may have
    // left balances there that would change this one.
    fs::remove_all(data);
    fs::create_directories(data);
    engine::Paths::setAssetsDir(assetsDir);
    engine::Paths::setDataDir(data.string());
    engine::PlayerPrefs::open(data.string());
    engine::registerEngineComponents();
    hexpop::registerGameComponents();
    // Seeded before the scene loads, so that draws from this generator during loading are
    // repeatable as well.
    engine::Random::global().setSeed(seed);
    hexpop::QSDKManager::setFunOpen(true);

    engine::Scene scene;
    if (!engine::loadScene(scene, assetsDir + "/scene/Main.json").loaded) {
        result.error = "cannot load the scene of " + assetsDir;
        return result;
    }
    GameManager& gm = *GameManager::Instance;
    hexpop::ReadMapInfo& map = *scene.find("LoadMap")->getComponent<hexpop::ReadMapInfo>();
    gm.loadMap = &map;
    if (gm.exChange) gm.exChange->checkSaveInfo();
    GoldAndDollarRandomUtil& rewards = *gm.my_Dollar;
    // Gathers the problems of all tables before giving up, so one run reports them together.
    for (const std::string& problem : rewards.checkTables()) result.error += problem + "\n";
    if (!result.error.empty()) return result;

    const std::vector<hexpop::LevelData> catalogue = hexpop::MapInfoManager::Instance().GetAllLevelData();
    if (catalogue.empty()) {
        result.error = "no level documents in " + assetsDir + "/Level";
        return result;
    }
    for (int level = 1; level <= levels; ++level) {
        gm.LeveL = level;
        // Only the counters of a single level restart here; goldNumber, dollarNumber and
        // amazonNumber keep growing over the career.
        gm.currentDollarNumber = 0;
        gm.amazonBallNumber = 0;
        map.goldBall = map.dollarBall = map.amazonBall = 0;
        // A career may be longer than the catalogue. The remainder keeps the index inside it: with
        // 105 documents, position 105 reads the first one again.
        const auto& doc = catalogue[static_cast<size_t>(hexpop::MapInfoManager::catalogPosition(level)) % catalogue.size()];
        for (const auto& cell : doc.blocks) {
            if (cell->ballType == 0 || cell->propsType == PropsType::None) continue;
            // The board builder's rule: the position only matters for cells collected earlier.
            if (map.pickupStripped(*cell, {-1, -1})) continue;
            switch (cell->propsType) {
                case PropsType::gold: {
                    ++map.goldBall;
                    // The band is taken before the balance rises. Asked afterwards, a draw that
                    // crosses a limit would be booked under the next band.
                    const int band = GoldAndDollarRandomUtil::goldBand(gm.goldNumber);
                    const int coins = rewards.obtainGold();
                    gm.goldNumber += coins;
                    note(result.coinBands, band, coins, level);
                    break;
                }
                case PropsType::dollar: {
                    ++map.dollarBall;
                    const int band = GoldAndDollarRandomUtil::dollarBand(gm.dollarNumber);
                    const float dollars = gm.dollarPickupAmount();
                    // Dollars wait in the level's own sum, so this loop picks the band from the
                    // balance the level began with, however many dollar balls it holds.
                    gm.currentDollarNumber += dollars;
                    note(result.dollarBands, band, dollars, level);
                    break;
                }
                case PropsType::amazon:
                    ++map.amazonBall;
                    ++gm.amazonBallNumber;
                    break;
                // What a box pays is not booked under any band.
                case PropsType::box: rewards.obtainBox(); break;
                default: break;
            }
        }
        // One draw sets the rate for all gift-card balls of the level, and the headroom limits the
        // product. A rate of 2.5 with three balls makes 7.5, but only 5 is paid when 5 is left. It
        // counts as one draw.
        if (gm.amazonBallNumber > 0) {
            const int band = GoldAndDollarRandomUtil::amazonBand(gm.amazonNumber);
            const double paid = std::min<double>(static_cast<double>(rewards.obtainAmazon()) * gm.amazonBallNumber,
                                                 GoldAndDollarRandomUtil::amazonHeadroom());
            gm.amazonNumber += static_cast<float>(paid);
            note(result.giftCardBands, band, paid, level);
        }
        // The level's dollars are paid in when it is won.
        gm.dollarNumber += gm.currentDollarNumber;
        gm.currentDollarNumber = 0;
        result.afterLevel.push_back({level, double(gm.goldNumber), double(gm.dollarNumber), double(gm.amazonNumber)});
    }
    // The global pointer outlives this function while the scene does not, so it is cleared before
    // the scene goes.
    GameManager::Instance = nullptr;
    fs::remove_all(data);
    return result;
}

}  // namespace economy
