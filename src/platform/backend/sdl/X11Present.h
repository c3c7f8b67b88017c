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
//
// A frame can also be handed over to be shown a little later (showLater):
// the puts follow a request that holds this connection's later requests in
// the server until its clock has moved on that far (the SYNC extension's
// server-time counter). Whatever is sent after it, the next frame or SDL's
// own puts, is done after it too, so nothing shows out of order, and the
// wait is the server's: the game sleeps meanwhile.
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
    // Whether showLater() works here (the display has the server-time counter).
    bool showsLater() const;
    // Like show(), but the server shows them `milliseconds` after it reads
    // this (its clock counts whole milliseconds, so up to one less).
    bool showLater(SDL_Surface* pixels, const std::vector<SDL_Rect>& rects, int milliseconds);

private:
    struct Connection;
    std::unique_ptr<Connection> x_;
};

}  // namespace engine
