// A software window's own way of showing its changed rectangles on X11: the
// window then holds exactly the surface's pixels inside the rectangles sent
// and what it held before everywhere else. Each test runs itself again in a
// process of its own, the window test under xvfb-run on a virtual display:
// SDL's video drivers keep memory to the end of a process, which the leak
// check would count against the tests.
#include <gtest/gtest.h>
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/backend/sdl/X11Present.h"

namespace {

using engine::X11Present;

constexpr const char* kInner = "HEXPOP_X11_PRESENT_INNER";

// True in the run the test started; otherwise runs the test again there
// (under xvfb-run with `onDisplay`) and reports whether that run failed.
bool inInnerRun(bool onDisplay) {
    if (std::getenv(kInner)) return true;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string command = std::string(kInner) + "=1 ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 ";
    if (onDisplay) command += "xvfb-run -a -s '-screen 0 640x480x24' ";
    command += "'" + self + "' --gtest_filter=" + test->test_suite_name() + "." + test->name();
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the run of its own failed: " << command;
    return false;
}

bool inside(const SDL_Rect& r, int x, int y) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; }

Uint32 pixelAt(const SDL_Surface* s, int x, int y) {
    return *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4);
}

void fill(SDL_Surface* s, SDL_Rect r, Uint8 red, Uint8 green, Uint8 blue) {
    SDL_FillRect(s, &r, SDL_MapRGB(s->format, red, green, blue));
}

TEST(X11Present, ShowsExactlyTheRectanglesItIsGivenInARealWindow) {
    if (!std::getenv(kInner) && std::system("command -v xvfb-run > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "no xvfb-run on this machine";
    if (!inInnerRun(true)) return;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("x11 present", 0, 0, 160, 120, SDL_WINDOW_SHOWN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    fill(surface, {0, 0, 160, 120}, 0, 0, 255);
    SDL_UpdateWindowSurface(window);  // the whole window blue, SDL's way

    const std::vector<SDL_Rect> sent = {{10, 10, 40, 30}, {90, 60, 50, 40}, {140, 100, 40, 40}};  // the last is clipped
    fill(surface, sent[0], 255, 0, 0);
    fill(surface, sent[1], 0, 255, 0);
    fill(surface, {150, 105, 10, 15}, 255, 255, 255);  // inside the clipped one
    fill(surface, {100, 5, 20, 20}, 255, 255, 0);       // drawn, never sent
    X11Present present(window);
    ASSERT_TRUE(present.works());
    ASSERT_TRUE(present.show(surface, sent));

    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(window, &info));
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
            if ((want & 0xFFFFFF) != got && wrong++ < 5) ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << got << " instead of " << want;
        }
    EXPECT_EQ(wrong, 0);
    XDestroyImage(shown);

    // Pixels of another layout are not the display's: SDL's way then.
    SDL_Surface* other = SDL_CreateRGBSurfaceWithFormat(0, 160, 120, 16, SDL_PIXELFORMAT_RGB565);
    EXPECT_FALSE(present.show(other, sent));
    SDL_FreeSurface(other);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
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
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace
