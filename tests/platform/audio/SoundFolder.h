#pragma once
// A throw-away sounds folder for audio tests: WAV files of known length,
// written on the spot, removed with the folder.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace audiotest {

using namespace std::string_literals;

class SoundFolder {
public:
    explicit SoundFolder(const std::string& label)
        : dir_(std::filesystem::temp_directory_path() / ("hexpop-audio-" + label + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    ~SoundFolder() { std::filesystem::remove_all(dir_); }
    SoundFolder(const SoundFolder&) = delete;
    SoundFolder& operator=(const SoundFolder&) = delete;

    std::string path() const { return dir_.string(); }

    // A 16-bit mono 22050 Hz tone `seconds` long; with `extraChunk` a LIST
    // chunk sits between the format and the samples, as many editors write.
    void writeTone(const std::string& name, double seconds, bool extraChunk = false) const {
        constexpr std::uint32_t kRate = 22050;
        const std::string format = "\x01\0\x01\0"s + u32(kRate) + u32(kRate * 2) + "\x02\0\x10\0"s;
        std::string pcm;
        const auto samples = static_cast<std::uint32_t>(seconds * kRate);
        for (std::uint32_t i = 0; i < samples; ++i) {
            const auto value = static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.1)));
            pcm += static_cast<char>(value & 0xff);
            pcm += static_cast<char>(value >> 8);
        }
        const std::string list = extraChunk ? chunk("LIST", "INFOISFT\x05\0\0\0test\0\0"s) : "";
        writeFile(name + ".wav", chunk("RIFF", "WAVE" + chunk("fmt ", format) + list + chunk("data", pcm)));
    }

    // Any file in the folder; returns its path.
    std::string writeFile(const std::string& fileName, const std::string& bytes) const {
        std::ofstream(dir_ / fileName, std::ios::binary) << bytes;
        return (dir_ / fileName).string();
    }

private:
    static std::string u32(std::uint32_t v) {
        return {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff), static_cast<char>((v >> 16) & 0xff),
                static_cast<char>(v >> 24)};
    }
    static std::string chunk(const std::string& id, const std::string& data) {
        return id + u32(static_cast<std::uint32_t>(data.size())) + data;
    }

    std::filesystem::path dir_;
};

}  // namespace audiotest
