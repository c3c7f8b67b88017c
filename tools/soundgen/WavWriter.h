// Writes 16-bit PCM mono WAV files.
#pragma once

#include "Synth.h"

#include <filesystem>

namespace soundgen {

// Samples are clamped to [-1, 1] and rounded to 16 bits. Returns false when the file cannot be written.
bool writeWav(const std::filesystem::path& path, const Buffer& samples, int sampleRate = kSampleRate);

}  // namespace soundgen
