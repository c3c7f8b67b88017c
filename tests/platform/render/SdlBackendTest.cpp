/*
 * Checks the backend at its two ends: frames going out as screenshots, and SDL events coming in as
 * app notifications and pointer or key state. The event tests push hand-made events into SDL's
 * queue and let one poll() turn them all into results. Window changes come back as a list of
 * events, while pointer and keys are kept in an Input that lasts from poll to poll.
 */
#include <SDL_image.h>

#include <set>
#include <vector>

#include "OffscreenFrame.h"
#include "platform/render/SpriteRenderer.h"

namespace rendertest {
namespace {

class SdlBackendFrame : public OffscreenFrame {};

TEST_F(SdlBackendFrame, TheScreenshotIsTheLogicalScreenWhateverTheWindow) {
    // Reopen with a window of another shape than the screen.
    backend.close();
    // SetUp has already opened a backend, so it is closed first; TearDown closes this one. In 300
    // x 900 the picture is only 300 x 533, yet the screenshot must be 720 x 1280.
    engine::BackendOptions options;
    options.offscreen = true;
    options.windowWidth = 300;
    options.windowHeight = 900;
    ASSERT_TRUE(backend.open(options));
    EXPECT_TRUE(backend.softwareRenderer());
    EXPECT_FALSE(backend.paced()) << "offscreen runs go as fast as they can";

    std::string png = (std::filesystem::temp_directory_path() / ("hexpop-shot-" + std::to_string(::getpid()) + ".png")).string();
    // Must come before the first draw: without a frame there is nothing to save, and the call
    // reports failure.
    EXPECT_FALSE(backend.screenshot(png)) << "no frame drawn yet";

    camera->clearColor = {0, 1, 0, 1};
    backend.draw(*scene);
    ASSERT_TRUE(backend.screenshot(png));
    SDL_Surface* shot = IMG_Load(png.c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 720);
    EXPECT_EQ(shot->h, 1280);
    Uint8 r, g, b;
    // Reads the top-left pixel. It is pure green only if the clear colour reaches the corner, with
    // no letterbox bar in the picture.
    SDL_GetRGB(*static_cast<Uint32*>(shot->pixels), shot->format, &r, &g, &b);
    EXPECT_EQ(g, 255);
    EXPECT_EQ(r, 0);
    SDL_FreeSurface(shot);
    std::filesystem::remove(png);
}

TEST_F(SdlBackendFrame, AMissingSpriteDrawsNothingAndTheFrameGoesOn) {
    auto& r = scene->createObject("ghost").addComponent<engine::SpriteRenderer>();
    r.setSprite("no_such_sprite");
    r.setSize({1, 1});
    drawFrame();
    // The object stands at the world origin, which the camera maps to the middle of the screen.
    EXPECT_TRUE(isClear(at(360, 640)));
}

// Events as SDL delivers them, turned into the app's pointer, keys and notifications.
class SdlBackendEvents : public OffscreenFrame {
protected:
    // Drains everything queued so far; tests call it once at the start to drop the events of the
    // window's opening.
    std::vector<engine::AppEvent> poll() {
        std::vector<engine::AppEvent> events;
        backend.poll(input, events);
        return events;
    }
    // SDL copies the event into its queue, so the local one may go away afterwards.
    void push(SDL_Event e) {
        e.common.timestamp = SDL_GetTicks();
        SDL_PushEvent(&e);
    }
    void pushWindow(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        // Addresses the event to the backend's own window.
        e.window.windowID = SDL_GetWindowID(backend.window());
        push(e);
    }
    void pushMouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        push(e);
    }
    // Finger positions are fractions of the window from its top-left corner, not pixels as for the
    // mouse.
    void pushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        push(e);
    }
    using Kind = engine::AppEvent::Kind;
    static std::vector<Kind> kinds(const std::vector<engine::AppEvent>& events) {
        std::vector<Kind> out;
        for (auto& e : events) out.push_back(e.kind);
        return out;
    }
    engine::Input input;
};

