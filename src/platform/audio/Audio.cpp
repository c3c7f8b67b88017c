#include "platform/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace engine {

namespace {

#ifdef HEXPOP_SOURCE_ASSETS
const char* const kDefaultSoundsDir = HEXPOP_SOURCE_ASSETS "/sounds";
#else
const char* const kDefaultSoundsDir = "assets/sounds";
#endif

// SDL's audio device is one per process; the Audio that opened it holds it.
const Audio* deviceHolder = nullptr;

// The mixer runs at the clips' own rate and layout (assets/sounds: 16-bit
// mono at 22050 Hz), so a clip's samples are kept as the file holds them:
// at 44100 Hz stereo every clip would take four times the memory (the music
// alone 2.8 MB, and the loader's conversion buffer several times that) and
// the mixing thread four times the work, for no sound the files have.
constexpr int kMixRate = 22050;
constexpr int kMixChannels = 1;
// About 46 ms a buffer: the mixing thread wakes 21 times a second. Each
// wake costs a window that otherwise sleeps between frames more than the
// mixing itself (half the buffer, 23 ms, woke it twice as often for the same
// sound), and a pop heard 46 ms after its burst still lands with it.
constexpr int kMixSamples = 1024;

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

Audio::Audio(Scene& scene) : scene_(scene), soundsDir_(kDefaultSoundsDir) {}

Audio::~Audio() { closeDevice(); }

bool Audio::openDevice() {
    if (deviceOpen_) return true;
    if (deviceHolder) {
        Log::warn("audio: the device is held by another scene; this one plays silently");
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warn(std::string("audio: no audio device, playing silently: ") + SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(kMixRate, MIX_DEFAULT_FORMAT, kMixChannels, kMixSamples) != 0) {
        Log::warn(std::string("audio: cannot open the mixer, playing silently: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL_mixer marks a paused channel with SDL's tick count, and a count of
    // 0 reads as "not paused": a pause in SDL's first millisecond (a device
    // opened at once in a fresh process) would be lost.
    while (SDL_GetTicks64() == 0) SDL_Delay(1);
    Mix_AllocateChannels(kChannels);
    channelVoice_.assign(kChannels, kNoVoice);
    deviceHolder = this;
    deviceOpen_ = true;
    clips_.clear();  // cached clips have no samples yet; load them again on use
    if (paused_) Mix_Pause(-1);
    return true;
}

void Audio::closeDevice() {
    if (!deviceOpen_) return;
    Mix_HaltChannel(-1);
    // What sounded on the device has stopped; silent voices go on.
    std::erase_if(voices_, [](const auto& entry) { return entry.second.channel >= 0; });
    clips_.clear();
    channelVoice_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen_ = false;
    deviceHolder = nullptr;
}

void Audio::setSoundsDir(std::string dir) {
    soundsDir_ = std::move(dir);
    clips_.clear();
}

AudioClip Audio::clip(const std::string& name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    const std::string path = soundsDir_ + "/" + name + ".wav";
    AudioClip loaded = AudioClip::load(name, path, deviceOpen_);
    if (!loaded) {
        Log::warn("audio: cannot load clip \"" + name + "\" from " + path +
                  (deviceOpen_ ? std::string(": ") + Mix_GetError() : std::string()));
    }
    clips_.emplace(name, loaded);
    return loaded;
}

void Audio::setPaused(bool paused) {
    paused_ = paused;
    if (!deviceOpen_) return;
    if (paused) Mix_Pause(-1);
    else Mix_Resume(-1);
}

Audio::VoiceId Audio::startVoice(const AudioClip& clip, bool loop, float volume, const Play& record) {
    if (!clip) return kNoVoice;
    const VoiceId id = nextVoice_++;
    Voice voice{clip, loop, clock_, -1};
    if (deviceOpen_) {
        voice.channel = startOnDevice(clip, loop, volume, id);
        if (voice.channel < 0) return kNoVoice;
        voice.mixerLevel = mixerVolume(volume);
    }
    voices_.emplace(id, std::move(voice));
    recentPlays_.push_back(record);
    if (recentPlays_.size() > kRecentPlays) recentPlays_.pop_front();
    return id;
}

int Audio::startOnDevice(const AudioClip& clip, bool loop, float volume, VoiceId id) {
    // A handle made before the device opened has no samples: take the cached one.
    const AudioClip loaded = clip.chunk() ? clip : this->clip(clip.name());
    if (!loaded.chunk()) return -1;
    // Pick the channel first so its volume is set before the first sample mixes.
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0 || channel >= static_cast<int>(channelVoice_.size())) {
        Log::debug("audio: every channel is busy; \"" + clip.name() + "\" is dropped");
        return -1;
    }
    Mix_Volume(channel, mixerVolume(volume));
    if (Mix_PlayChannel(channel, loaded.chunk(), loop ? -1 : 0) < 0) {
        Log::warn("audio: cannot play \"" + clip.name() + "\": " + Mix_GetError());
        return -1;
    }
    if (paused_) Mix_Pause(channel);
    channelVoice_[static_cast<size_t>(channel)] = id;
    return channel;
}

bool Audio::voiceSounds(VoiceId id, const Voice& voice) const {
    if (voice.channel >= 0) {
        return deviceOpen_ && channelVoice_[static_cast<size_t>(voice.channel)] == id && Mix_Playing(voice.channel);
    }
    return voice.loop || clock_ - voice.startedAt < voice.clip.length();
}

bool Audio::sounding(VoiceId id) const {
    auto it = voices_.find(id);
    return it != voices_.end() && voiceSounds(id, it->second);
}

void Audio::setVolume(VoiceId id, float volume) {
    auto it = voices_.find(id);
    if (it == voices_.end() || it->second.channel < 0) return;
    // Sources apply their volume every frame: the mixer (which locks out the
    // audio thread for each call) hears only of a change.
    const int level = mixerVolume(volume);
    if (level == it->second.mixerLevel || !voiceSounds(id, it->second)) return;
    Mix_Volume(it->second.channel, level);
    it->second.mixerLevel = level;
}

void Audio::stopVoice(VoiceId id) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    const int channel = it->second.channel;
    if (channel >= 0 && deviceOpen_ && channelVoice_[static_cast<size_t>(channel)] == id) {
        Mix_HaltChannel(channel);
        channelVoice_[static_cast<size_t>(channel)] = kNoVoice;
    }
    voices_.erase(it);
}

void Audio::step() {
    if (!paused_) clock_ += scene_.time().unscaledDeltaTime;
    std::erase_if(voices_, [this](const auto& entry) { return !voiceSounds(entry.first, entry.second); });
}

}  // namespace engine
