#pragma once
// The three switches that the home screen's settings tab and the pause
// screen share. Each flips its flag on the sound player, applies it to its
// audio source, writes its mirror key (0 on, 1 off) and says whether it is
// now on. Every launch starts with all three on (the sound player's start).
namespace hexpop {

constexpr const char* kMusicSwitchKey = "settingMute";
constexpr const char* kSoundSwitchKey = "settingAudios";
constexpr const char* kVibrationSwitchKey = "settingVibration";

// Music: PAudiosManager.isMute, the music source.
bool flipMusicSwitch();
// Sound effects: PAudiosManager.sound, the effects source.
bool flipSoundSwitch();
bool flipVibrationSwitch();
// What a mirror key says (missing: on).
bool switchIsOn(const char* key);

// Music and sound effects both on or both off; they stay as they are when
// they already are. True when that changed anything.
bool setAllSound(bool on);
// Either the music or the sound effects are on.
bool anySoundOn();

}  // namespace hexpop