TEST_F(SdlBackendEvents, WindowChangesBecomePauseAndFocusAndClosingPausesBeforeQuitting) {
    poll();  // whatever the window sent when it opened
    pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    pushWindow(SDL_WINDOWEVENT_MINIMIZED);
    pushWindow(SDL_WINDOWEVENT_MINIMIZED);  // once paused, not again
    pushWindow(SDL_WINDOWEVENT_RESTORED);
    pushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(kinds(poll()), (std::vector<Kind>{Kind::FocusLost, Kind::Pause, Kind::Resume, Kind::FocusGained}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    // Closing a running app gives Pause first, so whatever is done on a pause is done on quitting
    // too.
    EXPECT_EQ(kinds(poll()), (std::vector<Kind>{Kind::Pause, Kind::Quit}));
}

TEST_F(SdlBackendEvents, MouseAndFirstFingerAreThePrimaryPointerInLogicalPixelsFromTheBottom) {
    poll();
    // The default window is 450 x 800: the logical screen at 0.625 scale, no bars.
    pushMouse(SDL_MOUSEBUTTONDOWN, 225, 200);
    // Window y counts down and logical y counts up: 200 / 0.625 = 320 from the top, which is 1280
    // - 320 = 960 from the bottom.
    poll();
    EXPECT_TRUE(input.pointerDown);
    EXPECT_TRUE(input.pointerHeld);
    EXPECT_NEAR(input.pointerPosition.x, 360, 1e-3);
    EXPECT_NEAR(input.pointerPosition.y, 960, 1e-3);
    // Closes the frame, so that the next checks see only what the following events bring.
    input.endFrame();

    pushMouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID);  // a touch echoed as a click: ignored
    pushMouse(SDL_MOUSEBUTTONUP, 450, 800);
    poll();
    EXPECT_TRUE(input.pointerUp);
    EXPECT_NEAR(input.pointerPosition.x, 720, 1e-3);
    EXPECT_NEAR(input.pointerPosition.y, 0, 1e-3);
    input.endFrame();

    // Touch: the first finger leads; a second finger changes nothing.
    pushFinger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
    // If finger 8 led, its move to 0.1, 0.1 would put the pointer at 72, 1152 instead of 360, 960.
    pushFinger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);
    pushFinger(SDL_FINGERMOTION, 8, 0.1f, 0.1f);
    poll();
    EXPECT_TRUE(input.pointerDown);
    EXPECT_NEAR(input.pointerPosition.x, 360, 1e-2);
    EXPECT_NEAR(input.pointerPosition.y, 960, 1e-2);
    pushFinger(SDL_FINGERUP, 8, 0.9f, 0.9f);
    poll();
    EXPECT_TRUE(input.pointerHeld) << "the second finger's lift does not release the pointer";
    // The lift carries a position of its own, and the pointer ends there: 0.25 * 720 = 180 and
    // half of 1280 = 640.
    pushFinger(SDL_FINGERUP, 7, 0.25f, 0.5f);
    poll();
    EXPECT_FALSE(input.pointerHeld);
    EXPECT_NEAR(input.pointerPosition.x, 180, 1e-2);
    EXPECT_NEAR(input.pointerPosition.y, 640, 1e-2);
}

TEST_F(SdlBackendEvents, KeyPressesArriveAsLowerCaseNames) {
    poll();
    for (SDL_Keycode key : {SDLK_b, SDLK_ESCAPE, SDLK_SPACE}) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        push(e);
    }
    SDL_Event repeat{};
    repeat.type = SDL_KEYDOWN;
    repeat.key.keysym.sym = SDLK_z;
    repeat.key.repeat = 1;  // held down: not a new press
    push(repeat);
    poll();
    // All three presses arrive in one poll and are kept together; z is absent because it came only
    // as a repeat.
    EXPECT_EQ(input.keysDown, (std::set<std::string>{"b", "escape", "space"}));
}

}  // namespace
}  // namespace rendertest
