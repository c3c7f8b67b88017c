#pragma once
// A sound clip by name: assets/sounds/<name>.wav. With an audio device open the
// samples are loaded into SDL_mixer; in silent runs (tests, --headless) the clip
// holds only its name and length, which is all the bookkeeping needs. A clip is
// a cheap shared handle: copies name the same loaded sound.
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

class AudioClip {
public:
    AudioClip() = default;  // no clip

    // Reads the clip at `path` under `name`; with `withSamples` its samples go
    // into SDL_mixer (the device must be open). An empty clip when the file is
    // missing or is not a PCM WAV file.
    static AudioClip load(const std::string& name, const std::string& path, bool withSamples);

    explicit operator bool() const { return data_ != nullptr; }
    // Empty for an empty clip.
    const std::string& name() const;
    // Seconds of sound; 0 for an empty clip.
    double length() const;
    // The mixer's samples, or nullptr when loaded without them.
    Mix_Chunk* chunk() const;

    bool operator==(const AudioClip& other) const { return data_ == other.data_; }

private:
    struct Data;
    std::shared_ptr<const Data> data_;
};

}  // namespace engine
