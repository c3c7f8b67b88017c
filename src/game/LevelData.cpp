/*
 * Turns level text into a LevelData record and back. parse runs the text through the JSON reader
 * and hands the tree to fromJson, which checks members as it reads them and throws at the first
 * that fails, so a caller gets a complete level or an exception. The number of cells is not
 * compared with levelSize here.
 */
#include "game/LevelData.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "game/LevelFormat.h"
#include "platform/storage/JsonReader.h"

namespace hexpop {

namespace {

int wholeNumber(const nlohmann::json& record, const char* name) {
    const nlohmann::json& value = record.at(name);
    const auto number = wholeInt(value);
    if (!number) throw std::invalid_argument(notWholeIntProblem(name, value));
    return *number;
}

// Turns the problem texts of LevelFormat.h, where an empty text means no problem, into exceptions.
void require(const std::string& problem) {
    if (!problem.empty()) throw std::invalid_argument(problem);
}

}  // namespace

LevelData LevelData::fromJson(const nlohmann::json& doc) {
    LevelData d;
    d.levelId = wholeNumber(doc, "levelId");
    d.levelSize = doc.at("levelSize").get<std::string>();
    const auto size = parseLevelSize(d.levelSize);
    if (!size) throw std::invalid_argument("\"levelSize\" \"" + d.levelSize + "\" is not two positive numbers joined by \"*\"");
    require(levelSizeProblem(size->width, size->height));
    const nlohmann::json& blocks = doc.at("blocks");
    if (!blocks.is_array()) throw std::invalid_argument("\"blocks\" is not an array");
    for (const auto& b : blocks) {
        auto cell = std::make_shared<ballData>();
        cell->ballType = wholeNumber(b, "ballType");
        // PropsType has int as its underlying type, so a number without an enumerator survives the
        // cast and can still be reported by its value.
        cell->propsType = static_cast<PropsType>(wholeNumber(b, "propsType"));
        d.blocks.push_back(std::move(cell));
    }
    d.MoveNum = wholeNumber(doc, "MoveNum");
    require(moveBudgetProblem(d.MoveNum));
    return d;
}

LevelData LevelData::parse(const std::string& text) {
    engine::JsonRead doc = engine::parseJson(text, "level document");
    if (!doc.ok()) throw std::invalid_argument(doc.reason);
    return fromJson(doc.value);
}

// Copying the struct would copy the shared pointers and leave both levels with the same cells, so
// each ballData is cloned.
LevelData LevelData::freshCopy() const {
    LevelData copy;
    copy.levelId = levelId;
    copy.levelSize = levelSize;
    copy.MoveNum = MoveNum;
    copy.document = document;
    copy.blocks.reserve(blocks.size());
    for (const auto& b : blocks) copy.blocks.push_back(std::make_shared<ballData>(*b));
    return copy;
}

std::string LevelData::toText() const {
    // ordered_json keeps members in insertion order; plain json would sort them by name.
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
