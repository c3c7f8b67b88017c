// Progress across restarts in-process: the launch count, the save step at
// pause and focus loss, and the board snapshot "Infos.json".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/GameInfo.h"
#include "game/GameManager.h"
#include "game/GameSceneHarness.h"
#include "game/PSaveMyGameInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/storage/BackgroundWriter.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/util/QUtil.h"

namespace hexpop::testing {
namespace {

namespace fs = std::filesystem;

std::vector<engine::Vec2> snapshotOnDisk(const std::string& dataDir) {
    engine::BackgroundWriter::shared().flush();
    QGF::PersistentRead read = QGF::QUtil::Instance().ReadPersistentJson(GameInfo::kFileName);
    EXPECT_TRUE(read.ok()) << read.error << " in " << dataDir;
    return read.ok() ? read.value.get<Infos>().objList : std::vector<engine::Vec2>{};
}

TEST(SaveGameInfo, TheFirstLaunchMakesAnEmptySnapshotAndCountsItself) {
    GameScene game;
    EXPECT_TRUE(fs::exists(game.dataDir() + "/Infos.json"));
    EXPECT_TRUE(snapshotOnDisk(game.dataDir()).empty());
    auto& prefs = engine::PlayerPrefs::instance();
    EXPECT_EQ(prefs.getInt("startGame", 0), 2);
    game.frame();
    EXPECT_EQ(prefs.getInt("gameNumber", 0), 1);
}

// What the player has at a pause is what the next launch starts with.
TEST(SaveGameInfo, APauseSavesTheCountersAndTheCollectedPickupsForTheNextLaunch) {
    TempDir data;
    const std::vector<engine::Vec2> collected = {{0.295f, 0.511f}, {2.36f, 4.088f}};
    {
        GameScene game(HEXPOP_SOURCE_ASSETS, 1, {}, data.path().string());
        GameManager& gm = game.gm();
        gm.LeveL = 4;
        gm.gold = 3;
        gm.goldNumber = 250;
        gm.boomNumber = 2;
        gm.dollarNumber = 1.5f;
        gm.desBallObj = collected;
        game.scene().broadcastApplicationPause(true);
        // The snapshot is on disk at once; the app flushes the store after the notification.
        EXPECT_EQ(snapshotOnDisk(data.path().string()), collected);
        ASSERT_TRUE(engine::PlayerPrefs::instance().save());
    }
    GameScene again(HEXPOP_SOURCE_ASSETS, 1, {}, data.path().string());
    GameManager& gm = again.gm();
    EXPECT_EQ(gm.LeveL, 4);
    EXPECT_EQ(gm.gold, 3);
    EXPECT_EQ(gm.goldNumber, 250);
    EXPECT_EQ(gm.boomNumber, 2);
    EXPECT_EQ(gm.dollarNumber, 1.5f);
    EXPECT_EQ(gm.desBallObj, collected);
    again.frame();
    EXPECT_EQ(engine::PlayerPrefs::instance().getInt("gameNumber"), 2);
}

// Between pauses, a change goes to the store in the frame it happens and the
// snapshot follows on the background writer.
TEST(SaveGameInfo, ChangesReachTheStoreAndTheSnapshotWithoutAPause) {
    GameScene game;
    game.frame();
    game.gm().gold = 3;
    game.gm().desBallObj.push_back({0.59f, 0.511f});
    game.frame();
    EXPECT_EQ(engine::PlayerPrefs::instance().getInt("gold"), 3);
    EXPECT_EQ(snapshotOnDisk(game.dataDir()), game.gm().desBallObj);
}

TEST(SaveGameInfo, ASnapshotThatDoesNotDecipherIsKeptAsideAndTheGameStartsWithoutOne) {
    TempDir data;
    data.write("Infos.json", "\xEF\xBB\xBFthis is no cipher text");
    std::string log;
    engine::Log::captureTo(&log);
    GameScene game(HEXPOP_SOURCE_ASSETS, 1, {}, data.path().string());
    engine::Log::captureTo(nullptr);
    EXPECT_TRUE(game.gm().desBallObj.empty());
    EXPECT_NE(log.find("board snapshot " + data.path().string() + "/Infos.json"), std::string::npos) << log;
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(data.path()))
        if (entry.path().filename().string().rfind("Infos.json.bad-", 0) == 0) ++kept;
    EXPECT_EQ(kept, 1);
    EXPECT_TRUE(snapshotOnDisk(data.path().string()).empty()) << "replaced by an empty one";
}

}  // namespace
}  // namespace hexpop::testing

namespace hexpop::testing {
namespace {

// The snapshot is written straight to text; it must read back as the
// document it stands for, point for point.
TEST(SaveGameInfo, TheSnapshotTextIsTheDocumentOfItsPoints) {
    Infos infos;
    infos.objList = {{0.295f, 0.511f}, {-0.295f, 51.1f}, {0.1f, 3.0e-5f}, {5.9f, 0.f}};
    const nlohmann::json written = nlohmann::json::parse(infosText(infos));
    EXPECT_EQ(written.get<Infos>().objList.size(), infos.objList.size());
    for (size_t i = 0; i < infos.objList.size(); ++i) {
        EXPECT_EQ(written["objList"][i]["x"].get<float>(), infos.objList[i].x);
        EXPECT_EQ(written["objList"][i]["y"].get<float>(), infos.objList[i].y);
    }
    EXPECT_EQ(nlohmann::json::parse(infosText(Infos{})), nlohmann::json({{"objList", nlohmann::json::array()}}));
    Infos broken;
    broken.objList = {{std::nanf(""), 1.f}, {1.f, 2.f}};
    EXPECT_EQ(nlohmann::json::parse(infosText(broken))["objList"].size(), 1u) << "a point that is no number is left out";
}

}  // namespace
}  // namespace hexpop::testing
