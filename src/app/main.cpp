// hexpop: the game, and its command-line tools (--check-levels, --gallery).
#include <iostream>

#include "app/Gallery.h"
#include "app/GameSetup.h"
#include "game/LevelCheck.h"
#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/storage/Paths.h"

// Exit code 2 means an unusable command line or log file, and 1 means that app.init or setupGame
// failed. Otherwise the code is 0 for help, or the result of the level check or of app.run.
int main(int argc, char** argv) {
    using namespace engine;
    AppOptions options;
    std::string error;
    if (!parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        std::cerr << "hexpop: " << error << "\n" << usageText();
        return 2;
    }
    if (options.help) {
        std::cout << usageText();
        return 0;
    }
    // Logging is set up before the App is made, so messages from app.init already follow these
    // settings.
    if (!options.logLevel.empty()) {
        Log::Level level;
        if (!Log::parseLevel(options.logLevel, level)) {
            std::cerr << "hexpop: unknown log level '" << options.logLevel << "'\n";
            return 2;
        }
        Log::setLevel(level);
    }
    if (!options.logFile.empty() && !Log::setFile(options.logFile)) {
        std::cerr << "hexpop: cannot write log file " << options.logFile << "\n";
        return 2;
    }
    // The level check needs no App, so it returns before one is made.
    if (options.checkLevels) {
        if (!options.assetsDir.empty()) Paths::setAssetsDir(options.assetsDir);
        // The default folder is built from assetsDir, so the override above must come first.
        std::string dir = options.checkLevelsDir.empty() ? Paths::assetsDir() + "/Level" : options.checkLevelsDir;
        return runLevelCheck(dir, std::cout);
    }

    App app(options);
    if (!app.init(error)) {
        Log::error(error);
        return 1;
    }
    // The gallery bypasses setupGame, which would otherwise set the assets folder, so it is set
    // here.
    if (options.gallery) {
        if (!options.assetsDir.empty()) Paths::setAssetsDir(options.assetsDir);
        hexpop::buildGallery(app.scene());
        return app.run();
    }
    if (!hexpop::setupGame(app, error)) {
        Log::error(error);
        return 1;
    }
    return app.run();
}
