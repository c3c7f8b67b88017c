// The daily pots' countdown, kept by the game state so that it runs while
// the pots' screen is closed and goes on after a restart.
#include <algorithm>

#include "game/GameClock.h"
#include "game/GameManager.h"
#include "platform/core/Object.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Text.h"

namespace hexpop {

namespace {
constexpr const char* kCountdownRoutine = "countdown";
}  // namespace

std::string GameManager::countdownText(int secondsLeft) {
    return GameClock::timeSpan(std::clamp(secondsLeft, 0, kPotCycleSeconds));
}

void GameManager::startTime() { startRoutine(kCountdownRoutine, countdown()); }

void GameManager::stopTime() { stopRoutine(kCountdownRoutine); }

engine::Routine GameManager::countdown() {
    auto& prefs = engine::PlayerPrefs::instance();
    clickBoxTime = prefs.getInt("clickBoxTime", 0);
    sumTime = GameClock::secondsOfDay();
    startCountDown = true;
    prefs.setInt("startCountDown", 1);
    while (sumTime < clickBoxTime) {
        // Real time: the countdown goes on under a pause screen.
        co_await engine::waitRealtime(1);
        sumTime = GameClock::secondsOfDay();
        if (countTime && time)
            if (auto* label = time->getComponent<engine::Text>()) label->setText(countdownText(clickBoxTime - sumTime));
    }
    startCountDown = false;
    prefs.setInt("startCountDown", 0);
    prefs.deleteKey("sumTime");
    isRefresh = true;
    prefs.setInt("isRefresh", 1);
}

}  // namespace hexpop
