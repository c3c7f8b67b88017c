#include "platform/backend/sdl/SdlBackend.h"

#include <SDL_image.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cctype>
#include <cmath>
#include <chrono>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/app/ExternalUrl.h"
#include "platform/app/LoopCosts.h"
#include "platform/backend/sdl/Letterbox.h"
#include "platform/backend/sdl/RendererChoice.h"
#include "platform/core/Log.h"
#include "platform/render/WorldRenderer.h"
#include "platform/ui/UiRenderer.h"

namespace engine {

namespace {

// Taken when the program's statics are set up, close enough to its start to
// report how long the first frame took to appear.
const auto kProgramStart = std::chrono::steady_clock::now();

// "Left Shift" is "left_shift": one word, as scripts and replays write keys.
std::string keyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return c == ' ' ? '_' : static_cast<char>(std::tolower(c)); });
    return name;
}

}  // namespace

SdlBackend::~SdlBackend() { close(); }

bool SdlBackend::open(const BackendOptions& options) {
    close();
    shareOneAllocatorArena();
    offscreen_ = options.offscreen;
    keepFrame_ = options.keepFrame || options.offscreen;
    // The video driver is set as a hint rather than in the environment, so a
    // later windowed run in the same process gets a real window again.
    if (offscreen_)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    // One pointer: touches do not also arrive as mouse clicks, nor clicks as touches.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Outward links go to the desktop's handler (a mail program for mailto:).
    if (!offscreen_) setExternalUrlOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");

    // Audio is opened by the audio module on its own.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::error(std::string("cannot start SDL video: ") + SDL_GetError());
        return false;
    }
    videoInitialised_ = true;

    choice_ = offscreen_ ? RendererChoice{RendererKind::Software, "", false}
                         : chooseRenderer(std::getenv("HEXPOP_RENDERER"), gpuDevicePresent());
    software_ = choice_.kind == RendererKind::Software;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // A window for the hardware renderer shows with its first frame: making
    // the renderer makes the window again, for OpenGL.
    if (!software_) flags |= SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.windowWidth, options.windowHeight, flags);
    if (!window_) {
        Log::error(std::string("cannot open a window: ") + SDL_GetError());
        close();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 180, 320);

    // Otherwise SDL shows a software window through a GL texture of its own,
    // which offscreen means Mesa's GL emulation on every present.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, software_ ? "0" : "1");
    if (software_) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        if (adoptRenderer()) return true;
        close();
        return false;
    }
    // Where the GPU is emulated, loading OpenGL and making the renderer take a
    // tenth of a second or more. That happens on a thread of its own while the
    // game loads and the first frame's sprites are rasterised (see draw()).
    // Until then the main thread leaves the window alone.
    context_ = std::make_unique<RenderContext>(nullptr);
    SDL_GetWindowSizeInPixels(window_, &firstFrameWidth_, &firstFrameHeight_);
    rendererThread_ = std::thread([this] {
        madeRenderer_ = SDL_CreateRenderer(window_, -1,
                                           SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
        if (madeRenderer_) {
            madeGlRenderer_ = currentGlRenderer();
            SDL_GL_MakeCurrent(window_, nullptr);  // so the main thread can make its context current
        } else {
            rendererError_ = SDL_GetError();
        }
    });
    return true;
}

