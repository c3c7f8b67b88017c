#pragma once
// The board snapshot: the cell centres whose pickup the player has collected
// in the current level, kept in the encrypted persistent file "Infos.json"
// so that restarting the level, or the app, does not hand them out again.
//
// A snapshot that exists but cannot be read or deciphered is logged, kept
// aside as "Infos.json.bad-<time>", and the game goes on with an empty list.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Math.h"

namespace hexpop {

struct Infos {
    std::vector<engine::Vec2> objList;
};
void to_json(nlohmann::json& j, const Infos& infos);
void from_json(const nlohmann::json& j, Infos& infos);
// The snapshot as JSON text, {"objList":[{"x":..,"y":..},...]}.
std::string infosText(const Infos& infos);

class GameInfo {
public:
    static constexpr const char* kFileName = "Infos.json";

    static GameInfo& Instance();

    // Makes sure the file exists, then reads it.
    Infos GetInfos();
    // Replaces the file's content; on disk when it returns.
    void WriteInfos(const Infos& gf);
    // Reads the file, replaces its list by `list`, writes it back.
    void setList(const std::vector<engine::Vec2>& list);
    // The same without waiting: the write happens on the background writer.
    void setListSoon(const std::vector<engine::Vec2>& list);
    // Writes an empty snapshot when there is none.
    void isInfosExist();

private:
    GameInfo() = default;
};

}  // namespace hexpop
