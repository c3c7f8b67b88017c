#pragma once
// A file the game cannot use (damaged, unreadable, of entries it has to drop)
// is kept for inspection instead of being overwritten: it is moved, or
// copied, to "<name>.bad-YYYYMMDD-HHMMSS" beside it. Each damaged file gets a
// name of its own; the newest few of a name are kept and older ones removed.
#include <string>

namespace engine {

inline constexpr int kKeptDamagedFiles = 5;

struct KeptAside {
    bool ok = false;
    std::string path;   // where the file now is (or its copy)
    std::string error;  // why it could not be kept aside
};

enum class KeepAside { Move, Copy };

KeptAside keepAside(const std::string& path, KeepAside how);

}  // namespace engine
