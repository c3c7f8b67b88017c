#pragma once
// The game state with its reward generator and redeem ledger on one object,
// a board builder for the prop levels, and a preference store of its own:
// no scene file, no screens.
#include <gtest/gtest.h>

#include "game/Exchange.h"
#include "game/GameManager.h"
#include "game/GameSceneHarness.h"
#include "game/GoldAndDollarRandomUtil.h"
#include "game/ReadMapInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/facade/QSDKManager.h"

namespace hexpop::testing {

class EconomyFixture : public ::testing::Test {
protected:
    TempDir data;
    engine::Scene scene;
    GameManager* gm = nullptr;
    GoldAndDollarRandomUtil* rewards = nullptr;
    Exchange* ledger = nullptr;
    std::string log;

    void SetUp() override {
        engine::PlayerPrefs::open(data.path().string());
        engine::Random::global().setSeed(11);
        QSDKManager::clearSentEvents();
        engine::Log::captureTo(&log);
        engine::Object& state = scene.createObject("GameManager");
        gm = &state.addComponent<GameManager>();
        gm->setEnabled(false);  // its scene-start step would open the loading screen
        rewards = &state.addComponent<GoldAndDollarRandomUtil>();
        ledger = &state.addComponent<Exchange>();
        ledger->maxObjNumber = {100, 7, 20, 30, 40, 50, 60, 80, 100, 120, 150, 200};
        gm->my_Dollar = rewards;
        gm->exChange = ledger;
        gm->loadMap = &scene.createObject("LoadMap").addComponent<ReadMapInfo>();
    }
    void TearDown() override {
        engine::Log::captureTo(nullptr);
        GameManager::Instance = nullptr;
    }
};

}  // namespace hexpop::testing
