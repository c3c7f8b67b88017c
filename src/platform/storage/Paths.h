#pragma once
// Where the game reads its packaged assets and keeps its player data.
//  - assets: --assets DIR, else "assets/" beside the executable, else the
//    source tree's assets folder (development builds).
//  - data:   --data-dir DIR, else $XDG_DATA_HOME/hexpop, else
//    ~/.local/share/hexpop; created when first asked for.
#include <optional>
#include <string>

namespace engine {

class Paths {
public:
    static const std::string& assetsDir();
    static void setAssetsDir(const std::string& dir);  // empty: back to the default
    static const std::string& dataDir();
    static void setDataDir(const std::string& dir);  // empty: back to the default

    static std::string defaultAssetsDir();
    static std::string defaultDataDir();

    // Resource names come from data files, so they must stay inside the
    // assets folder: no absolute paths and no ".." segments. False with the
    // reason otherwise.
    static bool checkResourceName(const std::string& name, std::string& why);
    // assetsDir()/name for a safe name; nullopt (logged) for a refused one.
    static std::optional<std::string> assetPath(const std::string& name);
    // assetsDir()/folder/name, with `name` itself checked too ("/etc/x" is
    // refused even though "sprites//etc/x" would stay inside).
    static std::optional<std::string> assetPath(const std::string& folder, const std::string& name);
};

}  // namespace engine
