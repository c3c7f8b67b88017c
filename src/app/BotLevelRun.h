#pragma once
// One level played from launch to its end by the bot, headless and
// in-process: a fresh data folder whose preferences make it a later launch
// on that level (the loading bar fills in 2 s, then the level starts), the
// real main loop at 1/60 s a frame, and the bot at the pointer.
#include <cstdint>
#include <string>

namespace hexpop {

struct BotLevelResult {
    int level = 0;
    bool started = false;   // the board was laid out
    bool shootable = false; // the game let the player shoot at least once
    bool won = false;       // the board's colours are gone and the win run has played
    int shots = 0;
    int moveBudget = 0;     // the level's moves
    int movesLeft = 0;      // when the last colour went (won) or at the end
    double gameSeconds = 0; // simulated time, from launch to the end of the win run or the last move
    double wallSeconds = 0;
    std::string error;      // set when the game could not be set up
};

struct BotLevelOptions {
    uint64_t seed = 1;
    std::string assetsDir;  // empty: the shipped assets
    // A level that is not over after this much game time counts as lost.
    double gameSecondsCap = 900;
};

// Follows a level from frame to frame into `result` and tells when it is over.
class BotLevelWatch {
public:
    explicit BotLevelWatch(BotLevelResult& result) : result_(result) {}
    // Call after each frame with the scene's time; false once the level is
    // decided and its ending has played (or it never lets the player shoot).
    bool running(double now);

private:
    BotLevelResult& result_;
    double startedAt_ = 0;
    double wonAt_ = 0;
    bool winRunSeen_ = false;
};

BotLevelResult playLevelWithBot(int level, const BotLevelOptions& options = {});

// "level 7: won in 12 of 20 moves (8 left)" and the like.
std::string describe(const BotLevelResult& result);

}  // namespace hexpop
