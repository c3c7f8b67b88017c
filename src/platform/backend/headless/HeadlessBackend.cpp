/*
 * Refuses a screenshot by logging the path and the reason, as no picture exists here.
 */
#include "platform/backend/headless/HeadlessBackend.h"

#include "platform/core/Log.h"

namespace engine {

bool HeadlessBackend::screenshot(const std::string& pngPath) {
    Log::error("cannot write screenshot " + pngPath + ": headless runs draw nothing (use --offscreen)");
    return false;
}

}  // namespace engine
