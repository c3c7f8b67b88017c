#pragma once
// A player made of code. It taps where a props guide points, and each time
// the game lets the player shoot and the
// launcher has settled, it sweeps pointer points across the aim band, asks
// the shooter where each would land, values each landing cell on a copy of
// the board (what bursts and what then drops), and plays the best shot
// through the scene's pointer exactly as a player would: press inside the
// band, hold, release there.
//
// The bot acts between frames: call beforeFrame() once a frame before the
// scene ticks (installBot does this for the app's main loop).
#include <memory>
#include <vector>

#include "app/BotScreens.h"
#include "platform/core/Math.h"

namespace engine {
class App;
class Scene;
}  // namespace engine

namespace hexpop {

class Bot {
public:
    struct Settings {
        // How long each aim is held before release: none headless, long
        // enough in a window for a person to see the aim line.
        double aimSeconds = 0;
        // Quit the game once this level is in play (0: play on).
        int untilLevel = 0;
        // Taps through the screens around the levels (off: only shoots).
        bool tapScreens = true;
    };

    Bot() = default;
    explicit Bot(Settings settings) : settings_(settings) {}

    void beforeFrame(engine::Scene& scene);

    // Shots the game took (the ball left the launcher).
    int shotsFired() const { return shotsFired_; }
    // Buttons pressed on the screens around the levels.
    int screenTaps() const { return screens_.taps(); }

private:
    enum class Phase { WaitForTurn, Aim, Release, WaitForFlight, GuideRelease };

    // At home the bot starts the level with the start button, as a player
    // would: press on one frame, release on the next. False when not at home.
    bool startFromHome(engine::Scene& scene);
    bool readyToShoot(engine::Scene& scene);
    // A props guide waits for a tap: press where it points (released next frame).
    bool followGuide(engine::Scene& scene);
    bool pickShot(engine::Scene& scene);
    void aim(engine::Scene& scene);
    void release(engine::Scene& scene);
    void waitForFlight(engine::Scene& scene);

    Settings settings_;
    BotScreens screens_;
    Phase phase_ = Phase::WaitForTurn;
    int settledFrames_ = 0;
    engine::Vec2 pointer_{};
    double releaseAt_ = 0;
    int shotsFired_ = 0;
    bool startPressed_ = false;
    engine::Vec2 guidePoint_{};  // where the guide pointed last frame
    int guideFrames_ = 0;        // frames it has pointed there
    // Pointer points that did not aim this turn (over a control, say); the
    // next choice skips them.
    std::vector<engine::Vec2> refused_;
};

// Lets a bot play in the app's main loop (hexpop --bot); windowed runs hold
// each aim a moment so it can be watched.
std::shared_ptr<Bot> installBot(engine::App& app);

}  // namespace hexpop
