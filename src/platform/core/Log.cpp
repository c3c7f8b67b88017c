/*
 * Sends each line that passes the level to standard error, and also to a file and a capture string
 * when these are set. The settings live in one LogState; write() holds its mutex for the whole
 * line, so lines from several threads do not mix.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>

namespace engine {
namespace {
struct LogState {
    std::mutex mutex;
    Log::Level level = Log::Level::Info;
    std::ofstream file;
    // Not owned: the string must live until captureTo() is given another one or nullptr.
    std::string* capture = nullptr;
};
// Built on first use, so static constructors elsewhere can log already.
LogState& state() {
    static LogState s;
    return s;
}
const char* label(Log::Level l) {
    switch (l) {
        case Log::Level::Debug: return "debug";
        case Log::Level::Info: return "info";
        case Log::Level::Warn: return "warn";
        case Log::Level::Error: return "error";
        default: return "";
    }
}
}  // namespace

void Log::write(Level lvl, const std::string& line) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // Off is the highest level, so as the threshold it drops everything from Debug to Error.
    if (lvl < s.level) return;
    std::string text = std::string("[") + label(lvl) + "] " + line + "\n";
    std::cerr << text;
    if (s.file.is_open()) s.file << text << std::flush;
    if (s.capture) *s.capture += text;
}

void Log::setLevel(Level l) { state().level = l; }
Log::Level Log::level() { return state().level; }

bool Log::setFile(const std::string& path) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (s.file.is_open()) s.file.close();
    if (path.empty()) return true;
    s.file.open(path, std::ios::app);
    return s.file.is_open();
}

void Log::captureTo(std::string* sink) {
    std::lock_guard lock(state().mutex);
    state().capture = sink;
}

// Matches the exact lower-case names; for other text `out` keeps its value.
bool Log::parseLevel(const std::string& text, Level& out) {
    if (text == "debug") out = Level::Debug;
    else if (text == "info") out = Level::Info;
    else if (text == "warn") out = Level::Warn;
    else if (text == "error") out = Level::Error;
    else if (text == "off") out = Level::Off;
    else return false;
    return true;
}

}  // namespace engine
