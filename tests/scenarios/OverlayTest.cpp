// The performance overlay, drawn offscreen: off at start, F3 puts its panel
// over the top left corner of the picture, and F3 again takes it away.
#include <gtest/gtest.h>
#include <SDL.h>
#include <SDL_image.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/GameSceneHarness.h"

namespace hexpop::testing {
namespace overlay_test {

namespace fs = std::filesystem;

// The mean brightness (0 … 255) of the corner where the overlay sits.
double cornerBrightness(const fs::path& png) {
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    if (!loaded) return -1;
    // Whatever pixel format the PNG loads as, RGBA32 puts the bytes in the order R, G, B, A on any
    // machine, which the indexing below counts on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // The conversion made its own copy, so the loaded surface is released before the null check
    // and neither path leaks it.
    SDL_FreeSurface(loaded);
    if (!rgba) return -1;
    double sum = 0;
    int count = 0;
    // 80 rows of 240 pixels, 19200 in all, starting 10 pixels in from both edges.
    for (int y = 10; y < 90; ++y)
        for (int x = 10; x < 250; ++x) {
            // Rows are pitch bytes apart, which may be more than width * 4 because of padding.
            const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
            // Alpha is left out: a pixel of 30, 60, 90 counts as 60 whatever its fourth byte.
            sum += (p[0] + p[1] + p[2]) / 3.0;
            ++count;
        }
    SDL_FreeSurface(rgba);
    return sum / count;
}

// The name keeps each run's data folder, script, log and picture apart within one dir. Seed and
// frame count are fixed, so the keys are the only intended difference between the pictures.
double runWithKeys(const TempDir& dir, const std::string& name, const std::string& keys) {
    const fs::path data = dir.path() / name;
    fs::create_directories(data);
    std::ofstream(data / "prefs.json") << R"({"string":{"firstGame":"firstGame"},"int":{},"float":{}})";
    const fs::path script = dir.write(name + ".txt", keys);
    const fs::path png = dir.path() / (name + ".png");
    const std::string command = std::string(HEXPOP_BINARY) + " --offscreen --seed 3 --frames 60 --data-dir " + data.string() +
                                " --script " + script.string() + " --screenshot " + png.string() + " --log-file " +
                                (dir.path() / (name + ".log")).string() + " > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function returning double.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << readFile(dir.path() / (name + ".log"));
    return cornerBrightness(png);
}

TEST(PerformanceOverlay, F3ShowsItOverTheTopLeftCornerAndF3AgainHidesIt) {
    TempDir dir;
    const double without = runWithKeys(dir, "none", "");
    const double shown = runWithKeys(dir, "shown", "20 key f3\n");
    const double hidden = runWithKeys(dir, "hidden", "20 key f3\n40 key f3\n");
    ASSERT_GT(without, 0);
    // With a plain corner of 100, the panel has to bring the mean below 70.
    EXPECT_LT(shown, without * 0.7) << "a dark panel covers the corner";
    EXPECT_DOUBLE_EQ(hidden, without) << "nothing is left of it";
}

}  // namespace overlay_test
}  // namespace hexpop::testing
