#pragma once
// A sound emitter on an object: its own clip (music, a looping hum) plus any
// number of overlapping one-shots. Mute and volume apply to everything the
// source plays, also while it plays. Only an active, enabled source plays;
// disabling or destroying it stops it, and with playOnAwake its clip starts
// whenever it is enabled.
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioClip clip;
    bool loop = false;
    bool mute = false;
    float volume = 1.0f;  // 0..1
    bool playOnAwake = false;

    // Starts `clip` from the beginning, ending this source's previous play of
    // it; one-shots go on. Does nothing without a clip.
    void play();
    // Plays `oneShot` once over whatever the source plays, at volume × volumeScale.
    void playOneShot(const AudioClip& oneShot, float volumeScale = 1.0f);
    // Stops the clip and every one-shot of this source.
    void stop();
    // True while anything this source started still sounds (also while the
    // audio is paused).
    bool isPlaying() const;

    void onEnable() override;
    void update() override;
    void onDisable() override;

private:
    struct Started {
        Audio::VoiceId voice;
        float scale;  // the one-shot's share of the source volume; 1 for the clip
    };

    Audio& audio() const;
    float levelFor(float scale) const;  // the mixer volume of a share of this source
    void forgetFinished();

    Audio::VoiceId main_ = Audio::kNoVoice;
    std::vector<Started> oneShots_;
};

}  // namespace engine
