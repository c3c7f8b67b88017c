/*
 * Turns a fresh app into a playable game in one ordered pass. Run overrides and folders come
 * first, then the stored preferences, the SDK and the replay's clock, and after them the component
 * types and the scene. A step that fails fills error and returns false, which ends setup at once,
 * so later steps can rely on the earlier ones. The dump sections, the sound key and the optional
 * developer keys and bot are added last, to a scene that has loaded.
 */
#include "app/GameSetup.h"

#include "platform/app/EngineComponents.h"
#include "app/Bot.h"
#include "app/GameComponents.h"
#include "app/GameStateDump.h"
#include "app/ReplaySetup.h"
#include "game/GameClock.h"
#include "game/MyPool.h"
#include "locale/Currency.h"
#include "locale/Localization.h"
#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/storage/Paths.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/Resources.h"
#include "platform/storage/Template.h"
#include "sdk/facade/SdkSetup.h"
#include "shooter/DevKeys.h"
#include "ui/SoundKey.h"

namespace hexpop {

namespace {
// --lang, --country and --clock-shift: for this run only, nothing is stored.
bool applyRunOverrides(const engine::AppOptions& o, std::string& error) {
    if (!o.lang.empty()) {
        const int language = languageIdFromCode(o.lang);
        // 0 stands for a code that is not known, so no real language may use it as its id.
        if (!language) {
            error = "--lang takes en, pt, vi, th, id or ms, not '" + o.lang + "'";
            return false;
        }
        Localization::setLanguageOverride(language);
    }
    if (!o.country.empty()) {
        if (!Currency::isPresentedCountry(o.country)) {
            error = "--country takes TH, ID, VN, BR, MY or US, not '" + o.country + "'";
            return false;
        }
        Currency::setCountryOverride(o.country);
    }
    if (!o.clockShift.empty()) {
        double seconds = 0;
        if (!GameClock::parseDuration(o.clockShift, seconds)) {
            error = "--clock-shift takes a duration such as 6h, -90m, 1d or 3600, not '" + o.clockShift + "'";
            return false;
        }
        // The options are applied one by one: a bad value here leaves the language and country
        // overrides above already set.
        GameClock::setShift(seconds);
    }
    return true;
}
}  // namespace

bool setupGame(engine::App& app, std::string& error) {
    const auto& o = app.options();
    if (!applyRunOverrides(o, error)) return false;
    // Both folders must be set before PlayerPrefs opens and the scene path is built, since each
    // takes its folder from Paths at that moment.
    if (!o.assetsDir.empty()) engine::Paths::setAssetsDir(o.assetsDir);
    if (!o.dataDir.empty()) engine::Paths::setDataDir(o.dataDir);
    engine::PlayerPrefs::open(engine::Paths::dataDir());
    if (!configureSdk(o, engine::Paths::dataDir(), error)) return false;
    if (!prepareReplayRun(app, error)) return false;

    // The scene's components are made from these registrations, so both calls must come before
    // loadScene.
    engine::registerEngineComponents();
    registerGameComponents();
    MyPool::GetInstance().reset();

    const std::string scenePath = engine::Paths::assetsDir() + "/scene/Main.json";
    engine::SceneLoadResult scene = engine::loadScene(app.scene(), scenePath);
    if (!scene.loaded) {
        error = "cannot load the scene " + scenePath;
        return false;
    }
    // Needs the loaded scene, because it compares GameManager's level with the one a replay names.
    if (!finishReplaySetup(app, error)) return false;
    addGameStateDump(app.dump());
    installSoundKey(app.scene());
    if (o.dev) installDevKeys(app.scene());
    if (o.bot) installBot(app);
    return true;
}

}  // namespace hexpop
