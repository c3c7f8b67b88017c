/*
 * Plays the game's sound effects through one shared source and gives the pickup buzz, each behind
 * its own on/off flag. Callers without a reference go through the static play(), which finds the
 * player through Instance; awake() sets that pointer and onDestroy() clears it.
 */
#include "audio/PAudiosManager.h"

#include "platform/audio/Audio.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/util/QUtil.h"

namespace hexpop {

PAudiosManager* PAudiosManager::Instance = nullptr;

void PAudiosManager::awake() { Instance = this; }

void PAudiosManager::onDestroy() {
    // Another player may have taken Instance over in its own awake(), and destroying this one must
    // not clear that.
    if (Instance == this) Instance = nullptr;
}

void PAudiosManager::start() {
    // Every launch begins with sound, music and vibration on.
    isMute = sound = vibration = true;
    auto& prefs = engine::PlayerPrefs::instance();
    prefs.setInt("settingVibration", 0);
    prefs.setInt("settingMute", 0);
    prefs.setInt("settingAudios", 0);
}

void PAudiosManager::PlaySound(const std::string& clip) {
    if (!sound || !soundManage || clip.empty()) return;
    ++playCounts[clip];
    soundManage->playOneShot(object().scene().system<engine::Audio>().clip(clip));
}

void PAudiosManager::StopSound() {
    if (soundManage) soundManage->stop();
}

void PAudiosManager::PlayVibration() {
    if (!vibration) return;
    ++vibrations;
    // The phone's vibrator; on the desktop a game controller rumbles.
    QGF::QUtil::Instance().Vibrate(kVibrationMs);
}

void PAudiosManager::play(std::string PAudiosManager::*clip) {
    if (Instance) Instance->PlaySound(Instance->*clip);
}

}  // namespace hexpop