bool SdlBackend::finishRenderer() {
    if (!rendererThread_.joinable()) return renderer_ != nullptr;
    rendererThread_.join();
    renderer_ = std::exchange(madeRenderer_, nullptr);
    if (renderer_) {
        SDL_RendererInfo info;
        SDL_GetRendererInfo(renderer_, &info);
        choice_ = confirmRenderer(choice_, (info.flags & SDL_RENDERER_SOFTWARE) != 0, madeGlRenderer_);
        if (choice_.kind == RendererKind::Software) SDL_DestroyRenderer(std::exchange(renderer_, nullptr));
    } else {
        choice_ = {RendererKind::Software, "no hardware renderer (" + rendererError_ + ")", false};
    }
    if (!renderer_) {
        software_ = true;
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    return adoptRenderer();
}

bool SdlBackend::adoptRenderer() {
    if (!renderer_) {
        Log::error(std::string("cannot make a renderer: ") + SDL_GetError());
        return false;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer_, &info);
    // SDL_RENDER_DRIVER may have picked the software renderer for a window too.
    software_ = software_ || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // The software renderer's present does not wait for the display.
    vsync_ = !software_ && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    // SDL_RENDER_VSYNC=0 asks for frames as fast as they come (benchmarks).
    bool unpaced = SDL_GetHint(SDL_HINT_RENDER_VSYNC) && !SDL_GetHintBoolean(SDL_HINT_RENDER_VSYNC, SDL_TRUE);
    holdRate_ = !offscreen_ && !vsync_ && !unpaced;

    if (keepFrame_) {
        frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   RenderContext::kWidth, RenderContext::kHeight);
        if (!frame_) {
            Log::error(std::string("cannot make the frame texture: ") + SDL_GetError());
            return false;
        }
    }
    // A software window fills slanted triangles into its own pixels, reading the textures.
    setReadableTextures(renderer_, software_ && !keepFrame_);
    if (context_) context_->attachRenderer(renderer_);
    else context_ = std::make_unique<RenderContext>(renderer_);
    if (software_ && !keepFrame_) x11Present_ = std::make_unique<X11Present>(window_);
    x11Input_ = std::make_unique<X11InputCheck>(window_);
    pumpNext_ = true;
    SDL_ShowWindow(window_);
    Log::info("window backend: " + name() + (vsync_ ? " with vsync" : holdRate_ ? ", paced at 60 fps" : "") +
              (choice_.reason.empty() ? "" : " (" + choice_.reason + ")"));
    return true;
}

void SdlBackend::close() {
    setExternalUrlOpener(nullptr);
    if (rendererThread_.joinable()) rendererThread_.join();
    if (madeRenderer_) SDL_DestroyRenderer(std::exchange(madeRenderer_, nullptr));
    rendererFailed_ = false;
    context_.reset();  // its textures belong to the renderer
    x11Present_.reset();  // before the window it shows
    x11Input_.reset();
    if (frame_) SDL_DestroyTexture(frame_);
    if (renderer_) {
        setReadableTextures(renderer_, false);
        SDL_DestroyRenderer(renderer_);
    }
    if (window_) SDL_DestroyWindow(window_);
    frame_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    if (videoInitialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    videoInitialised_ = false;
    framesDrawn_ = 0;
    composer_.invalidate();
    outputWidth_ = outputHeight_ = 0;
    paused_ = mouseHeld_ = exposed_ = false;
    primaryFinger_.reset();
}

std::string SdlBackend::name() const {
    if (!renderer_) return "sdl";
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer_, &info);
    return std::string(offscreen_ ? "sdl-offscreen-" : "sdl-") + info.name;
}

// --- events ---

void SdlBackend::pause(std::vector<AppEvent>& events) {
    if (!paused_) events.push_back({AppEvent::Kind::Pause});
    paused_ = true;
}

void SdlBackend::resume(std::vector<AppEvent>& events) {
    if (paused_) events.push_back({AppEvent::Kind::Resume});
    paused_ = false;
}

void SdlBackend::handleWindowEvent(const SDL_WindowEvent& e, std::vector<AppEvent>& events) {
    switch (e.event) {
        // Not HIDDEN/SHOWN: X11 sends those while a new window is mapped.
        case SDL_WINDOWEVENT_MINIMIZED: pause(events); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: resume(events); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: events.push_back({AppEvent::Kind::FocusGained}); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: events.push_back({AppEvent::Kind::FocusLost}); break;
        // What the window showed may be gone: show it again (the software
        // renderer still holds the picture; OpenGL draws it again).
        case SDL_WINDOWEVENT_EXPOSED: exposed_ = true; break;
        // A resized software window gets new pixels: everything is drawn again.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            Log::debug("window: " + std::to_string(e.data1) + " x " + std::to_string(e.data2));
            composer_.invalidate();
            exposed_ = true;
            break;
        default: break;
    }
}

Vec2 SdlBackend::toLogical(float windowX, float windowY) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return windowToLogical({windowX, windowY}, static_cast<float>(w), static_cast<float>(h));
}

