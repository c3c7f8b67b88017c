#pragma once
// What the main loop needs from the machine: a window (or none), input and
// app events, drawing a frame, reading pixels. sdl/ drives a real window or
// SDL's offscreen driver; headless/ draws nothing and runs at a fixed step.
#include <string>
#include <vector>

#include "platform/core/Input.h"

namespace engine {

class Scene;

struct BackendOptions {
    std::string title = "Hexpop";
    int windowWidth = 450;  // portrait; the logical screen is 720 x 1280
    int windowHeight = 800;
    bool offscreen = false;  // SDL's offscreen video driver, no display needed
    bool audio = true;       // open an audio device
    // Draw every frame into a 720 x 1280 picture (for --screenshot and pixel
    // tests). Without it a window draws straight at its own size.
    bool keepFrame = true;
};

// Something the platform tells the app between frames.
struct AppEvent {
    enum class Kind { Quit, Pause, Resume, FocusGained, FocusLost };
    Kind kind;
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual bool open(const BackendOptions& options) = 0;
    virtual void close() {}
    // Moves pending pointer and key events into `input` (logical pixels,
    // origin bottom-left) and app events into `events`.
    virtual void poll(Input& input, std::vector<AppEvent>& events) = 0;
    // Draws the frame; true when the picture changed (a window was shown a
    // new frame), false when it is the same as the last one.
    virtual bool draw(Scene& scene) = 0;
    // Blocks until an event arrives or `seconds` pass (a window's main loop
    // idling); returns at once where there is nothing to wait for.
    virtual void waitForEvent(double seconds) {}

    // --- frames drawn ahead ---
    // Whether a paced window can hand its display a frame to show one
    // display period after the frame before. While a steady animation plays
    // without input, the main loop then draws two frames in one wake, the
    // second while what the first touched is still in the caches, and waits
    // two periods. Where a sleep leaves the caches cold (a virtual machine),
    // that saves every other wake and most of the second frame's cost.
    virtual bool drawsAhead() const { return false; }
    // How the next draw() shows its frame and waits for the next one's turn.
    enum class Turn {
        Paced,   // shown at once, then the wait for the next frame's turn
        AtOnce,  // shown at once, no wait: a frame drawn ahead follows
        Ahead,   // shown one period after the frame before (an AtOnce one), then the wait for the turn after it
    };
    // For the next draw() only; every draw after it is Paced again.
    virtual void setNextTurn(Turn turn) {}
    // The wait for the next frame's turn after an AtOnce frame that no frame
    // drawn ahead followed.
    virtual void waitForTurn() {}
    // Writes the last drawn frame as PNG; false (with a logged reason) if it cannot.
    virtual bool screenshot(const std::string& pngPath) = 0;
    // A window between its size and the whole screen (the desktop's
    // resolution, the picture letterboxed as in any window); nothing elsewhere.
    virtual void toggleFullscreen() {}
    // Text drawn over everything in the top left corner from the next frame
    // on (the performance overlay); empty hides it.
    virtual void setOverlayText(const std::string& text) {}
    // Seconds the last frame's drawing took, without waiting for the display
    // (vsync, the frame rate held); below 0 when the backend does not know.
    virtual double drawSeconds() const { return -1; }
    // True when frames are paced by the display (vsync); false runs as fast
    // as the CPU allows at a fixed 1/60 s step.
    virtual bool paced() const = 0;
    virtual std::string name() const = 0;
};

}  // namespace engine
