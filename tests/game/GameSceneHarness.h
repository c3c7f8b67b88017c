#pragma once
// The game's own scene (assets/scene/Main.json), loaded in-process for tests:
// a fresh data folder per run, the shipped assets or a copy of them that has
// its own Level/ folder, and a fixed random seed.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace engine { class Scene; }

namespace hexpop {
class GameManager;
class ReadMapInfo;
}  // namespace hexpop

namespace hexpop::testing {

// A folder under the system's temp folder, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    // Writes a text file below the folder (parents created) and returns its path.
    std::filesystem::path write(const std::string& relative, const std::string& text) const;

private:
    std::filesystem::path path_;
};

// An assets folder below `into` that is the shipped one (linked entry by
// entry) except for Level/, which is `levelDir`.
std::filesystem::path assetsWithLevels(const TempDir& into, const std::filesystem::path& levelDir);

// An assets folder below `into` that is the shipped one linked file by file,
// without the files in `missing` ("balls/red.json"), and with `levelDir` as
// its Level/ folder (the shipped one when empty).
std::filesystem::path assetsWithout(const TempDir& into, const std::set<std::string>& missing,
                                    const std::filesystem::path& levelDir = {});

std::string readFile(const std::filesystem::path& file);

class GameScene {
public:
    static constexpr double kFrame = 1.0 / 60;

    // `prefsJson`, when given, is the data folder's prefs.json before start-up;
    // `dataDir`, when given, is the data folder (a restart of an earlier run).
    explicit GameScene(const std::string& assetsDir = HEXPOP_SOURCE_ASSETS, uint64_t seed = 1,
                       const std::string& prefsJson = {}, const std::string& dataDir = {});
    ~GameScene();

    engine::Scene& scene() { return *scene_; }
    const std::string& dataDir() const { return data_; }
    GameManager& gm();
    ReadMapInfo& map();
    // Runs frames of 1/60 s until `seconds` of game time have passed.
    void run(double seconds);
    void frame() { run(kFrame); }
    // Runs until the home screen is up (after the loading bar), presses its
    // start button and runs one frame; false when no home screen came.
    bool startFromHome(double waitSeconds = 6);

private:
    TempDir ownData_;
    std::string data_;
    std::unique_ptr<engine::Scene> scene_;
};

}  // namespace hexpop::testing