void SdlBackend::handlePointer(const SDL_Event& e, Input& input) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || primaryFinger_) break;
            mouseHeld_ = true;
            input.press(toLogical(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseHeld_) break;
            mouseHeld_ = false;
            input.release(toLogical(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || primaryFinger_) break;
            input.move(toLogical(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        // Touch coordinates are fractions of the window; only the first finger counts.
        case SDL_FINGERDOWN:
            if (primaryFinger_ || mouseHeld_) break;
            primaryFinger_ = e.tfinger.fingerId;
            input.press(toLogical(e.tfinger.x * w, e.tfinger.y * h));
            break;
        case SDL_FINGERMOTION:
            if (primaryFinger_ == e.tfinger.fingerId) input.move(toLogical(e.tfinger.x * w, e.tfinger.y * h));
            break;
        case SDL_FINGERUP:
            if (primaryFinger_ != e.tfinger.fingerId) break;
            primaryFinger_.reset();
            input.release(toLogical(e.tfinger.x * w, e.tfinger.y * h));
            break;
        default: break;
    }
}

void SdlBackend::poll(Input& input, std::vector<AppEvent>& events) {
    if (!window_) return;
    // Events wait in the queue until the first frame, when the renderer is made.
    if (rendererThread_.joinable()) return;
    if (!renderer_) {  // neither renderer could be made: nothing can be shown
        if (!rendererFailed_) events.push_back({AppEvent::Kind::Quit});
        rendererFailed_ = true;
        return;
    }
    // The platform's text input (and on-screen keyboard) only while a field has the focus.
    if (input.wantsTextInput != (SDL_IsTextInputActive() == SDL_TRUE)) {
        if (input.wantsTextInput) SDL_StartTextInput();
        else SDL_StopTextInput();
    }
    // One pump for the frame: SDL_PollEvent would ask the display again for
    // every event it hands out (a moving pointer sends many).
    if (pumpNeeded(input.wantsTextInput)) SDL_PumpEvents();
    SDL_Event e;
    int handled = 0;
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        ++handled;
        switch (e.type) {
            case SDL_QUIT:
                pause(events);  // so the game saves before it goes
                events.push_back({AppEvent::Kind::Quit});
                break;
            case SDL_APP_WILLENTERBACKGROUND: pause(events); break;
            case SDL_APP_DIDENTERFOREGROUND: resume(events); break;
            case SDL_WINDOWEVENT: handleWindowEvent(e.window, events); break;
            case SDL_KEYDOWN:
                if (!e.key.repeat) input.pressKey(keyName(e.key.keysym.sym));
                break;
            case SDL_KEYUP: input.releaseKey(keyName(e.key.keysym.sym)); break;
            case SDL_TEXTINPUT: input.typeText(e.text.text); break;
            default: handlePointer(e, input); break;
        }
    }
    // Events come in runs (a dragged pointer, a resize): the next frame pumps
    // again whatever the connection says.
    pumpNext_ = handled > 0;
}

// Whether this frame runs SDL's full event pump. It is passed over only
// when the display has sent nothing (X11InputCheck) and nothing else may
// wait: the pump also reads the input method's messages while a text field
// has the focus, and turns signals into a quit, so it runs then, and at
// least every quarter of a second whatever the display says (a Ctrl+C in
// the terminal quits that much later at most).
bool SdlBackend::pumpNeeded(bool textInput) {
    const Uint64 now = SDL_GetTicks64();
    const bool due = pumpNext_ || now - lastPump_ >= pumpAtLeastEveryMs_ || textInput || !x11Input_ ||
                     !x11Input_->quiet();
    if (due) lastPump_ = now;
    else ++pumpsPassedOver_;
    return due;
}

// --- drawing ---

bool SdlBackend::draw(Scene& scene) {
    if (rendererThread_.joinable()) {
        prepareFirstFrame(scene);
        finishRenderer();
    }
    if (!renderer_) return false;
    const Uint64 started = SDL_GetPerformanceCounter();
    const bool changed = keepFrame_ ? drawToFrame(scene) : drawToWindow(scene);
    const bool show = !offscreen_ && (changed || exposed_);
    if (show && keepFrame_) copyFrameToWindow();
    LoopCosts& costs = LoopCosts::window();
    costs.mark(LoopCosts::Part::Composing);
    // The drawing, without the wait for the display that presenting may hold.
    drawSeconds_ = static_cast<double>(SDL_GetPerformanceCounter() - started) / static_cast<double>(SDL_GetPerformanceFrequency());
    const Turn turn = std::exchange(nextTurn_, Turn::Paced);
    // A frame drawn ahead that the display cannot be handed waits for its
    // turn here and is shown then.
    bool handedOver = false;
    if (show && turn == Turn::Ahead && !(handedOver = presentAhead())) holdFrameRate(1);
    if (show && !handedOver) present();
    costs.mark(LoopCosts::Part::Showing);
    exposed_ = false;
    if (changed) noteRedrawn();
    // vsync holds a presented frame; anything else waits here for its turn,
    // unless a frame drawn ahead follows at once.
    if (vsync_ && show) lastFrame_ = SDL_GetPerformanceCounter();
    else if (paced() && turn != Turn::AtOnce) holdFrameRate(turn == Turn::Ahead && (handedOver || !show) ? 2 : 1);
    costs.mark(LoopCosts::Part::Pacing);
    if (changed && framesDrawn_++ == 0) reportFirstFrame();
    return changed;
}

void SdlBackend::waitForEvent(double seconds) {
    if (!window_ || seconds <= 0) return;
    giveBackFreeMemory();
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000)));
}

