#include "platform/app/BuildId.h"

#include "BuildIdValue.h"  // made at build time by cmake/BuildId.cmake

namespace engine {

const char* buildId() { return HEXPOP_BUILD_ID; }

}  // namespace engine
