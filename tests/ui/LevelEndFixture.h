#pragma once
// The real scene in-process on levels of our own: level 1, 2 and 3 are one
// row of red balls (a single shot wins them), level 4 has eight rows of five
// colours and one move (it is lost; level 3 would wait for its prop's guide). The bot shoots; the test taps the
// screens through the pointer, as a player would.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Bot.h"
#include "game/GameManager.h"
#include "game/GameSceneHarness.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "scenarios/ShotRun.h"
#include "sdk/facade/QSDKManager.h"
#include "ui/SUIManager.h"
#include "ui/home/MainUI.h"

namespace hexpop::testing {

// Preference values before the launch: a later launch (no consent window) on `level`.
struct LaunchPrefs {
    LaunchPrefs(int level, std::map<std::string, int> ints = {}, std::map<std::string, float> floats = {})
        : level(level), ints(std::move(ints)), floats(std::move(floats)) {}
    int level;
    std::map<std::string, int> ints;
    std::map<std::string, float> floats;

    std::string json() const {
        nlohmann::json doc = {{"string", {{"firstGame", "firstGame"}, {"OneGame", "1"}}}};
        doc["int"]["hightScore"] = level;
        for (const auto& [k, v] : ints) doc["int"][k] = v;
        for (const auto& [k, v] : floats) doc["float"][k] = v;
        return doc.dump();
    }
};

class LevelEndFixture : public ::testing::Test {
protected:
    static constexpr double kLoadingSeconds = 3;  // the loading bar
    static constexpr double kIntroSeconds = 2;    // the level's intro
    static constexpr double kPopInSeconds = 0.5;    // the longest panel pop-in

    TempDir dir;
    std::unique_ptr<GameScene> game;
    Bot bot{Bot::Settings{0, 0, false}};

