#include "ui/SoundSwitches.h"

#include "audio/PAudiosManager.h"
#include "platform/storage/PlayerPrefs.h"

namespace hexpop {
namespace {

bool store(const char* key, bool on) {
    engine::PlayerPrefs::instance().setInt(key, on ? 0 : 1);
    return on;
}

}  // namespace

bool flipMusicSwitch() {
    PAudiosManager* audio = PAudiosManager::Instance;
    const bool on = audio ? (audio->isMute = !audio->isMute) : !switchIsOn(kMusicSwitchKey);
    if (audio && audio->audioManage) audio->audioManage->mute = !on;
    return store(kMusicSwitchKey, on);
}

bool flipSoundSwitch() {
    PAudiosManager* audio = PAudiosManager::Instance;
    const bool on = audio ? (audio->sound = !audio->sound) : !switchIsOn(kSoundSwitchKey);
    if (audio && audio->soundManage) audio->soundManage->mute = !on;
    return store(kSoundSwitchKey, on);
}

bool flipVibrationSwitch() {
    PAudiosManager* audio = PAudiosManager::Instance;
    const bool on = audio ? (audio->vibration = !audio->vibration) : !switchIsOn(kVibrationSwitchKey);
    return store(kVibrationSwitchKey, on);
}

bool switchIsOn(const char* key) { return engine::PlayerPrefs::instance().getInt(key, 0) != 1; }

}  // namespace hexpop
