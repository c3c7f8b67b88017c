#pragma once
// The scene's sound system: the clip cache, the voices that sound, the global
// pause, and the SDL_mixer device when real sound is wanted.
//
// Without an open device (tests, --headless, --offscreen) everything runs as
// bookkeeping: a voice "sounds" for its clip's length of unscaled game time
// (for ever when it loops), so a test can assert what played and whether it
// still plays, and the last plays are kept in a short record.
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Scene.h"

namespace engine {

class Audio final : public SceneSystem {
public:
    // One sound started by a source.
    using VoiceId = std::uint64_t;
    static constexpr VoiceId kNoVoice = 0;
    static constexpr int kChannels = 32;
    static constexpr std::size_t kRecentPlays = 32;

    struct Play {
        std::string clip;
        std::string source;  // name of the source's object
        bool oneShot = false;
        bool loop = false;
    };

    explicit Audio(Scene& scene);
    ~Audio() override;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Opens SDL's audio and the mixer; false (logged) when there is no device.
    // Sounds that were playing silently go on silently; new ones are heard.
    bool openDevice();
    void closeDevice();
    bool deviceOpen() const { return deviceOpen_; }

    // Where clips are looked up; defaults to the assets folder's sounds/.
    void setSoundsDir(std::string dir);
    const std::string& soundsDir() const { return soundsDir_; }
    // The clip <soundsDir>/<name>.wav, read once and cached. An empty clip
    // (logged once per name) when the file is missing or unreadable.
    AudioClip clip(const std::string& name);

    // Pauses or resumes every sound. Sounds started while paused wait too.
    void setPaused(bool paused);
    bool paused() const { return paused_; }

    // The latest plays, oldest first, at most kRecentPlays of them.
    const std::deque<Play>& recentPlays() const { return recentPlays_; }
    void clearRecentPlays() { recentPlays_.clear(); }

    // --- voices, for AudioSource ---
    // Starts `clip` at `volume` (0..1); kNoVoice when the clip is empty.
    VoiceId startVoice(const AudioClip& clip, bool loop, float volume, const Play& record);
    bool sounding(VoiceId id) const;
    void setVolume(VoiceId id, float volume);
    void stopVoice(VoiceId id);
    std::size_t voiceCount() const { return voices_.size(); }

    // Advances the silent clock and forgets finished voices.
    void step() override;

private:
    struct Voice {
        AudioClip clip;
        bool loop = false;
        double startedAt = 0;  // on the silent clock
        int channel = -1;      // mixer channel, -1 when silent
        int mixerLevel = -1;   // the channel's volume as last set, so an unchanged one is not set again
    };

    bool voiceSounds(VoiceId id, const Voice& voice) const;
    int startOnDevice(const AudioClip& clip, bool loop, float volume, VoiceId id);

    Scene& scene_;
    std::string soundsDir_;
    std::unordered_map<std::string, AudioClip> clips_;  // failed loads are cached empty
    std::unordered_map<VoiceId, Voice> voices_;
    std::vector<VoiceId> channelVoice_;  // which voice each mixer channel last started
    std::deque<Play> recentPlays_;
    VoiceId nextVoice_ = 1;
    double clock_ = 0;  // unscaled seconds that passed while not paused
    bool paused_ = false;
    bool deviceOpen_ = false;
};

}  // namespace engine
