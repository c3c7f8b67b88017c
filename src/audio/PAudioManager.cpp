/*
 * Plays music on one looping source and effects on a pool of sources that grows on demand. Each
 * pool entry pairs a source with the name of the clip it plays, and an empty name marks it as
 * free. PlaySFX takes an entry and starts playRepeated, which frees it after the last repeat;
 * StopSFX can free it earlier. Both volumes are kept in PlayerPrefs.
 */
#include "audio/PAudioManager.h"

#include <algorithm>

#include "platform/audio/Audio.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/storage/PlayerPrefs.h"

namespace hexpop {

PAudioManager* PAudioManager::Instance = nullptr;

namespace {
engine::PlayerPrefs& volumes() { return engine::PlayerPrefs::instance(); }
}  // namespace

void PAudioManager::awake() {
    Instance = this;
    engine::Object& bgm = object().scene().createObject("BGM", &object());
    _audioBGM = &bgm.addComponent<engine::AudioSource>();
    _audioBGM->loop = true;
    // Going through the setters clamps the stored values and writes them back, so a stored 1.5
    // becomes 1. The music source must exist by now to receive its volume.
    SetBGMVolume(volumes().getFloat("BGM", 1));
    SetSFXVolume(volumes().getFloat("SFX", 1));
}

void PAudioManager::onDestroy() {
    // Another manager may have taken over Instance since, and destroying this one must not clear
    // that.
    if (Instance == this) Instance = nullptr;
}

void PAudioManager::SetBGMVolume(float v) {
    _bgmVolume = std::clamp(v, 0.f, 1.f);
    volumes().setFloat("BGM", _bgmVolume);
    if (_audioBGM) _audioBGM->volume = _bgmVolume;
}

void PAudioManager::SetSFXVolume(float v) {
    _sfxVolume = std::clamp(v, 0.f, 1.f);
    volumes().setFloat("SFX", _sfxVolume);
    // Goes over busy sources too, so a change is heard in effects already playing.
    for (auto& [source, clip] : _audioSounds)
        if (source) source->volume = _sfxVolume;
}

void PAudioManager::PlayBGM(const std::string& clip) {
    if (clip.empty() || !_audioBGM) return;
    // Asking for the music that is already playing does not restart it; the same clip does start
    // again after StopBGM.
    if (_audioBGM->clip.name() == clip && _audioBGM->isPlaying()) return;
    _audioBGM->clip = object().scene().system<engine::Audio>().clip(clip);
    _audioBGM->play();
}

void PAudioManager::StopBGM() {
    if (_audioBGM) _audioBGM->stop();
}

engine::AudioSource& PAudioManager::freeSource() {
    engine::AudioSource* found = nullptr;
    for (auto& [source, clip] : _audioSounds)
        if (source && clip.empty()) found = source.get();  // the last free one
    if (found) return *found;
    engine::Object& holder = object().scene().createObject("SFX", &object());
    auto& source = holder.addComponent<engine::AudioSource>();
    // The new entry still counts as free until PlaySFX writes the clip's name into it.
    _audioSounds.emplace_back(&source, std::string());
    return source;
}

void PAudioManager::PlaySFX(const std::string& clip, int playTimes, std::function<void()> callBack) {
    if (clip.empty()) return;
    engine::AudioSource& source = freeSource();
    source.volume = _sfxVolume;
    source.clip = object().scene().system<engine::Audio>().clip(clip);
    for (auto& [s, playing] : _audioSounds)
        if (s.get() == &source) playing = clip;
    // A playTimes of 0 or less still plays once. The callback runs only after the last repeat, not
    // when the effect is cut short.
    startRoutine(playRepeated({&source, std::max(1, playTimes), std::move(callBack)}, clip));
}

engine::Routine PAudioManager::playRepeated(AudioData data, std::string clip) {
    for (int i = 0; i < data.playTimes && data.source; ++i) {
        data.source->play();
        // The source can be destroyed or changed during this wait, so it is checked again before
        // it is used.
        co_await engine::waitRealtime(data.source->clip.length());
        // Stopped (StopSFX) or given another clip meanwhile: this play is over.
        if (!data.source || data.source->clip.name() != clip) co_return;
    }
    release(data.source.get());
    if (data.callback) data.callback();
}

void PAudioManager::release(const engine::AudioSource* source) {
    for (auto& [s, clip] : _audioSounds)
        if (s.get() == source) clip.clear();
}

// Stops every source playing this clip. Emptying the source's clip makes the waiting playRepeated
// see another name and end without its callback, so the entry is freed here.
void PAudioManager::StopSFX(const std::string& clip) {
    for (auto& [source, playing] : _audioSounds) {
        if (!source || playing != clip) continue;
        source->stop();
        source->clip = {};
        playing.clear();
    }
}

void PAudioManager::PauseAllListener(bool pause) { object().scene().system<engine::Audio>().setPaused(pause); }

}  // namespace hexpop
