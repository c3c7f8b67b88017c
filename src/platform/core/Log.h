#pragma once
// The game's log: one line per message, to standard error and optionally a file.
#include <string>

namespace engine {

class Log {
public:
    enum class Level { Debug = 0, Info, Warn, Error, Off };

    static void debug(const std::string& line) { write(Level::Debug, line); }
    static void info(const std::string& line) { write(Level::Info, line); }
    static void warn(const std::string& line) { write(Level::Warn, line); }
    static void error(const std::string& line) { write(Level::Error, line); }
    static void write(Level level, const std::string& line);

    // Messages below this level are dropped (default Info).
    static void setLevel(Level level);
    static Level level();
    // Also appends every line to this file; an empty path stops that.
    static bool setFile(const std::string& path);
    // For tests: keeps the last lines written, to assert on.
    static void captureTo(std::string* sink);
    static bool parseLevel(const std::string& text, Level& out);
};

}  // namespace engine
