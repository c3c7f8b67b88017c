#pragma once
// The limits of the level format, in one place for the catalogue, the level
// check and the board builder. A level is at most as wide as the board between
// the walls, and its height and move budget are bounded so that a document can
// never ask for a board that takes gigabytes and minutes to build (every move
// adds a spare row below the level).
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace hexpop {

inline constexpr int kMaxLevelWidth = 11;   // cells in a full row: the walls and the camera fit stand for 11
inline constexpr int kMaxLevelHeight = 100;  // rows of the level
inline constexpr int kMaxLevelMoves = 999;   // the moves label shows up to three digits

struct LevelSize {
    int width = 0;
    int height = 0;
};

// "W*H" with two positive decimal numbers, width first; nothing else.
std::optional<LevelSize> parseLevelSize(const std::string& text);

// The value of a member that must be a whole number an int holds; nothing for
// 20.5, "20" or 1e10, which would otherwise be cut to some other number.
std::optional<int> wholeInt(const nlohmann::json& value);
// "\"MoveNum\" must be a whole number from … (found 20.5)"
std::string notWholeIntProblem(const std::string& member, const nlohmann::json& value);

// What is wrong with a size or a move budget, or an empty text when the board
// builder lays it out. The texts name the member as the document spells it.
std::string levelSizeProblem(long long width, long long height);
std::string moveBudgetProblem(long long moves);

}  // namespace hexpop
