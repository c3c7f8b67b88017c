/*
 * Builds a complete WAV image in memory, a 44-byte header followed by the samples, and writes it
 * to disk in one go. The sizes in the header are worked out from the sample count beforehand, so
 * nothing has to be patched afterwards.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

namespace soundgen {

namespace {

// WAV is little-endian whatever the machine, so bytes are written one by one.
void putU16(std::string& out, std::uint16_t value)
{
    // Low byte first: 0x1234 is stored as 0x34, 0x12.
    out.push_back(static_cast<char>(value & 0xff));
    out.push_back(static_cast<char>(value >> 8));
}

void putU32(std::string& out, std::uint32_t value)
{
    putU16(out, static_cast<std::uint16_t>(value & 0xffff));
    putU16(out, static_cast<std::uint16_t>(value >> 16));
}

}  // namespace

bool writeWav(const std::filesystem::path& path, const Buffer& samples, int sampleRate)
{
    constexpr std::uint16_t kChannels = 1;
    constexpr std::uint16_t kBits = 16;
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));

    std::string bytes;
    bytes.reserve(44 + dataBytes);
    bytes += "RIFF";
    // The RIFF size leaves out its own field and the tag before it, hence 36 rather than 44.
    putU32(bytes, 36 + dataBytes);
    bytes += "WAVEfmt ";
    putU32(bytes, 16);  // size of the format chunk
    putU16(bytes, 1);   // PCM
    putU16(bytes, kChannels);
    putU32(bytes, static_cast<std::uint32_t>(sampleRate));
    // Bytes per second, 44100 at 22050 Hz; the next field is the 2 bytes of one sample frame.
    putU32(bytes, static_cast<std::uint32_t>(sampleRate) * kChannels * kBits / 8);
    putU16(bytes, kChannels * kBits / 8);
    putU16(bytes, kBits);
    bytes += "data";
    putU32(bytes, dataBytes);
    for (float sample : samples) {
        // Clamping first keeps the product within 16 bits. The scale is symmetric: -1 becomes
        // -32767, and -32768 is not used.
        const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
        putU16(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(value)));
    }

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream in a failed state, so one test covers opening and
    // writing.
    return static_cast<bool>(file);
}

}  // namespace soundgen