// The threads that rasterise large pictures and make the renderer work for
// moments, but each would keep an allocator arena of its own (about a
// megabyte resident apiece, never given back) for the rest of the game.
// They share the main one instead; they seldom allocate at the same time.
void SdlBackend::shareOneAllocatorArena() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
#endif
}

// Loading leaves freed memory in the allocator's arenas (the threads that
// rasterise large pictures have their own); while the window idles, now and
// then, what is free goes back to the system.
void SdlBackend::giveBackFreeMemory() {
#ifdef __GLIBC__
    constexpr Uint64 kEvery = 10000;  // ms
    const Uint64 now = SDL_GetTicks64();
    if (now < nextTrim_) return;
    nextTrim_ = now + kEvery;
    malloc_trim(0);
#endif
}

// While the renderer is still being made, the first frame is drawn once
// without it: that rasterises its sprites and labels, at the size they will
// be drawn at, and the frame drawn with the renderer only uploads them.
void SdlBackend::prepareFirstFrame(Scene& scene) {
    if (!keepFrame_) {
        LetterboxRect box = letterbox(static_cast<float>(firstFrameWidth_), static_cast<float>(firstFrameHeight_));
        context_->setOutputTransform(box.width / RenderContext::kWidth, {box.x, box.y});
    }
    recordScene(scene);
    context_->takeFrame();
    context_->setOutputTransform(1, {});
}

// The world through its cameras, then the screens, into the context's list.
void SdlBackend::recordScene(Scene& scene) {
    context_->beginFrame();
    context_->resetDrawCalls();
    LoopCosts& costs = LoopCosts::window();
    drawWorld(scene, *context_);
    costs.mark(LoopCosts::Part::World);
    drawUi(scene, *context_);
    context_->clearClip();
    overlay_.draw(*context_);
    costs.mark(LoopCosts::Part::Screens);
}

bool SdlBackend::drawToFrame(Scene& scene) {
    SDL_SetRenderTarget(renderer_, frame_);
    recordScene(scene);
    // The frame texture keeps its pixels from one frame to the next.
    const FrameDamage& damage = composer_.compose(*context_, context_->takeFrame(),
                                                  {0, 0, RenderContext::kWidth, RenderContext::kHeight}, true);
    context_->recycle(composer_.takeSpent());
    SDL_SetRenderTarget(renderer_, nullptr);
    return damage.changed();
}

