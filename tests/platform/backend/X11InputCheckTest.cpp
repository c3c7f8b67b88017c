// A window passes over SDL's event pump only while its display has sent
// nothing: news from the display, here an event another client sends the
// window, is seen at the next look and reaches the game in the next poll.
// Each test runs in a process of its own (InnerRun.h).
#include <gtest/gtest.h>
#include <SDL.h>

#include <cstdlib>
#include <vector>

#include "InnerRun.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/backend/sdl/X11InputCheck.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"

// Last: Xlib's macros (None, Status and the like) would break the game's headers.
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace {

using innerrun::inInnerRun;

::Window x11WindowOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    return SDL_GetWindowWMInfo(window, &info) ? info.info.x11.window : 0;
}

// Sends `window` a pointer press at (x, y) from a client of its own, and
// waits until the server has taken it.
void pressFromAnotherClient(::Window window, int x, int y) {
    Display* other = XOpenDisplay(nullptr);
    ASSERT_NE(other, nullptr);
    XEvent press{};
    press.xbutton.type = ButtonPress;
    press.xbutton.display = other;
    press.xbutton.window = window;
    press.xbutton.root = DefaultRootWindow(other);
    press.xbutton.x = x, press.xbutton.y = y;
    press.xbutton.button = Button1;
    press.xbutton.same_screen = True;
    XSendEvent(other, window, True, ButtonPressMask, &press);
    XSync(other, False);
    XCloseDisplay(other);
    SDL_Delay(50);  // the server's own turn to write it out
}

TEST(X11InputCheck, IsQuietUntilTheDisplaySendsSomethingAndAgainOncePumped) {
    if (!innerrun::displayAvailable()) GTEST_SKIP() << "no xvfb-run on this machine";
    if (!inInnerRun(true)) return;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("input check", 0, 0, 160, 120, SDL_WINDOW_SHOWN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    engine::X11InputCheck check(window);
    ASSERT_TRUE(check.works());
    // What the window's mapping sent, pumped away.
    for (int k = 0; k < 100 && !check.quiet(); ++k) {
        SDL_PumpEvents();
        SDL_Delay(5);
    }
    ASSERT_TRUE(check.quiet());

    pressFromAnotherClient(x11WindowOf(window), 20, 30);
    EXPECT_FALSE(check.quiet()) << "the press waits on the connection";
    SDL_PumpEvents();
    EXPECT_TRUE(check.quiet()) << "the pump has read it";
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(X11InputCheck, AWindowOfAnotherVideoDriverIsNeverQuiet) {
    if (!inInnerRun(false)) return;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("offscreen", 0, 0, 64, 64, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    engine::X11InputCheck check(window);
    EXPECT_FALSE(check.works());
    EXPECT_FALSE(check.quiet()) << "the pump then runs every frame";
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

TEST(X11InputCheck, AGameWindowPassesOverThePumpWhileQuietAndGetsAPressInTheNextPoll) {
    if (!innerrun::displayAvailable()) GTEST_SKIP() << "no xvfb-run on this machine";
    if (!inInnerRun(true)) return;
    setenv("HEXPOP_RENDERER", "software", 1);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    engine::SdlBackend backend;
    engine::BackendOptions options;
    options.audio = false;
    options.keepFrame = false;
    ASSERT_TRUE(backend.open(options)) << SDL_GetError();
    // Only the display's news may make it pump: no pump on the clock here.
    backend.setPumpAtLeastEvery(60'000);
    {
        engine::Scene scene;
        engine::Object& cam = scene.createObject("Main Camera");
        cam.tag = "MainCamera";
        cam.addComponent<engine::Camera>();
        backend.draw(scene);  // the first frame makes the renderer; events wait for it

        engine::Input input;
        std::vector<engine::AppEvent> events;
        for (int k = 0; k < 200 && backend.pumpsPassedOver() == 0; ++k) {
            backend.poll(input, events);
            input.endFrame();
            SDL_Delay(5);
        }
        ASSERT_GT(backend.pumpsPassedOver(), 0) << "a quiet window passes over the pump";
        const int passedOver = backend.pumpsPassedOver();
        backend.poll(input, events);
        EXPECT_EQ(backend.pumpsPassedOver(), passedOver + 1) << "and goes on doing so while nothing comes";
        EXPECT_FALSE(input.pointerDown);

        pressFromAnotherClient(x11WindowOf(backend.window()), 225, 200);
        backend.poll(input, events);
        EXPECT_TRUE(input.pointerDown) << "the press is in the very next poll";
    }
    backend.close();
}

}  // namespace
