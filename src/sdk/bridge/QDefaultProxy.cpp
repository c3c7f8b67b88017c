/*
 * Answers ad, remote-value and time requests on the spot. Actions run inside the call itself,
 * before it returns and without passing through Loom, so callers must be ready for that.
 */
#include "sdk/bridge/QDefaultProxy.h"

#include <chrono>

#include "sdk/bridge/LocalAbContent.h"

namespace hexpop {

bool QDefaultProxy::ShowOpenAd(int32_t, const QAdEvent*, SdkAction closeAction) {
    if (closeAction) closeAction();
    return false;
}

bool QDefaultProxy::ShowAd(int32_t, const QAdEvent*, SdkAction closeAction) {
    if (closeAction) closeAction();
    return false;
}

bool QDefaultProxy::Load2ShowAd(int32_t, const QAdEvent*, SdkAction closeAction) {
    if (closeAction) closeAction();
    // Counted after the action, so a close action that reads GetFullAdTimes still sees the old
    // number. ShowAd and ShowOpenAd do not count.
    ++fullAdTimes;
    return false;
}

// The fail action is ignored, since a request here always pays.
void QDefaultProxy::Load2ShowRewardAd(int32_t, const QAdEvent*, SdkAction rewardAction, SdkAction) {
    if (rewardAction) rewardAction();
    ++rewardAdTimes;
}

bool QDefaultProxy::ShowRewardAd(int32_t, const QAdEvent*, SdkAction rewardAction, SdkAction) {
    if (rewardAction) rewardAction();
    ++rewardAdTimes;
    return true;
}

std::string QDefaultProxy::GetAbContent(const std::string& group) {
    return LocalAbContent::Instance().contentFor(group, kAbContent);
}

int64_t QDefaultProxy::GetCurrentNtpTime() {
    using namespace std::chrono;
    // Milliseconds since the system clock's epoch.
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void QDefaultProxy::AddNtpListener(SdkAction action) {
    if (action) action();
}

}  // namespace hexpop
