// A game played in a real window (on a virtual display) is recorded with
// its uneven frames, and the recording played headless ends in the same
// state dump as the window's. The window's own keys play their part on the
// way and change nothing of the game: F11 to full screen and back, F3 the
// performance overlay, F12 a replay saved in the data folder.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/GameSceneHarness.h"
#include "platform/backend/InnerRun.h"

namespace hexpop::testing {
namespace window_replay {

namespace fs = std::filesystem;
using namespace nlohmann::literals;

bool haveVirtualDisplay() { return std::system("command -v xvfb-run > /dev/null 2>&1") == 0; }

TEST(WindowReplay, AWindowedGameReplaysHeadlessToTheSameDump) {
    if (!haveVirtualDisplay()) GTEST_SKIP() << "no xvfb-run on this machine";
    TempDir dir;
    const char* laterLaunch = R"({"string":{"firstGame":"firstGame"},"int":{},"float":{}})";
    for (const char* folder : {"window", "headless"}) {
        fs::create_directories(dir.path() / folder);
        std::ofstream(dir.path() / folder / "prefs.json") << laterLaunch;
    }
    // Home, start, a shot aimed by the keys and one by the pointer.
    const fs::path script = dir.write("script.txt",
                                      "130 click 360 615\n200 key f11\n210 key f3\n"
                                      "250 keydown left\n262 keyup left\n270 key space\n300 key f11\n"
                                      "340 down 420 700\n345 move 450 680\n350 up 450 680\n400 key f12\n");
    const fs::path replay = dir.path() / "replay.txt";
    const std::string window = "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 " + innerrun::xvfbRun("900x1000x24") +
                               std::string(HEXPOP_BINARY) + " --frames 420 --seed 11 --data-dir " + (dir.path() / "window").string() +
                               " --script " + script.string() + " --record " + replay.string() + " --dump-state " +
                               (dir.path() / "window.json").string() + " --log-file " + (dir.path() / "window.txt").string() +
                               " > /dev/null 2>&1";
    int status = std::system(window.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << readFile(dir.path() / "window.txt");
    EXPECT_NE(readFile(replay).find(" step "), std::string::npos) << "a window's frames are uneven";
    const std::string log = readFile(dir.path() / "window.txt");
    for (const char* said : {"window: full screen on", "performance overlay on", "window: full screen off", "replay saved to"})
        EXPECT_NE(log.find(said), std::string::npos) << said << "\n" << log;
    int saved = 0;
    for (const auto& entry : fs::directory_iterator(dir.path() / "window"))
        if (entry.path().filename().string().rfind("replay-", 0) == 0) ++saved;
    EXPECT_EQ(saved, 1) << "F12 saved a replay in the data folder";

    const std::string headless = std::string(HEXPOP_BINARY) + " --headless --data-dir " + (dir.path() / "headless").string() +
                                 " --script " + replay.string() + " --dump-state " + (dir.path() / "headless.json").string() +
                                 " --log-file " + (dir.path() / "headless.txt").string() + " > /dev/null 2>&1";
    status = std::system(headless.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << readFile(dir.path() / "headless.txt");

    const auto inWindow = nlohmann::json::parse(readFile(dir.path() / "window.json"), nullptr, false);
    const auto replayed = nlohmann::json::parse(readFile(dir.path() / "headless.json"), nullptr, false);
    EXPECT_EQ(inWindow.value("/sounds/played/launch"_json_pointer, 0), 2) << "both shots were fired";
    EXPECT_EQ(replayed, inWindow) << readFile(replay);
}

}  // namespace window_replay
}  // namespace hexpop::testing
