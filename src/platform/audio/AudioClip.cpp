/*
 * Loads a named WAV clip and hands out shared handles to it. The length comes from the file's own
 * header, so it is known without an audio device; SDL_mixer is called on only when samples are
 * wanted. Handles point to one immutable Data record, and a null pointer is the empty clip, for
 * which the accessors return neutral values.
 */
#include "platform/audio/AudioClip.h"

#include <SDL_mixer.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <optional>

namespace engine {

struct AudioClip::Data {
    std::string name;
    double length = 0;
    std::shared_ptr<Mix_Chunk> chunk;  // freed with Mix_FreeChunk, which also halts it
};

namespace {

// Starts at the last, most significant byte: hex 22 56 gives 0x5622 = 22050. The result holds 32
// bits, so count may be at most 4.
std::uint32_t readLittleEndian(const unsigned char* bytes, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[i];
    return value;
}

// The length in seconds of a PCM WAV file, read from its header; nothing when
// the file is missing or is not PCM WAV. Walks the RIFF chunks, so files with
// extra chunks before the samples read correctly too.
std::optional<double> wavLength(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::array<unsigned char, 12> riff{};
    if (!file.read(reinterpret_cast<char*>(riff.data()), riff.size())) return std::nullopt;
    if (std::string(riff.begin(), riff.begin() + 4) != "RIFF" || std::string(riff.begin() + 8, riff.end()) != "WAVE")
        return std::nullopt;

    std::uint32_t bytesPerSecond = 0;
    std::array<unsigned char, 8> header{};
    while (file.read(reinterpret_cast<char*>(header.data()), header.size())) {
        const std::string id(header.begin(), header.begin() + 4);
        const std::uint32_t size = readLittleEndian(header.data() + 4, 4);
        if (id == "fmt ") {
            std::array<unsigned char, 16> format{};
            // A size of at least 16 also keeps the subtraction in the skip below from wrapping
            // around.
            if (size < format.size() || !file.read(reinterpret_cast<char*>(format.data()), format.size()))
                return std::nullopt;
            const std::uint32_t encoding = readLittleEndian(format.data(), 2);
            bytesPerSecond = readLittleEndian(format.data() + 8, 4);
            if (encoding != 1 || bytesPerSecond == 0) return std::nullopt;
            // Skips what is left of a longer format chunk, plus the pad byte that follows an odd
            // size, so the next read starts on a chunk header.
            file.seekg(static_cast<std::streamoff>(size - format.size() + (size & 1)), std::ios::cur);
        } else if (id == "data") {
            if (bytesPerSecond == 0) return std::nullopt;  // samples before their format
            // At 22050 Hz, 16-bit mono, there are 44100 bytes a second, so 88200 bytes of samples
            // last 2 seconds.
            return static_cast<double>(size) / bytesPerSecond;
        } else {
            // A chunk of 7 bytes is skipped as 8. A skip past the end makes the next header read
            // fail, which ends the loop without a length.
            file.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);  // chunks are word-aligned
        }
    }
    return std::nullopt;
}

}  // namespace

AudioClip AudioClip::load(const std::string& name, const std::string& path, bool withSamples) {
    const std::optional<double> length = wavLength(path);
    // The header check comes first, so a file that is not PCM WAV gives an empty clip with or
    // without a device.
    if (!length) return {};
    auto data = std::make_shared<Data>();
    data->name = name;
    data->length = *length;
    if (withSamples) {
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) return {};
        // The deleter runs when the last handle goes, so copies of the clip keep the samples
        // alive.
        data->chunk = std::shared_ptr<Mix_Chunk>(chunk, Mix_FreeChunk);
    }
    AudioClip clip;
    clip.data_ = std::move(data);
    return clip;
}

const std::string& AudioClip::name() const {
    // Returned by reference, so the empty name has to outlive the call.
    static const std::string none;
    return data_ ? data_->name : none;
}

double AudioClip::length() const { return data_ ? data_->length : 0.0; }

Mix_Chunk* AudioClip::chunk() const { return data_ ? data_->chunk.get() : nullptr; }

}  // namespace engine
