/*
 * Looks for a controller on each pulse: the open one is kept while it stays attached, otherwise it
 * is closed and the joysticks are searched in index order. The handle and the subsystem flag
 * outlive a pulse, and close() clears both, so a later pulse starts afresh.
 */
#include "platform/backend/sdl/ControllerRumble.h"

#include <SDL.h>

#include "platform/core/Log.h"

namespace engine {
namespace {
SDL_GameController* controller = nullptr;
bool subsystemStarted = false;

SDL_GameController* openFirst() {
    if (!subsystemStarted) {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return nullptr;
        subsystemStarted = true;
    }
    if (controller && SDL_GameControllerGetAttached(controller)) return controller;
    if (controller) SDL_GameControllerClose(controller);
    controller = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        // Joysticks without a controller mapping are passed over.
        if (!SDL_IsGameController(i)) continue;
        controller = SDL_GameControllerOpen(i);
        if (controller) {
            Log::info(std::string("rumble through ") + SDL_GameControllerName(controller));
            break;
        }
    }
    return controller;
}
}  // namespace

void ControllerRumble::pulse(int milliseconds) {
    if (SDL_GameController* pad = openFirst())
        SDL_GameControllerRumble(pad, 0x6000, 0xC000, static_cast<Uint32>(milliseconds));
}

void ControllerRumble::close() {
    if (controller) SDL_GameControllerClose(controller);
    controller = nullptr;
    // SDL counts the starts of a subsystem, so it is quit only if it was started here.
    if (subsystemStarted) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    subsystemStarted = false;
}

}  // namespace engine
