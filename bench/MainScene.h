/*
 * Building a MainScene sets process-wide state (log level, asset and data folders, preferences,
 * registered component types, the ball pool) before it loads the scene, so keep one alive at a
 * time: a second would redirect the first. After that frame() moves the game on by a sixtieth of a
 * second, while gm() and map() reach it through the GameManager singleton, not through the scene
 * member.
 */
#pragma once
// The game's own scene for benchmarks: a fresh data folder, the shipped
// assets, quiet logging, and the scene after its first frame (the loading
// screen open).
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "app/GameComponents.h"
#include "game/GameManager.h"
#include "game/MyPool.h"
#include "game/ReadMapInfo.h"
#include "platform/app/EngineComponents.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/storage/Paths.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/Template.h"

namespace hexpop::bench {

struct MainScene {
    std::filesystem::path data;
    engine::Scene scene;

    MainScene() {
        namespace fs = std::filesystem;
        engine::Log::setLevel(engine::Log::Level::Error);
        std::string pattern = (fs::temp_directory_path() / "hexpop-bench-XXXXXX").string();
        // mkdtemp writes over the six X's in place, so pattern is the folder's real name only
        // after this call.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temp folder");
        data = pattern;
        engine::Paths::setAssetsDir(HEXPOP_SOURCE_ASSETS);
        engine::Paths::setDataDir(data.string());
        engine::PlayerPrefs::open(data.string());
        engine::registerEngineComponents();
        registerGameComponents();
        MyPool::GetInstance().reset();
        if (!engine::loadScene(scene, std::string(HEXPOP_SOURCE_ASSETS) + "/scene/Main.json").loaded)
            throw std::runtime_error("no main scene");
        frame();
    }
    ~MainScene() {
        // With an error code remove_all reports failure without throwing, which would end the
        // program inside a destructor.
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }
    void frame() {
        scene.tick(1.0 / 60);
        scene.input().endFrame();
    }
    GameManager& gm() { return *GameManager::Instance; }
    ReadMapInfo& map() { return *GameManager::Instance->loadMap; }
};

}  // namespace hexpop::bench
