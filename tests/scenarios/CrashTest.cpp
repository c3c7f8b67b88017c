// The game is killed with SIGKILL at random moments while the bot plays and
// the game saves. After every kill the store and the board snapshot still
// read, no temporary file survives the next start, and everything the game
// put into the store more than a second before the kill is on disk.
//
// 20 runs at once in about two seconds; HEXPOP_CRASH_RUNS=200 runs more.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/GameSceneHarness.h"
#include "platform/storage/Paths.h"
#include "sdk/util/QUtil.h"

namespace hexpop::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Clock = std::chrono::steady_clock;

// A second launch: no consent window, level 1 starts after the 2 s bar.
const char* kSecondLaunchPrefs = R"({"string": {"firstGame": "firstGame", "OneGame": "1"}})";
constexpr double kFirstKill = 0.05, kLastKill = 2.2;  // seconds after the start
constexpr double kGuaranteed = 1.0;                 // what was set this long before a kill is on disk

pid_t spawnGame(const std::string& command) {
    const pid_t pid = fork();
    if (pid == 0) {
        execl("/bin/sh", "sh", "-c", ("exec " + command + " > /dev/null 2>&1").c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// Every "preference KEY = VALUE" line of a debug log, in order.
std::vector<std::pair<std::string, json>> changesIn(const std::string& log) {
    std::vector<std::pair<std::string, json>> changes;
    std::istringstream lines(log);
    const std::string tag = "[debug] preference ";
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(tag, 0) != 0) continue;
        const auto eq = line.find(" = ", tag.size());
        if (eq == std::string::npos) continue;
        changes.emplace_back(line.substr(tag.size(), eq - tag.size()), json::parse(line.substr(eq + 3), nullptr, false));
    }
    return changes;
}

json storedValue(const json& prefs, const std::string& key) {
    for (const char* section : {"int", "float", "string"})
        if (prefs.contains(section) && prefs[section].contains(key)) return prefs[section][key];
    return json();
}

struct KilledRun {
    TempDir dir;
    fs::path data = dir.path() / "data";
    fs::path log = dir.path() / "log.txt";
    double killAt = 0;
    pid_t pid = -1;
    std::string logBefore;  // the log as it was kGuaranteed before the kill
};

TEST(Crash, AKillAtAnyMomentLosesAtMostTheLastSecond) {
    const char* wanted = std::getenv("HEXPOP_CRASH_RUNS");
    const int count = wanted ? std::max(1, std::atoi(wanted)) : 20;
    std::mt19937 random(std::random_device{}());
    std::uniform_real_distribution<double> moment(kFirstKill, kLastKill);

    std::vector<std::unique_ptr<KilledRun>> runs;
    for (int i = 0; i < count; ++i) {
        auto run = std::make_unique<KilledRun>();
        fs::create_directories(run->data);
        std::ofstream(run->data / "prefs.json") << kSecondLaunchPrefs;
        run->killAt = moment(random);
        runs.push_back(std::move(run));
    }
    const auto t0 = Clock::now();
    for (auto& run : runs)
        run->pid = spawnGame(std::string(HEXPOP_BINARY) + " --headless --bot --log-level debug --data-dir " +
                         run->data.string() + " --log-file " + run->log.string());

    // Look at each log a second before its kill, then kill.
    struct Moment {
        double at;
        KilledRun* run;
        bool kill;
    };
    std::vector<Moment> timeline;
    for (auto& run : runs) {
        if (run->killAt > kGuaranteed) timeline.push_back({run->killAt - kGuaranteed, run.get(), false});
        timeline.push_back({run->killAt, run.get(), true});
    }
    std::sort(timeline.begin(), timeline.end(), [](const Moment& a, const Moment& b) { return a.at < b.at; });
    for (const Moment& m : timeline) {
        std::this_thread::sleep_until(t0 + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(m.at)));
        if (m.kill) kill(m.run->pid, SIGKILL);
        else m.run->logBefore = readFile(m.run->log);
    }
    for (auto& run : runs) {
        int status = 0;
        waitpid(run->pid, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << "run " << run->data << " ended before its kill";
    }

    for (auto& run : runs) {
        SCOPED_TRACE("killed " + std::to_string(run->killAt) + " s after the start, data in " + run->data.string());
        // The second-launch file given at the start, or one the game wrote.
        const json prefs = json::parse(readFile(run->data / "prefs.json"), nullptr, false);
        ASSERT_TRUE(prefs.is_object()) << "prefs.json does not parse";

        // What was set before the look is on disk, or something set after it.
        const auto before = changesIn(run->logBefore);
        const auto all = changesIn(readFile(run->log));
        std::map<std::string, size_t> lastBefore;
        for (size_t i = 0; i < before.size(); ++i) lastBefore[before[i].first] = i;
        for (const auto& [key, at] : lastBefore) {
            const json onDisk = storedValue(prefs, key);
            bool found = false;
            for (size_t i = at; i < all.size() && !found; ++i) found = all[i].first == key && all[i].second == onDisk;
            EXPECT_TRUE(found) << key << " is " << onDisk.dump() << " on disk, but was " << before[at].second.dump()
                               << " more than a second before the kill";
        }

        engine::Paths::setDataDir(run->data.string());
        const QGF::PersistentRead snapshot = QGF::QUtil::Instance().ReadPersistentJson("Infos.json");
        engine::Paths::setDataDir("");
        // Written at the first frame; a kill before it may leave none.
        if (snapshot.status != QGF::PersistentRead::Status::Missing)
            EXPECT_TRUE(snapshot.ok() && snapshot.value.contains("objList")) << snapshot.error;
    }

    // The next start clears what an interrupted write left behind.
    std::vector<pid_t> next;
    for (auto& run : runs)
        next.push_back(spawnGame(std::string(HEXPOP_BINARY) + " --headless --frames 1 --data-dir " + run->data.string()));
    for (size_t i = 0; i < runs.size(); ++i) {
        int status = 0;
        waitpid(next[i], &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << runs[i]->data;
        for (const auto& entry : fs::directory_iterator(runs[i]->data))
            EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
    }
}

}  // namespace
}  // namespace hexpop::testing
