#pragma once
// Shared by the fuzz targets: the input as text, a scratch folder of this
// process (on tmpfs when the machine has one, so millions of runs do not wear
// a disk), and a quiet log: the game logs every bad input it meets, and
// printing that would be most of the time of a run.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Log.h"

namespace fuzz {

inline std::string text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

inline const std::string& scratchDir() {
    // Never deleted: the exit handler that removes the folder runs after
    // static objects are gone.
    static const std::string* const dir = [] {
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        auto d = base / ("hexpop-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(scratchDir(), ignored);
        });
        return new std::string(d.string());
    }();
    return *dir;
}

// Writes the input as the whole content of `path` (below the scratch folder).
inline std::string writeScratch(const std::string& relative, const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = std::filesystem::path(scratchDir()) / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                   static_cast<std::streamsize>(size));
    return file.string();
}

inline void quiet() { engine::Log::setLevel(engine::Log::Level::Off); }

}  // namespace fuzz
