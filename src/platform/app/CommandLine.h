#pragma once
// The command line of the hexpop binary (the automation contract):
// hexpop [--headless | --offscreen] [--frames N] [--seed N] [--data-dir DIR]
//        [--assets DIR] [--script FILE] [--dump-state FILE] [--screenshot FILE]
//        [--log-file FILE] [--log-level L] [--dev] [--bot] [--gallery] [--check-levels [DIR]]
//        [--sdk-sim [OUTCOME]] [--sdk-log]
//        [--lang CODE] [--country CODE] [--clock-shift DURATION] [--record FILE]
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct AppOptions {
    bool headless = false;
    bool offscreen = false;
    long long frames = -1;  // -1: until quit
    uint64_t seed = 0;
    bool seedGiven = false;
    std::string dataDir;
    std::string assetsDir;
    std::string scriptFile;
    std::string dumpStateFile;
    std::string screenshotFile;
    std::string recordFile;  // a replay of this run is written here
    std::string logFile;
    std::string logLevel;
    bool dev = false;      // developer keys
    bool bot = false;      // the game plays itself
    int botUntilLevel = 0; // with --bot: quit once this level is in play (0: play on)
    bool gallery = false;  // show every sprite instead of the game
    bool checkLevels = false;
    std::string checkLevelsDir;  // empty: the packaged levels
    bool sdkSim = false;         // the desktop ad simulator answers the SDK calls
    std::string sdkSimOutcome;   // empty: its default
    bool sdkLog = false;         // every SDK call to sdk-calls.jsonl in the data folder
    bool help = false;
    // For this run only, never stored: the display language, the country of
    // the money texts, and how far the game's wall clock is moved (checked by
    // the game, which knows the codes).
    std::string lang;
    std::string country;
    std::string clockShift;
    int windowWidth = 450;
    int windowHeight = 800;
};

// Parses argv; on a bad argument returns false with a message naming it.
bool parseCommandLine(const std::vector<std::string>& args, AppOptions& out, std::string& error);
std::string usageText();

}  // namespace engine
