/*
 * Loads the level documents into a list sorted by id and picks levels from it. Each Init reads the
 * texts again but parses only those whose length or hash changed, keeping the parsed levels in
 * parsed_ and handing copies to levelDatas. Boards may therefore alter the cells of levelDatas,
 * since the next Init replaces them with clean ones.
 */
#include "game/MapInfoManager.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/storage/FileReader.h"
#include "platform/storage/JsonReader.h"
#include "platform/storage/Paths.h"
#include "platform/storage/Resources.h"

namespace hexpop {

MapInfoManager& MapInfoManager::Instance() {
    static MapInfoManager instance;
    return instance;
}

MapInfoManager::MapInfoManager() : filePath(engine::Paths::assetsDir() + "/LeveL/") {}

int MapInfoManager::catalogPosition(int L) {
    if (L < 1) return 0;  // a damaged level number plays the first entry (L - 1 would overflow at the lowest int)
    // Level 106 has remainder 1 and plays position 0; level 209 has remainder 104 and plays
    // position 103. A remainder of 0 gives -1, which is raised to 0 below.
    int p = L <= kCatalogueLevels ? L - 1 : (L % kCatalogueLevels) - 1;
    return p < 0 ? 0 : p;
}

void MapInfoManager::Init() {
    levelDatas.clear();
    loadErrors.clear();
    std::map<std::string, ParsedDocument> seen;
    for (auto& asset : engine::Resources::loadTextAssets("Level")) {
        ParsedDocument doc;
        const std::size_t length = asset.text.size(), hash = std::hash<std::string>{}(asset.text);
        auto known = parsed_.find(asset.name);
        if (known != parsed_.end() && known->second.textLength == length && known->second.textHash == hash) {
            // Failures are remembered too, so an unchanged broken document is reported again
            // without being parsed again.
            doc = std::move(known->second);
        } else {
            doc.textLength = length;
            doc.textHash = hash;
            try {
                doc.level = LevelData::parse(asset.text);
            } catch (const std::exception& e) {
                doc.error = engine::jsonErrorText(e);
            }
        }
        if (doc.level) {
            // Records of their own, so what a board changes never reaches the next load.
            levelDatas.push_back(doc.level->freshCopy());
            levelDatas.back().document = asset.fileName;
        } else {
            loadErrors.push_back({asset.fileName, doc.error});
            engine::Log::error("level document " + asset.fileName + " skipped: " + doc.error);
        }
        seen.emplace(asset.name, std::move(doc));
    }
    // Replacing the map also drops the entries of documents that no longer exist.
    parsed_ = std::move(seen);
    // Stable, so of two documents with the same id the first loaded stays first, and GetLevelData
    // returns that one.
    std::stable_sort(levelDatas.begin(), levelDatas.end(),
                     [](const LevelData& a, const LevelData& b) { return a.levelId < b.levelId; });
}

// Copying the list copies pointers, so the caller's cells are the same records as those in
// levelDatas.
std::vector<LevelData> MapInfoManager::GetAllLevelData() {
    Init();
    return levelDatas;
}

LevelData MapInfoManager::GetLevelData(int levelId) const {
    for (const auto& d : levelDatas)
        if (d.levelId == levelId) return d;
    return LevelData{};
}

bool MapInfoManager::CheckIsExistLevel(const std::string& s) const {
    return std::any_of(levelDatas.begin(), levelDatas.end(),
                       [&](const LevelData& d) { return std::to_string(d.levelId) == s; });
}

LevelData MapInfoManager::GetBlockData(const std::string& path) const {
    const engine::FileRead file = engine::readFile(path);
    if (!file.ok()) throw std::runtime_error("cannot read level document " + file.error);
    return LevelData::parse(file.text);
}

void MapInfoManager::SaveLevelData(const LevelData& levelData) {
    std::string path = filePath + "Level" + std::to_string(levelData.levelId) + ".json";
    std::ofstream f(path, std::ios::trunc);
    f << levelData.toText();
    // Closing flushes the buffer, so the test below also sees a write that fails at the end.
    f.close();
    if (!f) engine::Log::error("cannot write level document " + path);
    std::string id = std::to_string(levelData.levelId);
    // The list is updated even if the write failed, and a new level goes to the end without
    // sorting.
    if (CheckIsExistLevel(id)) {
        for (auto& d : levelDatas)
            if (std::to_string(d.levelId) == id) { d = levelData; break; }
    } else {
        levelDatas.push_back(levelData);
    }
}

}  // namespace hexpop
