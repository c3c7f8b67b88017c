#pragma once
// The game's scene in-process for the home screens: the wall clock set to a
// local date and time before start-up, a later launch (no consent window),
// the remote values given, and helpers to reach the screens and press their
// buttons as the template binds them.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/GameSceneHarness.h"
#include "ui/SUIBase.h"

namespace engine {
class Object;
class PlayerPrefs;
}  // namespace engine

namespace hexpop::testing {

struct LocalTime {
    int year = 2024, month = 1, day = 31, hour = 10, minute = 0, second = 0;
};

// The store of the running game.
engine::PlayerPrefs& homePrefs();

class HomeScene {
public:
    // `prefs` are the int preferences of the store beside the later launch's
    // strings (and `strings`); the clock stands at `at` when the game starts.
    explicit HomeScene(LocalTime at = {}, const std::map<std::string, int>& prefs = {},
                       const std::map<std::string, int>& remote = {}, const std::map<std::string, std::string>& strings = {},
                       const std::string& prefsJson = {});
    ~HomeScene();

    GameScene& game() { return *game_; }
    // Runs through the 2 s loading bar to the home screen.
    SUIBase& home();
    // Opens a screen (as its entry on the home screen would) and returns it.
    SUIBase& open(EUITYPE type);
    SUIBase* find(EUITYPE type) const;
    bool shown(EUITYPE type) const;
    // Presses the button at `path` below the screen; false when there is none.
    bool press(SUIBase& screen, const std::string& path);
    engine::Object* at(SUIBase& screen, const std::string& path);
    // Event names (with their first value when there is one: "c_index 2").
    std::vector<std::string> events() const;
    // The store as a prefs.json, for a second start of the game.
    static std::string storeJson();

private:
    std::unique_ptr<GameScene> game_;
};

}  // namespace hexpop::testing
