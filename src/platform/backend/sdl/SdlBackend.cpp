// Placeholder until the SDL backend lands.
#include "platform/backend/sdl/SdlBackend.h"

namespace engine {
std::unique_ptr<Backend> makeSdlBackend() { return nullptr; }
}  // namespace engine
