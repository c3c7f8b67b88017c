#pragma once
// A level of our own played in-process through the real scene, for the props
// bar, the shop and the guides: the level document as level N (the levels
// before it are fillers), preferences that make it a later launch on that
// level with the stocks and coins a test asks for (the home screen's start
// button starts it), and the pointer driven in
// the automation script's pixels (720 x 1280, origin top left).
#include <map>
#include <memory>
#include <string>

#include "game/GameSceneHarness.h"
#include "platform/core/Math.h"
#include "scenarios/ShotRun.h"
#include "ui/UITypes.h"

namespace hexpop {
class MyMenu;
}

namespace hexpop::testing {

struct PropsLevel {
    int level = 10;  // past every unlock level: no guide
    LevelRows rows;
    int moves = 10;  // rows + moves must be odd, so that every row is laid out
    std::map<std::string, int> prefs;  // more int preferences ("boomNumber", "goldNumber" …)
};

class PropsGame {
public:
    explicit PropsGame(const PropsLevel& setup);

    GameScene& game() { return *game_; }
    GameManager& gm() { return game_->gm(); }
    ReadMapInfo& map() { return game_->map(); }
    MyMenu& bar();

    // Starts the level from the home screen and runs until it lets the player
    // shoot or its guide waits for a tap; false when neither happens within
    // ten seconds.
    bool startLevel();
    void wait(double seconds) { game_->run(seconds); }

    // A press and its release on the next frame, at a script point.
    void tap(int x, int y);
    void tap(engine::Vec2 screen);  // pixels, origin bottom-left
    // The props bar's button n (1 bomb … 5 hammer).
    void tapProp(int n);
    // Aims `dx` pixels right of straight up for two frames and releases.
    void shootUp(int dx = 0);
    // Where a board cell is on the screen (pixels, origin bottom-left).
    engine::Vec2 screenOfCell(int column, int fromTop);

    // The kind in the cell `column` of the row `fromTop` rows below the top row.
    int kindFromTop(int column, int fromTop);
    // A screen of that type is up.
    bool showing(EUITYPE type);

private:
    TempDir files_;
    std::unique_ptr<GameScene> game_;
};

// A shot aimed this many pixels right of straight up meets the top row's
// column 5 from below and right and lands in column 5 of the next row.
constexpr int kRightOfUp = 10;

}  // namespace hexpop::testing
