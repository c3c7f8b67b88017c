/*
 * Starts the game's real scene inside a test process and takes it down again. The constructor
 * points the engine at an assets folder and a data folder, clears what an earlier run left in the
 * shared singletons, loads the scene and runs one frame; after that, tests reach the game through
 * GameManager::Instance and step it with run. The destructor undoes this in order, so that the
 * next GameScene starts fresh. Because paths, preferences, pool and random generator are global,
 * two of these must not be alive at once. The asset helpers build folders of links, so a test can
 * swap levels or leave out files without touching the shipped assets.
 */
#include "game/GameSceneHarness.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/GameComponents.h"
#include "game/GameManager.h"
#include "game/MyPool.h"
#include "game/ReadMapInfo.h"
#include "platform/app/EngineComponents.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/storage/BackgroundWriter.h"
#include "platform/storage/Paths.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/Resources.h"
#include "platform/storage/Template.h"
#include "platform/ui/Button.h"
#include "sdk/facade/QSDKManager.h"
#include "ui/SUIManager.h"
#include "ui/home/MainUI.h"

namespace fs = std::filesystem;

namespace hexpop::testing {

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "hexpop-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so the string holds the real folder name
    // afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temp folder");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error code overload keeps a failed removal from throwing out of a destructor. Links are
    // removed without being followed, so the shipped assets they point to stay.
    fs::remove_all(path_, ec);
}

fs::path TempDir::write(const std::string& relative, const std::string& text) const {
    fs::path file = path_ / relative;
    fs::create_directories(file.parent_path());
    // The stream is a temporary and closes at the end of this statement, so the text is in the
    // file before the path is returned.
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

fs::path assetsWithLevels(const TempDir& into, const fs::path& levelDir) {
    fs::path assets = into.path() / "assets";
    fs::create_directories(assets);
    for (const auto& entry : fs::directory_iterator(HEXPOP_SOURCE_ASSETS))
        if (entry.path().filename() != "Level") fs::create_directory_symlink(entry.path(), assets / entry.path().filename());
    // A relative link target would be resolved from the folder that holds the link, so the path is
    // made absolute first.
    fs::create_directory_symlink(fs::absolute(levelDir), assets / "Level");
    return assets;
}

fs::path assetsWithout(const TempDir& into, const std::set<std::string>& missing, const fs::path& levelDir) {
    const fs::path shipped = HEXPOP_SOURCE_ASSETS;
    const fs::path assets = into.path() / "assets";
    for (auto it = fs::recursive_directory_iterator(shipped); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path relative = fs::relative(it->path(), shipped);
        // The first path component covers the whole Level tree; leaving it out keeps the name free
        // for the link made at the end.
        if (!levelDir.empty() && *relative.begin() == "Level") continue;
        // Folders are made for real and only files are linked, since a linked folder would bring
        // the missing files back in.
        if (it->is_directory()) fs::create_directories(assets / relative);
        else if (!missing.count(relative.string())) fs::create_symlink(it->path(), assets / relative);
    }
    if (!levelDir.empty()) fs::create_directory_symlink(fs::absolute(levelDir), assets / "Level");
    return assets;
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// ownData_ is declared before data_ and so already exists when its path is read here. It is made
// even when dataDir is given, and then stays unused.
GameScene::GameScene(const std::string& assetsDir, uint64_t seed, const std::string& prefsJson,
                     const std::string& dataDir)
    : data_(dataDir.empty() ? ownData_.path().string() : dataDir) {
    engine::Paths::setAssetsDir(assetsDir);
    engine::Paths::setDataDir(data_);
    // Has to be written before PlayerPrefs::open so that the store starts with these values.
    if (!prefsJson.empty()) std::ofstream(data_ + "/prefs.json", std::ios::binary) << prefsJson;
    engine::PlayerPrefs::open(data_);
    engine::Resources::clearCache();
    // The component types have to be registered before loadScene can build the objects that use
    // them.
    engine::registerEngineComponents();
    registerGameComponents();
    MyPool::GetInstance().reset();
    QSDKManager::clearRemoteValues();
    QSDKManager::clearSentEvents();
    // Seeded before the scene exists, so draws made during loading and the first frame repeat as
    // well.
    engine::Random::global().setSeed(seed);

    scene_ = std::make_unique<engine::Scene>();
    const std::string file = assetsDir + "/scene/Main.json";
    if (!engine::loadScene(*scene_, file).loaded) throw std::runtime_error("cannot load " + file);
    // The first frame runs the scene-start steps: the game state finds the
    // board builder and opens the loading screen.
    frame();
}

GameScene::~GameScene() {
    // The scene goes first, while the paths and singletons its components may use are still in
    // place. The temp folder is a member and is removed after this body, hence the flush in
    // between.
    scene_.reset();
    engine::BackgroundWriter::shared().flush();  // nothing is written into the folder once it goes
    // The singletons outlive the scene; nothing may reach the old one through them.
    GameManager::Instance = nullptr;
    MyPool::GetInstance().reset();
    engine::Resources::clearCache();
    engine::Paths::setAssetsDir("");
    engine::Paths::setDataDir("");
}

GameManager& GameScene::gm() { return *GameManager::Instance; }
ReadMapInfo& GameScene::map() { return *GameManager::Instance->loadMap; }

bool GameScene::startFromHome(double waitSeconds) {
    const double until = scene_->time().time + waitSeconds;
    SUIBase* home = nullptr;
    // The limit is in game time, so a slow machine does not shorten the wait. The lookup comes
    // before the time check, so a home screen that opens in the last frame still counts.
    while (!(home = SUIManager::Instance ? SUIManager::Instance->find(EUITYPE::MainUI) : nullptr) &&
           scene_->time().time < until)
        frame();
    engine::Object* start = home ? home->object().find(MainUI::kStartButtonPath) : nullptr;
    auto* button = start ? start->getComponent<engine::Button>() : nullptr;
    if (!button) return false;
    button->onClick.invoke();
    frame();
    return true;
}

void GameScene::run(double seconds) {
    // Adding 1/60 repeatedly can end a hair below the exact sum, and the small margin prevents an
    // extra frame: run(0.1) gives six. The loop tests at its end, so even run(0) runs one frame.
    const double end = scene_->time().time + seconds - 1e-9;
    do {
        scene_->tick(kFrame);
        scene_->input().endFrame();  // as the main loop does: a press is news for one frame
    } while (scene_->time().time < end);
}

}  // namespace hexpop::testing
