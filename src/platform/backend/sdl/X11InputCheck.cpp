#include "platform/backend/sdl/X11InputCheck.h"

#include <SDL_syswm.h>

#if defined(HEXPOP_X11_PRESENT) && defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#include <poll.h>
#define HEXPOP_X11_INPUT_CHECK_BUILT 1
#endif

namespace engine {

#ifdef HEXPOP_X11_INPUT_CHECK_BUILT

struct X11InputCheck::Connection {
    Display* display = nullptr;
};

X11InputCheck::X11InputCheck(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    x_ = std::make_unique<Connection>();
    x_->display = info.info.x11.display;
}

X11InputCheck::~X11InputCheck() = default;

bool X11InputCheck::quiet() const {
    if (!x_) return false;
    // No XFlush here: it reads the connection too, which is the cost this
    // look saves. What SDL leaves buffered goes with the next shown frame or
    // the next full pump.
    if (XEventsQueued(x_->display, QueuedAlready) > 0) return false;
    pollfd connection{ConnectionNumber(x_->display), POLLIN, 0};
    return poll(&connection, 1, 0) == 0;
}

void X11InputCheck::waitForInput(double seconds) const {
    if (seconds <= 0) return;
    if (!x_) {
        SDL_Delay(static_cast<Uint32>(seconds * 1000));
        return;
    }
    if (XEventsQueued(x_->display, QueuedAlready) > 0) return;
    pollfd connection{ConnectionNumber(x_->display), POLLIN, 0};
    const auto nanoseconds = static_cast<long long>(seconds * 1e9);
    const timespec timeout{static_cast<time_t>(nanoseconds / 1000000000), static_cast<long>(nanoseconds % 1000000000)};
    ppoll(&connection, 1, &timeout, nullptr);
}

#else  // built without Xlib, or SDL without X11: the pump runs every frame

struct X11InputCheck::Connection {};
X11InputCheck::X11InputCheck(SDL_Window*) {}
X11InputCheck::~X11InputCheck() = default;
bool X11InputCheck::quiet() const { return false; }
void X11InputCheck::waitForInput(double seconds) const {
    if (seconds > 0) SDL_Delay(static_cast<Uint32>(seconds * 1000));
}

#endif

}  // namespace engine