bool SdlBackend::drawToWindow(Scene& scene) {
    SDL_SetRenderTarget(renderer_, nullptr);
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    if (outW != outputWidth_ || outH != outputHeight_) {
        outputWidth_ = outW, outputHeight_ = outH;
        composer_.invalidate();
    }
    // An OpenGL window shows a back buffer that keeps nothing: a window shown
    // again is drawn again.
    if (exposed_ && !software_) composer_.invalidate();
    LetterboxRect box = letterbox(static_cast<float>(outW), static_cast<float>(outH));
    context_->setOutputTransform(box.width / RenderContext::kWidth, {box.x, box.y});
    // Black bars where the window's shape differs from the screen's (the
    // camera's clear fills the screen's own rectangle).
    if (box.width < outW - 0.5f || box.height < outH - 0.5f) context_->clearTarget(Color::black(), {0, 0, outW, outH});
    recordScene(scene);
    context_->setOutputTransform(1, {});
    // The software renderer draws into the window's own pixels, which stay
    // as they are between frames; OpenGL's back buffer does not.
    // The software renderer's own pixels: slanted triangles are filled there directly.
    if (software_) context_->setDirectTarget(SDL_GetWindowSurface(window_));
    const bool changed = composer_.compose(*context_, context_->takeFrame(), {0, 0, outW, outH}, software_).changed();
    context_->recycle(composer_.takeSpent());
    context_->setDirectTarget(nullptr);
    return changed;
}

// At debug level, how much of the window the shown frames drew again, every few seconds.
void SdlBackend::noteRedrawn() {
    if (Log::level() > Log::Level::Debug) return;
    const FrameDamage& damage = composer_.lastDamage();
    const double whole = keepFrame_ ? double(RenderContext::kWidth) * RenderContext::kHeight
                                    : double(std::max(1, outputWidth_)) * std::max(1, outputHeight_);
    double area = 0;
    for (const SDL_Rect& r : damage.rects) area += double(r.w) * r.h;
    redrawnShare_ += damage.full ? 1.0 : area / whole;
    rectsShown_ += damage.full ? 1 : static_cast<long long>(damage.rects.size());
    commandsShown_ += damage.commandsDrawn;
    ++framesShown_;
    const Uint64 now = SDL_GetTicks64();
    if (now < nextRedrawReport_) return;
    if (nextRedrawReport_)
        Log::debug("window: " + std::to_string(framesShown_) + " frames shown, " +
                   std::to_string(static_cast<int>(100 * redrawnShare_ / framesShown_)) +
                   "% of the picture drawn again on average, in " + std::to_string(rectsShown_ / framesShown_) +
                   " rectangles with " + std::to_string(commandsShown_ / framesShown_) + " draws, " +
                   std::to_string(framesShownAhead_ - aheadAtLastReport_) + " of them drawn ahead");
    aheadAtLastReport_ = framesShownAhead_;
    nextRedrawReport_ = now + 10000;
    redrawnShare_ = 0;
    framesShown_ = 0;
    rectsShown_ = commandsShown_ = 0;
}

void SdlBackend::present() {
    // The software renderer draws into the window's own pixels: only the
    // rectangles drawn again need to go to the display.
    const FrameDamage& damage = composer_.lastDamage();
    const bool inRects = software_ && !keepFrame_ && !exposed_ && !damage.full && !damage.rects.empty();
    if (inRects) {
        SDL_RenderFlush(renderer_);
        if (changeFitsInRequests() && x11Present_->show(SDL_GetWindowSurface(window_), damage.rects)) return;
    }
    // SDL's ways wait for the display's answer, and the events that came
    // with it may sit in Xlib's buffers unseen by X11InputCheck.
    pumpNext_ = true;
    if (inRects)
        SDL_UpdateWindowSurfaceRects(window_, damage.rects.data(), static_cast<int>(damage.rects.size()));
    else
        SDL_RenderPresent(renderer_);
}

bool SdlBackend::drawsAhead() const {
    return software_ && !keepFrame_ && holdRate_ && !vsync_ && x11Present_ && x11Present_->showsLater();
}

