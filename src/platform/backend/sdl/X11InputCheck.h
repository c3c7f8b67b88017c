#pragma once
// Tells a window on an X11 display whether the display has sent anything
// since SDL's event pump last looked.
//
// SDL's pump asks the display connection for events several times over (each
// a read of the socket that finds nothing when nothing came), and a window
// that draws 60 frames a second of an idle level pays for those reads in
// every frame. One look at the connection does the same job: events already
// read and queued by Xlib, or bytes waiting on the socket, mean the pump must
// run; neither means it would find nothing from the display.
#include <SDL.h>

#include <memory>

namespace engine {

class X11InputCheck {
public:
    // Works for `window` when it shows on an X11 display; otherwise quiet()
    // always says false, and the pump runs every frame.
    explicit X11InputCheck(SDL_Window* window);
    ~X11InputCheck();
    X11InputCheck(const X11InputCheck&) = delete;
    X11InputCheck& operator=(const X11InputCheck&) = delete;

    bool works() const { return x_ != nullptr; }
    // True when nothing from the display waits to be read: no event queued
    // by Xlib and nothing readable on the connection. Whatever Xlib keeps
    // unread from an earlier round trip is not seen here, so the caller
    // still pumps after those (see SdlBackend::poll).
    bool quiet() const;
    // Waits up to `seconds` until the display sends something (or has
    // already: then at once). Where the check does not work, just sleeps.
    void waitForInput(double seconds) const;

private:
    struct Connection;
    std::unique_ptr<Connection> x_;
};

}  // namespace engine
