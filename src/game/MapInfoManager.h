#pragma once
// The level catalogue: every packaged level document, sorted by levelId.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/LevelData.h"

namespace hexpop {

struct LevelLoadError {
    std::string file;
    std::string message;
};

class MapInfoManager {
public:
    static constexpr int kCatalogueLevels = 105;

    static MapInfoManager& Instance();

    std::vector<LevelData> levelDatas;
    std::string filePath;  // where SaveLevelData writes (the assets' "LeveL/" folder)
    // Documents the last load skipped because they do not parse, with the
    // parser's message. A broken document must not take the game down.
    std::vector<LevelLoadError> loadErrors;

    // Reloads and re-parses every document, so the caller gets fresh records
    // that no earlier play has changed.
    std::vector<LevelData> GetAllLevelData();
    void Init();
    // The first entry with that id, or an empty record.
    LevelData GetLevelData(int levelId) const;
    bool CheckIsExistLevel(const std::string& s) const;
    // Reads and parses one document; throws on a missing file or bad document.
    LevelData GetBlockData(const std::string& path) const;
    void SaveLevelData(const LevelData& levelData);

    // The catalogue position that plays level L (levels past 105 repeat it).
    static int catalogPosition(int L);

private:
    MapInfoManager();

    // What each document's text parsed to the last time it was read. Parsing
    // all documents is by far the slowest part of a level start, and a text
    // that has not changed parses to the same level again.
    // What a document was parsed from is kept as its length and a hash, not
    // the text: the catalogue's texts would stay in memory all game long.
    struct ParsedDocument {
        std::size_t textLength = 0;
        std::size_t textHash = 0;
        std::optional<LevelData> level;  // empty when the text is not a level
        std::string error;
    };
    std::map<std::string, ParsedDocument> parsed_;  // by resource name
};

}  // namespace hexpop
