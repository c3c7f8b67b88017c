/*
 * Keeps three things in step for each switch: the flag on the sound player, the mute state of its
 * audio source where it has one, and the stored key. The player's flag leads while a player
 * exists; without one, the stored key is read and flipped instead.
 */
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
    // Here isMute being true means the music is on, the reverse of what its name suggests; the
    // source's own mute is therefore set to the opposite.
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

// Just the value 1 means off; a missing key reads as 0 and so as on.
bool switchIsOn(const char* key) { return engine::PlayerPrefs::instance().getInt(key, 0) != 1; }

namespace {
// The sound player's flags when there is one, else the mirror keys.
bool musicOn() {
    const PAudiosManager* audio = PAudiosManager::Instance;
    return audio ? audio->isMute : switchIsOn(kMusicSwitchKey);
}
bool soundOn() {
    const PAudiosManager* audio = PAudiosManager::Instance;
    return audio ? audio->sound : switchIsOn(kSoundSwitchKey);
}
}  // namespace

bool anySoundOn() { return musicOn() || soundOn(); }

bool setAllSound(bool on) {
    // The flips toggle, so each is called only where the state differs. With music on and effects
    // off, setAllSound(true) flips the effects alone and returns true.
    const bool musicChanges = musicOn() != on, soundChanges = soundOn() != on;
    if (musicChanges) flipMusicSwitch();
    if (soundChanges) flipSoundSwitch();
    return musicChanges || soundChanges;
}

}  // namespace hexpop
