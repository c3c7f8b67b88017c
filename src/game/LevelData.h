#pragma once
// A level document and its cells, as packaged under assets/Level/.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace hexpop {

// Pickup carried by a ball, stored as its integer value.
enum class PropsType : int { None = 0, gold = 1, lightning = 2, dollar = 3, amazon = 4, box = 5 };

// Ball kinds (ballData::ballType).
namespace kind {
constexpr int Empty = 0;
constexpr int FirstColour = 1;
constexpr int LastColour = 7;
constexpr int Bubble = 8;
constexpr int Sha = 9;
constexpr int Bomb = 11;
constexpr int Rainbow = 12;
constexpr int Lightning = 13;
constexpr int Laser = 14;
inline bool isColour(int t) { return t >= FirstColour && t <= LastColour; }
}  // namespace kind

// One cell of a level. Once the level is laid out the board shares these very
// records, so what the rules change on the board changes the catalogue entry
// too (the next level start reloads clean records).
struct ballData {
    int ballType = 0;
    PropsType propsType = PropsType::None;
};

struct LevelData {
    int levelId = 0;
    std::string levelSize;  // "W*H"
    std::vector<std::shared_ptr<ballData>> blocks;
    int MoveNum = 0;
    // The file the level was read from ("Level12.json"), for messages; not stored.
    std::string document;

    // Throws on a document that is not a level: not JSON (std::invalid_argument
    // with the reader's message), a member missing or of the wrong type (the
    // JSON library's exception), or numbers that are not whole or break the
    // format's limits (std::invalid_argument, naming the member).
    static LevelData fromJson(const nlohmann::json& doc);
    static LevelData parse(const std::string& text);
    // The same level with cell records of its own, shared with nothing.
    LevelData freshCopy() const;
    // The document text, members in declaration order.
    std::string toText() const;
};

}  // namespace hexpop
