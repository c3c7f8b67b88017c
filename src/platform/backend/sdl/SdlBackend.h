#pragma once
// A real window (or SDL's offscreen driver) with the hardware renderer, the
// software renderer as fallback. A window draws straight at its own size.
// Runs that keep the frame (screenshots, offscreen) draw into a 720 x 1280
// target texture first, copied letterboxed into the window, so screenshots
// have the logical size whatever the window's shape. A window's hardware
// renderer is made on a thread of its own while the game loads.
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/backend/Backend.h"
#include "platform/backend/sdl/PerformanceOverlay.h"
#include "platform/backend/sdl/RendererChoice.h"
#include "platform/backend/sdl/X11InputCheck.h"
#include "platform/backend/sdl/X11Present.h"
#include "platform/render/FrameComposer.h"
#include "platform/render/RenderContext.h"

namespace engine {

class SdlBackend final : public Backend {
public:
    SdlBackend() = default;
    ~SdlBackend() override;

    // With options.offscreen, or where OpenGL would rasterise on the CPU (see
    // RendererChoice), the software renderer draws.
    bool open(const BackendOptions& options) override;
    void close() override;
    void poll(Input& input, std::vector<AppEvent>& events) override;
    // Tests: the polls that passed over SDL's event pump (see pumpNeeded),
    // and how long the pump may be passed over while the display is quiet.
    int pumpsPassedOver() const { return pumpsPassedOver_; }
    void setPumpAtLeastEvery(Uint64 milliseconds) { pumpAtLeastEveryMs_ = milliseconds; }
    // Draws only what changed since the last frame (see FrameComposer) and
    // shows nothing when nothing did.
    bool draw(Scene& scene) override;
    void waitForEvent(double seconds) override;
    bool screenshot(const std::string& pngPath) override;
    void toggleFullscreen() override;
    void setOverlayText(const std::string& text) override { overlay_.setText(text); }
    double drawSeconds() const override { return drawSeconds_; }
    // A window shows at most 60 frames a second: the display's vsync holds
    // it, or, for the software renderer, a wait after each present. Offscreen
    // (and with SDL_RENDER_VSYNC=0) frames come as fast as they are drawn.
    bool paced() const override { return vsync_ || holdRate_; }
    std::string name() const override;
    // A software window on an X11 display with the server-time counter
    // (X11Present::showLater) draws ahead.
    bool drawsAhead() const override;
    void setNextTurn(Turn turn) override { nextTurn_ = turn; }
    void waitForTurn() override { holdFrameRate(1); }
    // Tests: frames handed to the display to show a period later.
    int framesShownAhead() const { return framesShownAhead_; }

    // The last drawn frame as a 720 x 1280 RGBA32 surface (caller frees), or
    // nullptr before the first frame.
    SDL_Surface* readFrame();
    RenderContext* context() { return context_.get(); }
    SDL_Window* window() const { return window_; }
    bool softwareRenderer() const { return software_; }
    // Frames that changed the picture.
    int framesDrawn() const { return framesDrawn_; }
    // What the last frame drew again.
    const FrameDamage& lastDamage() const { return composer_.lastDamage(); }
    // The next frame is drawn whole, changed or not (benchmarks of a whole frame).
    void redrawAll() { composer_.invalidate(); }

private:
    void handleWindowEvent(const SDL_WindowEvent& e, std::vector<AppEvent>& events);
    void handlePointer(const SDL_Event& e, Input& input);
    // Copies the 720 x 1280 frame letterboxed into the window.
    void copyFrameToWindow();
    // Shows what was drawn.
    void present();
    // Whether the last frame's change goes to an X11 display in requests of
    // our own (X11Present): a few small rectangles, the window not exposed.
    bool changeFitsInRequests() const;
    // Hands what was drawn to the display to show a period later; false,
    // with nothing sent, when it must be shown SDL's way (a large change).
    bool presentAhead();
    void noteRedrawn();
    static void shareOneAllocatorArena();
    void giveBackFreeMemory();
    // Draw into the frame texture / straight into the window; true when the picture changed.
    bool drawToFrame(Scene& scene);
    bool drawToWindow(Scene& scene);
    void recordScene(Scene& scene);
    void prepareFirstFrame(Scene& scene);
    // Waits for the renderer being made (falling back to software), then adopts it.
    bool finishRenderer();
    // Settles pacing, the frame texture and the render context for renderer_; false when there is none.
    bool adoptRenderer();
    // Waits until `periods` display periods after the last frame's turn; a
    // wait of two ends early when the display sends something (input).
    void holdFrameRate(int periods = 1);
    // `textInput`: SDL's text input is on (poll keeps it in step with the game's wish).
    bool pumpNeeded(bool textInput);
    void reportFirstFrame();
    Vec2 toLogical(float windowX, float windowY) const;
    void pause(std::vector<AppEvent>& events);
    void resume(std::vector<AppEvent>& events);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    // A window's hardware renderer is made on this thread, from open() to the first frame.
    std::thread rendererThread_;
    SDL_Renderer* madeRenderer_ = nullptr;
    std::string rendererError_;
    std::string madeGlRenderer_;  // the driver's GL_RENDERER string, read on that thread
    RendererChoice choice_;
    int firstFrameWidth_ = 0, firstFrameHeight_ = 0;  // the window's pixels when it opened
    bool rendererFailed_ = false;
    SDL_Texture* frame_ = nullptr;
    std::unique_ptr<RenderContext> context_;
    PerformanceOverlay overlay_;
    double drawSeconds_ = 0;  // the last frame's drawing
    FrameComposer composer_;
    std::unique_ptr<X11Present> x11Present_;  // a software window's small changes, on X11
    std::unique_ptr<X11InputCheck> x11Input_;  // whether the display sent anything, on X11
    Uint64 lastPump_ = 0;  // SDL's ticks at the last full event pump
    bool pumpNext_ = true;  // the last pump found events, or the last frame went SDL's way
    Uint64 pumpAtLeastEveryMs_ = 250;
    int pumpsPassedOver_ = 0;
    int outputWidth_ = 0, outputHeight_ = 0;  // the window's pixels at the last frame
    bool exposed_ = false;  // the window must be shown again
    double redrawnShare_ = 0;  // summed over the frames shown since the last report
    int framesShown_ = 0;
    long long rectsShown_ = 0, commandsShown_ = 0;  // rectangles and draws of those frames
    Uint64 nextRedrawReport_ = 0;
    Uint64 nextTrim_ = 0;
    bool videoInitialised_ = false;
    bool offscreen_ = false;
    bool keepFrame_ = true;  // draw into the 720 x 1280 frame texture first
    bool software_ = false;
    bool vsync_ = false;
    bool holdRate_ = false;
    bool paused_ = false;
    bool mouseHeld_ = false;
    std::optional<SDL_FingerID> primaryFinger_;
    int framesDrawn_ = 0;
    Uint64 lastFrame_ = 0;  // performance counter
    Turn nextTurn_ = Turn::Paced;
    int framesShownAhead_ = 0;
    int aheadAtLastReport_ = 0;
};

std::unique_ptr<Backend> makeSdlBackend();

}  // namespace engine
