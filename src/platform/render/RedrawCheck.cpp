/*
 * Keeps the redraw check's global switch and its count of missed redraws; the switch starts from
 * the environment, where only exactly "1" turns it on.
 */
#include "platform/render/RedrawCheck.h"

#include <cstdlib>
#include <cstring>

namespace engine {

namespace {

bool fromEnvironment() {
    const char* value = std::getenv("HEXPOP_CHECK_REDRAW");
    return value && std::strcmp(value, "1") == 0;
}

bool g_on = fromEnvironment();
int g_missed = 0;

}  // namespace

bool redrawCheckOn() { return g_on; }
void setRedrawCheck(bool on) { g_on = on; }
int missedRedraws() { return g_missed; }
void noteMissedRedraw() { ++g_missed; }
void forgetMissedRedraws() { g_missed = 0; }

}  // namespace engine
