#pragma once
// A general audio player: a looping music source and a pool of effect
// sources that can play a clip several times in a row. The game keeps two
// volume settings through it ("BGM" and "SFX").
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace hexpop {

// The record of one effect being played.
struct AudioData {
    engine::Ref<engine::AudioSource> source;
    int playTimes = 1;
    std::function<void()> callback;
};

class PAudioManager : public engine::Component {
public:
    static PAudioManager* Instance;

    engine::Ref<engine::AudioSource> _audioBGM;
    // Each effect source made so far and the clip it plays ("" while free).
    std::vector<std::pair<engine::Ref<engine::AudioSource>, std::string>> _audioSounds;
    float _sfxVolume = 1;
    float _bgmVolume = 1;

    void awake() override;
    void onDestroy() override;

    void SetBGMVolume(float v);
    void SetSFXVolume(float v);
    // Plays a clip on the music source, looping, unless it is already its clip.
    void PlayBGM(const std::string& clip);
    void StopBGM();
    // Plays clip playTimes times in a row on a free effect source, then frees
    // the source and calls callBack.
    void PlaySFX(const std::string& clip, int playTimes = 1, std::function<void()> callBack = nullptr);
    // Stops every source playing clip and frees it.
    void StopSFX(const std::string& clip);
    void PauseAllListener(bool pause);

private:
    engine::AudioSource& freeSource();
    engine::Routine playRepeated(AudioData data, std::string clip);
    void release(const engine::AudioSource* source);
};

}  // namespace hexpop
