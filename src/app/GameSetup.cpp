#include "app/GameSetup.h"

#include "platform/app/EngineComponents.h"
#include "app/Bot.h"
#include "app/GameComponents.h"
#include "app/GameStateDump.h"
#include "game/MyPool.h"
#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/storage/Paths.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/Resources.h"
#include "platform/storage/Template.h"
#include "sdk/facade/QSDKManager.h"
#include "shooter/DevKeys.h"

namespace hexpop {

bool setupGame(engine::App& app, std::string& error) {
    const auto& o = app.options();
    if (!o.assetsDir.empty()) engine::Paths::setAssetsDir(o.assetsDir);
    if (!o.dataDir.empty()) engine::Paths::setDataDir(o.dataDir);
    engine::PlayerPrefs::open(engine::Paths::dataDir());
    // Without the native SDK, remote values come from this file when it exists.
    QSDKManager::loadRemoteValues(engine::Paths::dataDir() + "/remote_config.json");

    engine::registerEngineComponents();
    registerGameComponents();
    MyPool::GetInstance().reset();

    const std::string scenePath = engine::Paths::assetsDir() + "/scene/Main.json";
    engine::SceneLoadResult scene = engine::loadScene(app.scene(), scenePath);
    if (!scene.loaded) {
        error = "cannot load the scene " + scenePath;
        return false;
    }
    addGameStateDump(app.dump());
    if (o.dev) installDevKeys(app.scene());
    if (o.bot) installBot(app);
    return true;
}

}  // namespace hexpop