    // The shipped assets with our levels; `prefabs` replaces screen templates
    // by name ("UIWin" -> its JSON, or "" for none).
    std::string assets(const std::map<std::string, std::string>& prefabs = {}) {
        const LevelRows easy{std::vector<LevelCell>(11, {1, 0})};
        LevelRows hard;
        const int colours[5] = {1, 2, 4, 5, 6};
        for (int r = 0; r < 8; ++r) {
            std::vector<LevelCell> row;
            for (int c = 0; c < (r % 2 == 0 ? 11 : 10); ++c) row.push_back({colours[(r + c) % 5], 0});
            hard.push_back(row);
        }
        for (int level : {1, 2, 3}) dir.write("levels/Level" + std::to_string(level) + ".json", levelDocument(level, 10, easy));
        dir.write("levels/Level4.json", levelDocument(4, 1, hard));
        const std::filesystem::path root = assetsWithLevels(dir, dir.path() / "levels");
        if (!prefabs.empty()) {
            const std::filesystem::path own = dir.path() / "prefabs";
            std::filesystem::create_directories(own);
            for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(HEXPOP_SOURCE_ASSETS) / "UIPrefabs")) {
                const std::string name = entry.path().stem().string();
                if (!prefabs.count(name)) std::filesystem::create_symlink(entry.path(), own / entry.path().filename());
            }
            for (const auto& [name, text] : prefabs)
                if (!text.empty()) dir.write("prefabs/" + name + ".json", text);
            std::filesystem::remove(root / "UIPrefabs");
            std::filesystem::create_directory_symlink(own, root / "UIPrefabs");
        }
        return root.string();
    }

    // Launches and starts the level from the home screen, as a player would.
    void launch(const LaunchPrefs& prefs, const std::string& assetsDir = {}) {
        game = std::make_unique<GameScene>(assetsDir.empty() ? assets() : assetsDir, 3, prefs.json());
        QSDKManager::clearAdCalls();
        ASSERT_TRUE(runUntil([&] { return shown(EUITYPE::MainUI) != nullptr; }, kLoadingSeconds, false)) << "no home screen";
        startFromHome();
    }
    void startFromHome() {
        tapWhenReady(EUITYPE::MainUI, MainUI::kStartButtonPath);
        ASSERT_TRUE(runUntil([&] { return gm().isShort; }, kIntroSeconds, false)) << "the level did not start";
    }

    GameManager& gm() { return game->gm(); }
    engine::Scene& scene() { return game->scene(); }

    // Frames (the bot shooting when asked) until `done` holds; false when it never did.
    bool runUntil(const std::function<bool()>& done, double maxSeconds, bool shoot = true) {
        const double end = scene().time().time + maxSeconds;
        while (scene().time().time < end) {
            if (done()) return true;
            if (shoot) bot.beforeFrame(scene());
            game->frame();
        }
        return done();
    }

    // The screen of that type while it is shown, else nullptr.
    SUIBase* shown(EUITYPE type) const {
        SUIManager* ui = SUIManager::Instance;
        SUIBase* s = ui ? ui->find(type) : nullptr;
        return s && ui->UIHadInVisibleList(s) ? s : nullptr;
    }
    template <class T>
    T* shownAs(EUITYPE type) const { return dynamic_cast<T*>(shown(type)); }

    engine::Object* child(EUITYPE type, const std::vector<int>& path) const {
        SUIBase* s = shown(type);
        engine::Object* at = s ? &s->object() : nullptr;
        for (int index : path) at = at && index < at->childCount() ? &at->child(index) : nullptr;
        return at;
    }
    bool pressable(EUITYPE type, const std::vector<int>& path) const {
        engine::Object* b = child(type, path);
        auto* button = b ? b->getComponent<engine::Button>() : nullptr;
        return button && b->activeInHierarchy() && button->isInteractable();
    }

    // A press and release on the button at `path` of the screen, a frame
    // each; `times` taps in a row at the same point.
    void tap(EUITYPE type, const std::vector<int>& path, int times = 1) {
        engine::Object* b = child(type, path);
        ASSERT_NE(b, nullptr) << toString(type);
        tapObject(b, times);
    }
    void tapObject(engine::Object* b, int times = 1) {
        ASSERT_NE(b, nullptr);
        auto* rect = b->getComponent<engine::RectTransform>();
        const engine::Vec2 at = rect->localPointToScreenPoint(rect->rect().center());
        for (int k = 0; k < times; ++k) {
            scene().input().press(at);
            game->frame();
            scene().input().release(at);
            game->frame();
        }
    }

    engine::Object* child(EUITYPE type, const char* path) const {
        SUIBase* s = shown(type);
        return s ? s->object().find(path) : nullptr;
    }
    void tapWhenReady(EUITYPE type, const char* path) {
        ASSERT_TRUE(runUntil([&] { return child(type, path) && child(type, path)->activeInHierarchy(); }, 3, false));
        game->run(kPopInSeconds);
        tapObject(child(type, path));
    }

    // Waits for the button to take presses and the screen's pop-in to end, then taps it.
    void tapWhenReady(EUITYPE type, const std::vector<int>& path, double maxSeconds = 10, int times = 1) {
        ASSERT_TRUE(runUntil([&] { return pressable(type, path); }, maxSeconds, false)) << toString(type) << " button never ready";
        game->run(kPopInSeconds);
        tap(type, path, times);
    }

    bool adCalled(const std::string& call) const {
        for (const std::string& c : QSDKManager::adCalls())
            if (c == call) return true;
        return false;
    }
    int eventCount(const std::string& name) const {
        int n = 0;
        for (const auto& e : QSDKManager::sentEvents()) n += e.name == name;
        return n;
    }

    // Plays the current level with the bot until the win screen is up.
    void winLevel() {
        ASSERT_TRUE(runUntil([&] { return shown(EUITYPE::UIWin) != nullptr; }, 60)) << "no win screen";
    }
};

}  // namespace hexpop::testing
