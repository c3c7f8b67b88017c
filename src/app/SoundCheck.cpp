/*
 * Collects the names of the .wav files in the sounds folder, then plays them in turn from a
 * coroutine. start must fill and sort clips_ before it starts playAll, which walks that list
 * across many frames.
 */
#include "app/SoundCheck.h"

#include <algorithm>
#include <filesystem>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace hexpop {

void SoundCheck::start() {
    engine::Audio& audio = object().scene().system<engine::Audio>();
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty loop and not an
    // exception; the log then ends with 0 clips.
    for (const auto& entry : std::filesystem::directory_iterator(audio.soundsDir(), ec))
        if (entry.path().extension() == ".wav") clips_.push_back(entry.path().stem().string());
    // Directory order is not specified, so sorting gives the same order each run.
    std::sort(clips_.begin(), clips_.end());
    // playAll uses the source without a null check, so one must exist first.
    if (!object().getComponent<engine::AudioSource>()) object().addComponent<engine::AudioSource>();
    startRoutine("sounds", playAll());
}

engine::Routine SoundCheck::playAll() {
    engine::Audio& audio = object().scene().system<engine::Audio>();
    auto* source = object().getComponent<engine::AudioSource>();
    for (const std::string& name : clips_) {
        // The wait below is the clip's length, at most 3 seconds, plus gap: by default a 1 second
        // clip takes 1.25 seconds and a 10 second one 3.25.
        engine::AudioClip clip = audio.clip(name);
        engine::Log::info("sound check: " + name);
        source->playOneShot(clip);
        // Looping clips (the music) get a taste, not the whole loop.
        co_await engine::wait(std::min(clip.length(), 3.0) + gap);
    }
    engine::Log::info("sound check: all " + std::to_string(clips_.size()) + " clips played");
}

}  // namespace hexpop
