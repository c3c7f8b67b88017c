#include "game/LevelData.h"

#include <nlohmann/json.hpp>

namespace hexpop {

LevelData LevelData::fromJson(const nlohmann::json& doc) {
    LevelData d;
    d.levelId = doc.at("levelId").get<int>();
    d.levelSize = doc.at("levelSize").get<std::string>();
    for (const auto& b : doc.at("blocks")) {
        auto cell = std::make_shared<ballData>();
        cell->ballType = b.at("ballType").get<int>();
        cell->propsType = static_cast<PropsType>(b.at("propsType").get<int>());
        d.blocks.push_back(std::move(cell));
    }
    d.MoveNum = doc.at("MoveNum").get<int>();
    return d;
}

LevelData LevelData::parse(const std::string& text) { return fromJson(nlohmann::json::parse(text)); }

LevelData LevelData::freshCopy() const {
    LevelData copy;
    copy.levelId = levelId;
    copy.levelSize = levelSize;
    copy.MoveNum = MoveNum;
    copy.blocks.reserve(blocks.size());
    for (const auto& b : blocks) copy.blocks.push_back(std::make_shared<ballData>(*b));
    return copy;
}

std::string LevelData::toText() const {
    nlohmann::ordered_json blocksJson = nlohmann::ordered_json::array();
    for (const auto& b : blocks)
        blocksJson.push_back({{"ballType", b->ballType}, {"propsType", static_cast<int>(b->propsType)}});
    nlohmann::ordered_json doc;
    doc["levelId"] = levelId;
    doc["levelSize"] = levelSize;
    doc["blocks"] = blocksJson;
    doc["MoveNum"] = MoveNum;
    return doc.dump();
}

}  // namespace hexpop
