#pragma once
// Shows a software window's changed rectangles on an X11 display without
// waiting for the display server.
//
// SDL's own way puts the window's shared-memory picture and then waits for
// the server's answer, so that the next frame is not drawn into the picture
// while the server still reads it. That wait costs the game a sleep and a
// wake every frame it shows. A few small rectangles can travel inside the
// request instead: XCB has copied or sent them by the time the put returns,
// so the next frame may draw at once and nothing waits. Large changes (a new
// screen) still go SDL's way, where shared memory beats copying.
#include <SDL.h>

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class X11Present {
public:
    // Works for `window` when it shows on an X11 display with 32-bit pixels;
    // otherwise every show() says false. A rectangle goes in as many puts as
    // the server's request size asks for, or `requestBytesCap` where that is
    // smaller (tests: a small cap splits every rectangle).
    explicit X11Present(SDL_Window* window, std::size_t requestBytesCap = 0);
    ~X11Present();
    X11Present(const X11Present&) = delete;
    X11Present& operator=(const X11Present&) = delete;

    bool works() const { return x_ != nullptr; }
    // Sends `rects` of `pixels` (the window's own surface, in window pixels)
    // to the window, clipped to the surface. False, with nothing sent, when
    // this way does not work here or the surface's layout is not the
    // display's: show them SDL's way then.
    bool show(SDL_Surface* pixels, const std::vector<SDL_Rect>& rects);

private:
    struct Connection;
    std::unique_ptr<Connection> x_;
};

}  // namespace engine
