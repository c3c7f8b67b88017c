/*
 * Turns a ShotPlay into one launch of the game binary and gathers what it left behind. play writes
 * the level files, prefs and script into a temporary folder, builds the command line, runs it to
 * its end or kills it, then reads log, state dump and call log into a ShotResult. The row, join
 * and shot helpers build its input, and the ShotResult methods query the dump. Rows are given top
 * first but stored bottom first in both level file and dump, so the order is turned round on the
 * way in and again on the way out.
 */
#include "scenarios/ShotRun.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <fstream>
#include <thread>

#include "game/GameSceneHarness.h"

namespace hexpop::testing {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A second launch on level 2: no consent window; the home screen opens after
// the 2 s bar, and the script's first line presses its start button.
const char* kPrefs = R"({"int": {"hightScore": 2}, "string": {"firstGame": "firstGame", "OneGame": "1"}})";
// The same seed for every run, so that a scenario's outcome does not change from launch to launch.
constexpr int kSeed = 7;
constexpr int kPointerHeight = 580;  // pixels from the top: inside the aim band

// Starts `command` through the shell, which becomes the game (exec), and
// kills it with SIGKILL after `seconds`; -9 when the kill ended it.
int runAndKill(const std::string& command, double seconds) {
    const pid_t pid = fork();
    if (pid == 0) {
        execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), static_cast<char*>(nullptr));
        // Reached only when the exec fails; _exit leaves without running the exit handlers or
        // flushing the buffers copied from the test process.
        _exit(127);
    }
    // Waits the full time even if the game ends early. The ended child keeps its pid until
    // waitpid, so the signal then changes nothing and its own exit code is returned.
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
}

// An empty array when no grid was dumped. The dump itself must be an object: value() throws on the
// discarded value that a killed run leaves.
json rowsOf(const json& dump) { return dump.value(json::json_pointer("/grid/rows"), json::array()); }

}  // namespace

// Any letter not listed, the '.' included, gives an empty cell: "T.R" becomes {10, 0}, {0, 0}, {1,
// 0}.
std::vector<LevelCell> row(const std::string& letters) {
    std::vector<LevelCell> cells;
    for (char c : letters) {
        switch (c) {
            case 'R': cells.push_back({1, 0}); break;
            case 'c': cells.push_back({1, 1}); break;
            case 'd': cells.push_back({1, 3}); break;
            case 'x': cells.push_back({1, 5}); break;
            case 'Y': cells.push_back({2, 0}); break;
            case 'B': cells.push_back({5, 0}); break;
            case 'P': cells.push_back({8, 0}); break;
            case 'g': cells.push_back({8, 1}); break;
            case 'l': cells.push_back({8, 2}); break;
            case 'S': cells.push_back({9, 0}); break;
            case 'T': cells.push_back({10, 0}); break;
            default: cells.push_back({0, 0}); break;
        }
    }
    return cells;
}

std::vector<std::string> join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The blocks form one flat list, lowest row first and left to right within a row. For rows of 11
// and 10 cells the size is "11*2" and the first 10 of the 21 blocks are the lower row.
std::string levelDocument(int levelId, int moves, const LevelRows& rowsTopFirst) {
    json blocks = json::array();
    for (auto row = rowsTopFirst.rbegin(); row != rowsTopFirst.rend(); ++row)
        for (const LevelCell& cell : *row) blocks.push_back({{"ballType", cell.kind}, {"propsType", cell.pickup}});
    const int height = static_cast<int>(rowsTopFirst.size());
    return json{{"levelId", levelId}, {"levelSize", "11*" + std::to_string(height)}, {"blocks", blocks}, {"MoveNum", moves}}
        .dump();
}

// With three rows dumped, fromTop 0 reads index 2 and fromTop 2 reads index 0. A row past the
// bottom wraps to a huge index, and at() throws.
int ShotResult::kindFromTop(int column, int fromTop) const {
    const json rows = rowsOf(dump);
    const size_t row = rows.size() - 1 - static_cast<size_t>(fromTop);
    return rows.at(row).at("kinds").at(static_cast<size_t>(column)).get<int>();
}

int ShotResult::pickupFromTop(int column, int fromTop) const {
    const json rows = rowsOf(dump);
    const size_t row = rows.size() - 1 - static_cast<size_t>(fromTop);
    return rows.at(row).at("pickups").at(static_cast<size_t>(column)).get<int>();
}

// Goes from the lowest row up, so the cells do not come top first; tie balls count as filled too,
// since their kind is 10.
std::vector<std::pair<int, int>> ShotResult::filledCells() const {
    std::vector<std::pair<int, int>> cells;
    const json rows = rowsOf(dump);
    for (size_t row = 0; row < rows.size(); ++row) {
        const json& kinds = rows[row]["kinds"];
        for (size_t column = 0; column < kinds.size(); ++column)
            if (kinds[column].get<int>() != 0)
                cells.emplace_back(static_cast<int>(column), static_cast<int>(rows.size() - 1 - row));
    }
    return cells;
}

// A missing field gives null, which equals no number or bool, so a comparison in a test fails
// rather than matching a default.
json ShotResult::state(const char* field) const {
    return dump.value(json::json_pointer(std::string("/GameManager/") + field), json());
}

bool ShotResult::visible(const char* layer, const char* screen) const {
    for (const auto& s : dump.value(json::json_pointer(std::string("/screens/visible/") + layer), json::array()))
        if (s == screen) return true;
    return false;
}

ShotResult play(const ShotPlay& how) {
    TempDir dir;
    const fs::path levels = dir.path() / "levels";
    // Level 1 is one full row of reds, there only to fill the place before the level under test.
    dir.write("levels/Level1.json", levelDocument(1, 10, {std::vector<LevelCell>(11, {1, 0})}));
    dir.write("levels/Level2.json", levelDocument(2, how.moves, how.rows));
    const fs::path assets = assetsWithLevels(dir, levels);
    const fs::path data = how.dataDir.empty() ? dir.path() / "data" : fs::path(how.dataDir);
    // Existing prefs are left alone; that is what lets a second play on the same folder see what
    // the first one saved.
    if (!fs::exists(data / "prefs.json")) {
        fs::create_directories(data);
        std::ofstream(data / "prefs.json") << kPrefs;
    }
    if (!how.remoteConfig.empty()) std::ofstream(data / "remote_config.json") << how.remoteConfig;
    // The start click comes first, at frame 125, so the caller's lines need later frames to act on
    // the level.
    std::string script = kStartFromHome + std::string("\n");
    for (const std::string& line : how.script) script += line + "\n";
    const fs::path scriptFile = dir.write("script.txt", script);

    // Without a frame limit the run cannot finish by itself before the kill is due.
    const std::string frames = how.killAfterSeconds > 0 ? std::string() : " --frames " + std::to_string(how.frames);
    std::string command = std::string(HEXPOP_BINARY) + " --headless --seed " + std::to_string(kSeed) + frames +
                          " --data-dir " + data.string() + " --assets " +
                          assets.string() + " --script " + scriptFile.string() + " --dump-state " +
                          (dir.path() / "dump.json").string() + " --log-file " + (dir.path() / "log.txt").string();
    if (how.dev) command += " --dev";
    for (const std::string& arg : how.args) command += " " + arg;
    command += " > /dev/null 2>&1";

    ShotResult result;
    if (how.killAfterSeconds > 0) {
        result.exitCode = runAndKill(command, how.killAfterSeconds);
    } else {
        const int status = std::system(command.c_str());
        // system() returns a wait status, not the exit code; -1 here means the shell did not exit
        // normally.
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    result.log = readFile(dir.path() / "log.txt");
    // Text that is not JSON gives a discarded value instead of an exception, so callers check
    // is_object() first. All files are read here because the temporary folder lasts only as long
    // as this call.
    result.dump = json::parse(readFile(dir.path() / "dump.json"), nullptr, false);
    std::stringstream calls(readFile(data / "sdk-calls.jsonl"));
    for (std::string line; std::getline(calls, line);) result.sdkCalls.push_back(json::parse(line, nullptr, false));
    return result;
}

// shotAt(260, 370, 580) gives "260 down 370 580" and "262 up 370 580"; the pointer does not move
// in between.
std::vector<std::string> shotAt(int frame, int x, int y) {
    const std::string at = " " + std::to_string(x) + " " + std::to_string(y);
    return {std::to_string(frame) + " down" + at, std::to_string(frame + 2) + " up" + at};
}

// 360 is the middle of the screen, so a negative dx tilts the shot to the left and 0 sends it
// straight up.
std::vector<std::string> shotUp(int frame, int dx) { return shotAt(frame, 360 + dx, kPointerHeight); }

}  // namespace hexpop::testing
