/*
 * Plays one main clip and overlapping one-shots for an object by holding voice ids from the
 * scene's Audio system. Starting a sound stores its id, update pushes the current volume and mute
 * to the held voices, and stop, which onDisable also calls, ends them all.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/core/Object.h"

namespace engine {

Audio& AudioSource::audio() const { return object().scene().system<Audio>(); }

// Volume 0.8 and scale 0.5 give 0.4. Only volume is clamped here; a product above 1 is limited
// when the mixer level is computed.
float AudioSource::levelFor(float scale) const { return mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f) * scale; }

void AudioSource::play() {
    // A source on an inactive object stays silent; enabling it later (with playOnAwake) starts it.
    if (!isActiveAndEnabled()) return;
    Audio& sound = audio();
    // Stopping first frees the old voice's channel for the new one; an id that no longer sounds is
    // ignored.
    sound.stopVoice(main_);
    main_ = sound.startVoice(clip, loop, levelFor(1.0f),
                             {clip.name(), object().name, false, loop});
}

void AudioSource::playOneShot(const AudioClip& oneShot, float volumeScale) {
    if (!isActiveAndEnabled()) return;
    // Drops ended one-shots before adding another, so the list does not grow with past plays.
    forgetFinished();
    const float scale = std::max(0.0f, volumeScale);
    const Audio::VoiceId voice =
        audio().startVoice(oneShot, false, levelFor(scale), {oneShot.name(), object().name, true, false});
    // No voice comes back for an empty clip or when every channel is busy, so there is nothing to
    // track.
    if (voice != Audio::kNoVoice) oneShots_.push_back({voice, scale});
}

void AudioSource::stop() {
    // During the scene's teardown the system may already be gone: then nothing sounds anyway.
    Audio* sound = object().scene().findSystem<Audio>();
    if (sound) {
        sound->stopVoice(main_);
        for (const Started& started : oneShots_) sound->stopVoice(started.voice);
    }
    main_ = Audio::kNoVoice;
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    const Audio* sound = object().scene().findSystem<Audio>();
    if (!sound) return false;
    return sound->sounding(main_) ||
           std::any_of(oneShots_.begin(), oneShots_.end(),
                       [sound](const Started& started) { return sound->sounding(started.voice); });
}

void AudioSource::onEnable() {
    if (playOnAwake && clip) play();
}

void AudioSource::update() {
    // Leaves before looking up the audio system when nothing was started.
    if (main_ == Audio::kNoVoice && oneShots_.empty()) return;
    // Keeps mute and volume changes applied to what already sounds.
    forgetFinished();
    Audio& sound = audio();
    // main_ may name a clip that has already ended; ids are not reused, so setVolume then does
    // nothing.
    sound.setVolume(main_, levelFor(1.0f));
    for (const Started& started : oneShots_) sound.setVolume(started.voice, levelFor(started.scale));
}

void AudioSource::onDisable() { stop(); }

void AudioSource::forgetFinished() {
    if (oneShots_.empty()) return;
    const Audio& sound = audio();
    std::erase_if(oneShots_, [&sound](const Started& started) { return !sound.sounding(started.voice); });
}

}  // namespace engine
