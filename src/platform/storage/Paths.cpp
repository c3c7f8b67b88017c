/*
 * Finds the assets and data folders and turns resource names into file paths. Both folders live in
 * one process-wide state: the setters store a value, and the getters work out a default when none
 * is set and remember it. The data folder is also created on the first request after a change.
 * Both assetPath forms check the name before they join it to the assets folder, so a refused name
 * gives no path at all.
 */
#include "platform/storage/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"

#ifndef HEXPOP_SOURCE_ASSETS
// A fallback for builds that do not define the macro; being relative, it depends on the working
// directory.
#define HEXPOP_SOURCE_ASSETS "assets"
#endif

namespace engine {
namespace fs = std::filesystem;
namespace {

struct PathState {
    std::string assets;
    std::string data;
    bool assetsResolved = false;
    bool dataResolved = false;
};

// A local static is built on first use, so the folders can be asked for while other statics are
// still being initialised.
PathState& state() {
    static PathState s;
    return s;
}

// An empty HOME counts as unset. The user database comes next, and the last resort is the working
// directory.
std::string homeDir() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return ".";
}

}  // namespace

std::string Paths::defaultAssetsDir() {
    std::error_code ec;
    // On Linux this link names the running executable: /opt/game/hexpop leads to /opt/game/assets.
    // Passing ec makes a failure fall through to the macro instead of throwing.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        fs::path beside = exe.parent_path() / "assets";
        if (fs::is_directory(beside, ec)) return beside.string();
    }
    return HEXPOP_SOURCE_ASSETS;
}

std::string Paths::defaultDataDir() {
    // XDG asks to ignore a relative XDG_DATA_HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::string(xdg) + "/hexpop";
    return homeDir() + "/.local/share/hexpop";
}

const std::string& Paths::assetsDir() {
    PathState& s = state();
    if (!s.assetsResolved) {
        s.assets = defaultAssetsDir();
        s.assetsResolved = true;
    }
    // The reference is to the shared string itself, so a later setAssetsDir changes what an
    // earlier caller sees.
    return s.assets;
}

void Paths::setAssetsDir(const std::string& dir) {
    state().assets = dir;
    state().assetsResolved = !dir.empty();
}

const std::string& Paths::dataDir() {
    PathState& s = state();
    if (!s.dataResolved) {
        if (s.data.empty()) s.data = defaultDataDir();
        std::error_code ec;
        fs::create_directories(s.data, ec);
        if (ec) Log::error("data folder " + s.data + " cannot be created: " + ec.message());
        // Set even when creating the folder failed, so the error is logged once and creation is
        // tried again only after setDataDir.
        s.dataResolved = true;
    }
    return s.data;
}

void Paths::setDataDir(const std::string& dir) {
    state().data = dir;
    state().dataResolved = false;  // created on the next dataDir()
}

bool Paths::checkResourceName(const std::string& name, std::string& why) {
    if (name.empty()) {
        why = "empty resource name";
        return false;
    }
    if (name.find('\0') != std::string::npos) {
        why = "resource name contains a NUL character";
        return false;
    }
    if (name.front() == '/') {
        why = "resource name \"" + name + "\" is an absolute path";
        return false;
    }
    // Compares whole segments: "a/../b" is refused at its second one, while "a..b" passes. With a
    // trailing slash start equals the size, which find and compare both accept, and the last
    // segment is empty.
    for (size_t start = 0; start <= name.size();) {
        size_t slash = name.find('/', start);
        size_t end = slash == std::string::npos ? name.size() : slash;
        if (name.compare(start, end - start, "..") == 0) {
            why = "resource name \"" + name + "\" leaves the assets folder (\"..\")";
            return false;
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return true;
}

std::optional<std::string> Paths::assetPath(const std::string& name) {
    std::string why;
    if (!checkResourceName(name, why)) {
        Log::error("refused: " + why);
        return std::nullopt;
    }
    return assetsDir() + "/" + name;
}

std::optional<std::string> Paths::assetPath(const std::string& folder, const std::string& name) {
    std::string why;
    // Checked before joining because the join would hide an empty name ("sprites/"). The second
    // check, in the other assetPath, covers the folder.
    if (!checkResourceName(name, why)) {
        Log::error("refused: " + why);
        return std::nullopt;
    }
    return assetPath(folder + "/" + name);
}

}  // namespace engine
