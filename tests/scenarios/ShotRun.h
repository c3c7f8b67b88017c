#pragma once
// Plays a small level of our own through the real binary, headless: the
// level document as level 2 (a second launch: after the 2 s loading bar the
// script starts it from the home screen), a seed, a scripted pointer, and
// the state dump at exit.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace hexpop::testing {

struct LevelCell {
    int kind = 0;
    int pickup = 0;
};
// A level's rows from the top row down: 11 cells, then 10, then 11, ...
using LevelRows = std::vector<std::vector<LevelCell>>;

// A row from its letters: . empty, R red, Y yellow, B blue, T tie, S sha,
// P bubble, g bubble with gold, l bubble with lightning; reds carrying a
// pickup: c coins, d dollars, x a box.
std::vector<LevelCell> row(const std::string& letters);
// The lines of two scripts, one after the other.
std::vector<std::string> join(std::vector<std::string> a, const std::vector<std::string>& b);

// The level document; the moves are chosen so that rows + moves is odd and
// every row given is laid out, the top row a full one.
std::string levelDocument(int levelId, int moves, const LevelRows& rowsTopFirst);

struct ShotPlay {
    LevelRows rows;
    int moves = 10;
    std::vector<std::string> script;  // lines of the automation script
    long long frames = 420;
    bool dev = false;  // --dev: the developer keys
    std::vector<std::string> args = {};  // more switches ("--sdk-sim", "reward")
    // The data folder to play in (kept by the caller, for a second run);
    // empty: a fresh one. A second launch's prefs.json is put there when it has none.
    std::string dataDir;
    // More than 0: the run is not ended by `frames` but killed with SIGKILL
    // this many seconds of real time after it started (no state dump then).
    double killAfterSeconds = 0;
    std::string remoteConfig = {};  // remote_config.json of the data folder, when given
};

struct ShotResult {
    int exitCode = -1;
    nlohmann::json dump;
    std::string log;
    std::vector<nlohmann::json> sdkCalls;  // the lines of sdk-calls.jsonl (--sdk-log)

    // Kind in the cell `column` of the row `fromTop` rows below the top row.
    int kindFromTop(int column, int fromTop) const;
    int pickupFromTop(int column, int fromTop) const;
    // Every non-empty cell as (column, rows below the top).
    std::vector<std::pair<int, int>> filledCells() const;
    nlohmann::json state(const char* field) const;
    bool visible(const char* layer, const char* screen) const;
};

ShotResult play(const ShotPlay& how);

// The script line that presses the home screen's start button once the 2 s
// loading bar has closed (frame 120).
constexpr const char* kStartFromHome = "125 click 360 615";

// The launcher stands at the middle of the screen, about 246 pixels above its
// bottom edge. These are pointer points of the script (origin top left).
constexpr int kFirstShotFrame = 260;  // the level is up and shooting allowed
constexpr int kShotGap = 100;         // frames a shot takes to land and resolve
// A press held two frames at (x, y) and released there.
std::vector<std::string> shotAt(int frame, int x, int y);
// Straight up, tilted `dx` pixels at the height of the band's middle.
std::vector<std::string> shotUp(int frame, int dx = 0);

}  // namespace hexpop::testing