// Up to a quarter of the window travels in the requests; more goes through
// SDL's shared memory (see X11Present.h).
bool SdlBackend::changeFitsInRequests() const {
    const FrameDamage& damage = composer_.lastDamage();
    if (!x11Present_ || exposed_ || damage.full || damage.rects.empty()) return false;
    long long area = 0;
    for (const SDL_Rect& r : damage.rects) area += static_cast<long long>(r.w) * r.h;
    return area * 4 <= static_cast<long long>(outputWidth_) * outputHeight_;
}

bool SdlBackend::presentAhead() {
    const FrameDamage& damage = composer_.lastDamage();
    if (!drawsAhead() || !changeFitsInRequests()) return false;
    SDL_RenderFlush(renderer_);
    // A period after the frame before, which was sent moments ago: the
    // server's clock counts whole milliseconds, so 17 of them end 16 to 17
    // ms from now.
    constexpr int kPeriodMs = 17;
    if (!x11Present_->showLater(SDL_GetWindowSurface(window_), damage.rects, kPeriodMs)) return false;
    ++framesShownAhead_;
    return true;
}

void SdlBackend::copyFrameToWindow() {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    LetterboxRect box = letterbox(static_cast<float>(outW), static_cast<float>(outH));
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_FRect dst{box.x, box.y, box.width, box.height};
    SDL_RenderCopyF(renderer_, frame_, nullptr, &dst);
}

void SdlBackend::holdFrameRate(int periods) {
    constexpr Uint64 kFramesPerSecond = 60;
    const Uint64 frequency = SDL_GetPerformanceFrequency(), period = frequency / kFramesPerSecond;
    Uint64 now = SDL_GetPerformanceCounter();
    const Uint64 due = lastFrame_ + static_cast<Uint64>(periods) * period;
    if (lastFrame_ && now < due) {
        // One sleep for the two turns of a frame drawn ahead, which input
        // ends at once: the next frame still reaches the screen after the
        // one handed over, which the server holds our requests behind.
        if (periods > 1 && x11Input_)
            x11Input_->waitForInput(static_cast<double>(due - now) / static_cast<double>(frequency));
        else
            SDL_Delay(static_cast<Uint32>((due - now) * 1000 / frequency));
        now = SDL_GetPerformanceCounter();
    }
    // The turns keep to the display's rate (a sleep of whole milliseconds
    // ends a little early, a wake a little late), unless input ended the
    // wait early or the frame came more than a period late.
    const bool endedEarly = now + frequency / 500 < due;
    const bool onTime = lastFrame_ && now < due + period;
    lastFrame_ = onTime && !endedEarly ? due : now;
}

void SdlBackend::reportFirstFrame() {
    static bool firstFrameReported = false;  // once per program, not per window
    if (!firstFrameReported) {
        firstFrameReported = true;
        auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kProgramStart).count();
        Log::info("first frame drawn " + std::to_string(static_cast<int>(ms)) + " ms after start");
    }
}

SDL_Surface* SdlBackend::readFrame() {
    if (!renderer_ || framesDrawn_ == 0) return nullptr;
    if (!keepFrame_) {
        Log::error("this window draws at its own size and keeps no 720 x 1280 frame (ask for a screenshot when opening)");
        return nullptr;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, RenderContext::kWidth, RenderContext::kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    SDL_SetRenderTarget(renderer_, frame_);
    int ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch);
    SDL_SetRenderTarget(renderer_, nullptr);
    if (ok != 0) {
        Log::error(std::string("cannot read the frame: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

void SdlBackend::toggleFullscreen() {
    if (!window_ || offscreen_) return;
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::warn(std::string("cannot change to or from full screen: ") + SDL_GetError());
        return;
    }
    Log::info(full ? "window: full screen off" : "window: full screen on");
}

bool SdlBackend::screenshot(const std::string& pngPath) {
    if (framesDrawn_ == 0) {
        Log::error("cannot write screenshot " + pngPath + ": no frame has been drawn");
        return false;
    }
    SDL_Surface* surface = readFrame();
    if (!surface) return false;
    bool ok = IMG_SavePNG(surface, pngPath.c_str()) == 0;
    if (!ok) Log::error("cannot write screenshot " + pngPath + ": " + IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

std::unique_ptr<Backend> makeSdlBackend() { return std::make_unique<SdlBackend>(); }

}  // namespace engine
