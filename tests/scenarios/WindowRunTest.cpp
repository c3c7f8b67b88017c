// The game in a real window on a virtual display (Xvfb, when the machine has
// it): the window's OpenGL renderer is made on a thread of its own while the
// game loads and rasterises its first frame. The window must then show that
// frame, run the game into its first level and quit cleanly, in both ways a
// window draws (at its own size, and through the 720 x 1280 picture that a
// screenshot needs).
#include <gtest/gtest.h>
#include <SDL.h>
#include <SDL_image.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "game/GameSceneHarness.h"
#include "platform/backend/InnerRun.h"

namespace hexpop::testing {
namespace {

namespace fs = std::filesystem;
using namespace nlohmann::literals;

bool haveVirtualDisplay() { return std::system("command -v xvfb-run > /dev/null 2>&1") == 0; }

// Distinct colours among a grid of sampled pixels: a frame that shows the game has many.
int sampledColours(const fs::path& png) {
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    if (!loaded) return 0;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return 0;
    std::set<Uint32> colours;
    for (int y = 0; y < rgba->h; y += 16)
        for (int x = 0; x < rgba->w; x += 16)
            colours.insert(*reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4));
    SDL_FreeSurface(rgba);
    return static_cast<int>(colours.size());
}

struct WindowCase {
    const char* name;
    bool screenshot;
    friend void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }
};

class WindowRun : public ::testing::TestWithParam<WindowCase> {};

TEST_P(WindowRun, ShowsTheFirstFrameStartsTheLevelFromHomeAndQuits) {
    if (!haveVirtualDisplay()) GTEST_SKIP() << "no xvfb-run on this machine";
    TempDir dir;
    const fs::path data = dir.path() / "data", png = dir.path() / "frame.png", log = dir.path() / "log.txt";
    fs::create_directories(data);
    // A later launch: after the 2 s loading bar (120 frames at most 60 a
    // second) the home screen is up, and its start button starts the level.
    dir.write("data/prefs.json", R"({"string":{"firstGame":"firstGame"},"int":{},"float":{}})");
    const fs::path script = dir.write("script.txt", "130 click 360 615\n");
    std::string command = "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 " + innerrun::xvfbRun("900x1000x24") +
                          std::string(HEXPOP_BINARY) + " --frames 240 --data-dir " + data.string() +
                          " --dump-state " + (dir.path() / "dump.json").string() + " --log-file " + log.string() +
                          " --script " + script.string();
    if (GetParam().screenshot) command += " --screenshot " + png.string();
    command += " > /dev/null 2>&1";

    const int status = std::system(command.c_str());
    const std::string text = readFile(log);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << text;
    EXPECT_NE(text.find("window backend: sdl-"), std::string::npos) << text;
    EXPECT_NE(text.find("first frame drawn"), std::string::npos) << text;
    const auto dump = nlohmann::json::parse(readFile(dir.path() / "dump.json"), nullptr, false);
    EXPECT_EQ(dump.value("/grid/levelId"_json_pointer, 0), 1) << "the level did not start";
    if (GetParam().screenshot) {
        EXPECT_GT(sampledColours(png), 50) << "the frame shows little or nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(Window, WindowRun,
                         ::testing::Values(WindowCase{"drawn at the window's size", false},
                                           WindowCase{"drawn through the screenshot picture", true}),
                         [](const auto& info) { return info.param.screenshot ? "Screenshot" : "OwnSize"; });

}  // namespace
}  // namespace hexpop::testing
