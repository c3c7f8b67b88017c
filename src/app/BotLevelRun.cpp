/*
 * Plays one level in a headless app and reports how it went. Prepared preferences are written to a
 * scratch folder before the app starts, the bot is hooked into the main loop, and frames are
 * stepped one at a time. After each frame a watch reads the game's global instances and says
 * whether the level is still going. Once the loop ends, the app is destroyed first, then the
 * process-wide state is cleared, and the scratch folder goes last.
 */
#include "app/BotLevelRun.h"

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "app/Bot.h"
#include "app/BotBoard.h"
#include "app/GameSetup.h"
#include "game/GameManager.h"
#include "game/MyPool.h"
#include "game/ReadMapInfo.h"
#include "platform/app/App.h"
#include "platform/storage/Paths.h"
#include "platform/storage/Resources.h"
#include "sdk/facade/QSDKManager.h"
#include "shooter/PBallController.h"

namespace hexpop {

namespace fs = std::filesystem;

namespace {

// A level that has not let the player shoot this long after its start never will.
constexpr double kFirstShotWait = 30;
// The win run starts once the last burst's rings have had their time.
constexpr double kWinRunWait = 5;

// A data folder of its own for one run, removed afterwards.
class ScratchDataDir {
public:
    ScratchDataDir() {
        std::string pattern = (fs::temp_directory_path() / "hexpop-bot-XXXXXX").string();
        // mkdtemp overwrites the X's in place, so it needs a writable string. On failure the path
        // stays empty, which is how the caller learns of it.
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchDataDir() {
        std::error_code ec;
        // With an error_code, a folder that cannot be removed does not throw a filesystem error
        // out of the destructor.
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// A later launch on `level`: no consent window, the level starts after the bar.
void writeLaterLaunchPrefs(const fs::path& dataDir, int level) {
    // The temporary stream closes at the end of this statement, so the file is written out before
    // the app is created.
    std::ofstream(dataDir / "prefs.json")
        << R"({"int": {"hightScore": )" << level << R"(}, "string": {"firstGame": "firstGame", "OneGame": "1"}})";
}

// The process-wide state a scene leaves behind goes with it.
void forgetScene() {
    // BotLevelWatch takes a null Instance for a level still loading; a leftover pointer would be
    // read as the next run's level.
    GameManager::Instance = nullptr;
    MyPool::GetInstance().reset();
    engine::Resources::clearCache();
    QSDKManager::clearRemoteValues();
    QSDKManager::clearSentEvents();
    engine::Paths::setAssetsDir("");
    engine::Paths::setDataDir("");
}

}  // namespace

bool BotLevelWatch::running(double now) {
    const GameManager* gm = GameManager::Instance;
    // Loading has no time limit here; only the caller's cap on game seconds ends a run stuck at
    // this point.
    if (!gm || !gm->loadMap || gm->loadMap->curY == 0) return true;  // still loading
    ReadMapInfo& map = *gm->loadMap;
    if (!result_.started) {
        result_.started = true;
        result_.moveBudget = map.curLeveData.MoveNum;
        startedAt_ = now;
    }
    // isShort is only sampled, so the result latches it: once seen true, the first-shot limit no
    // longer applies. A level started at 4 s that never sets it is given up at 34 s.
    if (gm->isShort) result_.shootable = true;
    if (!result_.shootable) return now - startedAt_ < kFirstShotWait;

    const PBallController* shooter = PBallController::Instance;
    const bool winRun = shooter && shooter->isRoutineRunning("shortBall");
    // The win is tested before the move count, so a last move that clears the colours still wins.
    // movesLeft is fixed at this moment, because the branch below returns before it is written
    // again.
    if (!result_.won && !BoardSnapshot::of(map).hasColours()) {
        result_.won = true;
        result_.movesLeft = gm->moveNum;
        wonAt_ = now;
    }
    if (result_.won) {
        winRunSeen_ = winRunSeen_ || winRun;
        // The win routine may start some frames after the last colour goes. Won at 50 s with no
        // routine seen, the watch ends at 55 s, still as a win; once seen, it ends when the
        // routine stops.
        if (!winRunSeen_) return now - wonAt_ < kWinRunWait;
        return winRun;
    }
    result_.movesLeft = gm->moveNum;
    // The last move counted with colours left: the out-of-moves screen takes over.
    return gm->moveNum > 0;
}

BotLevelResult playLevelWithBot(int level, const BotLevelOptions& options) {
    BotLevelResult result;
    result.level = level;
    ScratchDataDir data;
    if (data.path().empty()) {
        result.error = "cannot make a data folder";
        return result;
    }
    writeLaterLaunchPrefs(data.path(), level);

    engine::AppOptions appOptions;
    appOptions.headless = true;
    appOptions.seed = options.seed;
    appOptions.seedGiven = true;
    appOptions.dataDir = data.path().string();
    appOptions.assetsDir = options.assetsDir;
    const auto wallStart = std::chrono::steady_clock::now();
    {
        engine::App app(appOptions);
        if (!app.init(result.error) || !setupGame(app, result.error)) {
            forgetScene();
            return result;
        }
        const std::shared_ptr<Bot> bot = installBot(app);
        BotLevelWatch watch(result);
        const engine::Time& time = app.scene().time();
        // A frame runs before the first check, as the watch expects. Stopping at the cap leaves
        // `won` as the watch last set it.
        do app.frame(engine::App::kFixedStep);
        while (watch.running(time.time) && time.time < options.gameSecondsCap);
        result.shots = bot->shotsFired();
        // `time` refers into the app's scene, so it has to be read before this block closes.
        result.gameSeconds = time.time;
    }
    forgetScene();
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return result;
}

// The checks follow the order in which a run can fail, so the first unmet stage names the outcome.
// A win with 12 shots, 20 moves and 8 left reads "level 7: won in 12 shots of 20 moves (8 left)".
std::string describe(const BotLevelResult& r) {
    const std::string head = "level " + std::to_string(r.level) + ": ";
    if (!r.error.empty()) return head + "error: " + r.error;
    if (!r.started) return head + "not started";
    if (!r.shootable) return head + "never let the player shoot (" + std::to_string(r.moveBudget) + " moves)";
    const std::string moves = std::to_string(r.shots) + " shots of " + std::to_string(r.moveBudget) + " moves";
    if (r.won) return head + "won in " + moves + " (" + std::to_string(r.movesLeft) + " left)";
    return head + "lost after " + moves;
}

}  // namespace hexpop
