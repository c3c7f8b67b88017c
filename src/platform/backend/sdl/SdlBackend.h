#pragma once
// A real window (or SDL's offscreen driver) with the hardware renderer.
#include <memory>

#include "platform/backend/Backend.h"

namespace engine {

std::unique_ptr<Backend> makeSdlBackend();

}  // namespace engine
