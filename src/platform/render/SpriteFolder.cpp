/*
 * Turns a folder's svg and png files into sorted sprite names.
 */
#include "platform/render/SpriteFolder.h"

#include <algorithm>
#include <filesystem>

#include "platform/storage/Paths.h"

namespace engine {

std::vector<std::string> listSprites(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // Given `ec`, a missing folder yields an empty list instead of throwing.
    for (auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        auto ext = entry.path().extension().string();
        if (entry.is_regular_file(ec) && (ext == ".svg" || ext == ".png")) names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    // Having both a.svg and a.png gives "a" twice; unique drops only neighbours, hence the sort.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::string spritesFolder() { return Paths::assetsDir() + "/sprites"; }

}  // namespace engine
