// A software window's own way of showing its changed rectangles on X11: the
// window then holds exactly the surface's pixels inside the rectangles sent
// and what it held before everywhere else, whether a rectangle goes in one
// put or in several. A frame handed over to be shown later shows only after
// its delay, and what is sent after it comes after it. Each test runs in a
// process of its own (InnerRun.h).
#include <gtest/gtest.h>
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <string>
#include <vector>

#include "InnerRun.h"
#include "platform/backend/sdl/X11Present.h"

namespace {

using engine::X11Present;

using innerrun::inInnerRun;

bool inside(const SDL_Rect& r, int x, int y) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; }

Uint32 pixelAt(const SDL_Surface* s, int x, int y) {
    return *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4);
}

void fill(SDL_Surface* s, SDL_Rect r, Uint8 red, Uint8 green, Uint8 blue) {
    SDL_FillRect(s, &r, SDL_MapRGB(s->format, red, green, blue));
}

// A 160 x 120 window on SDL's X11 driver, its pixels and its X ids; `surface`
// stays null when it could not be opened (the failure is reported).
struct X11Window {
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_SysWMinfo info{};

    explicit X11Window(const char* title) { open(title); }
    ~X11Window() {
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

private:
    void open(const char* title) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow(title, 0, 0, 160, 120, SDL_WINDOW_SHOWN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        // The ids are read once the window has its pixels: before, they may not be the ones shown.
        SDL_Surface* pixels = SDL_GetWindowSurface(window);
        ASSERT_NE(pixels, nullptr) << SDL_GetError();
        SDL_VERSION(&info.version);
        ASSERT_TRUE(SDL_GetWindowWMInfo(window, &info));
        surface = pixels;
    }
};

TEST(X11Present, ShowsExactlyTheRectanglesItIsGivenInARealWindow) {
    if (!innerrun::displayAvailable()) GTEST_SKIP() << "no xvfb-run on this machine";
    if (!inInnerRun(true)) return;
    X11Window shown("x11 present");
    ASSERT_NE(shown.surface, nullptr);
    SDL_Window* window = shown.window;
    SDL_Surface* surface = shown.surface;
    const SDL_SysWMinfo& info = shown.info;
    const std::vector<SDL_Rect> sent = {{10, 10, 40, 30}, {90, 60, 50, 40}, {140, 100, 40, 40}};  // the last is clipped
    // The server's own request size, then one that splits each rectangle into puts of a few rows.
    for (std::size_t cap : {std::size_t{0}, std::size_t{1024}}) {
        SCOPED_TRACE("request cap " + std::to_string(cap));
        fill(surface, {0, 0, 160, 120}, 0, 0, 255);
        SDL_UpdateWindowSurface(window);  // the whole window blue, SDL's way
        fill(surface, sent[0], 255, 0, 0);
        fill(surface, sent[1], 0, 255, 0);
        fill(surface, {150, 105, 10, 15}, 255, 255, 255);  // inside the clipped one
        fill(surface, {100, 5, 20, 20}, 255, 255, 0);       // drawn, never sent
        for (int y = 0; y < 40; ++y) fill(surface, {90, 60 + y, 50, 1}, 0, static_cast<Uint8>(6 * y), 255);  // rows differ
        X11Present present(window, cap);
        ASSERT_TRUE(present.works());
        ASSERT_TRUE(present.show(surface, sent));

        XImage* shown = XGetImage(info.info.x11.display, info.info.x11.window, 0, 0, 160, 120, AllPlanes, ZPixmap);
        ASSERT_NE(shown, nullptr);
        const Uint32 blue = SDL_MapRGB(surface->format, 0, 0, 255);
        int wrong = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 160; ++x) {
                bool wasSent = false;
                for (const SDL_Rect& r : sent) wasSent = wasSent || inside(r, x, y);
                const Uint32 want = wasSent ? pixelAt(surface, x, y) : blue;
                const Uint32 got = static_cast<Uint32>(XGetPixel(shown, x, y)) & 0xFFFFFF;
                if ((want & 0xFFFFFF) != got && wrong++ < 5)
                    ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << got << " instead of " << want;
            }
        EXPECT_EQ(wrong, 0);
        XDestroyImage(shown);
    }

    X11Present present(window);
    // Pixels of another layout are not the display's: SDL's way then.
    SDL_Surface* other = SDL_CreateRGBSurfaceWithFormat(0, 160, 120, 16, SDL_PIXELFORMAT_RGB565);
    EXPECT_FALSE(present.show(other, sent));
    SDL_FreeSurface(other);
}

// What another client of the display sees at a window's pixel.
Uint32 seenBy(Display* client, Window window, int x, int y) {
    XImage* image = XGetImage(client, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return 0xFFFFFFFF;
    const Uint32 pixel = static_cast<Uint32>(XGetPixel(image, 0, 0)) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel;
}

TEST(X11Present, AFrameHandedOverShowsAfterItsDelayAndBeforeAnythingSentAfterIt) {
    if (!innerrun::displayAvailable()) GTEST_SKIP() << "no xvfb-run on this machine";
    if (!inInnerRun(true)) return;
    X11Window game("x11 present later");
    ASSERT_NE(game.surface, nullptr);
    SDL_Surface* surface = game.surface;
    const SDL_SysWMinfo& info = game.info;
    Display* watcher = XOpenDisplay(DisplayString(info.info.x11.display));
    ASSERT_NE(watcher, nullptr);
    X11Present present(game.window);
    ASSERT_TRUE(present.showsLater()) << "the display has the server-time counter";

    fill(surface, {0, 0, 160, 120}, 0, 0, 255);
    SDL_UpdateWindowSurface(game.window);  // the whole window blue, SDL's way
    const Window shown = info.info.x11.window;
    const Uint32 blue = 0x0000FF, red = 0xFF0000, green = 0x00FF00;
    ASSERT_EQ(seenBy(watcher, shown, 20, 20), blue);

    const auto handedOver = std::chrono::steady_clock::now();
    fill(surface, {10, 10, 40, 30}, 255, 0, 0);
    ASSERT_TRUE(present.showLater(surface, {{10, 10, 40, 30}}, 500));
    fill(surface, {90, 60, 50, 40}, 0, 255, 0);
    ASSERT_TRUE(present.show(surface, {{90, 60, 50, 40}}));  // the next frame, at once
    EXPECT_EQ(seenBy(watcher, shown, 20, 20), blue) << "not before its delay";
    EXPECT_EQ(seenBy(watcher, shown, 100, 70), blue) << "what follows waits behind it";

    // The game's own round trip comes back once both are done.
    XSync(info.info.x11.display, False);
    const auto waited = std::chrono::steady_clock::now() - handedOver;
    EXPECT_GE(waited, std::chrono::milliseconds(450));
    EXPECT_EQ(seenBy(watcher, shown, 20, 20), red);
    EXPECT_EQ(seenBy(watcher, shown, 100, 70), green);

    XCloseDisplay(watcher);
}

TEST(X11Present, DoesNotWorkForAWindowOfAnotherVideoDriver) {
    if (!inInnerRun(false)) return;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("offscreen", 0, 0, 64, 64, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    X11Present present(window);
    EXPECT_FALSE(present.works());
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    EXPECT_FALSE(present.show(surface, {{0, 0, 8, 8}}));
    EXPECT_FALSE(present.showsLater());
    EXPECT_FALSE(present.showLater(surface, {{0, 0, 8, 8}}, 16));
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace
