/*
 * Decides which sizes, whole numbers and move budgets a level may contain. The readers return an
 * empty optional for input they refuse, and the limit checks return a message, or an empty text
 * when the value is allowed. Nothing is kept between calls, so callers choose whether to throw,
 * log or collect the result.
 */
#include "game/LevelFormat.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <string_view>

#include <nlohmann/json.hpp>

namespace hexpop {

namespace {

std::optional<int> positiveDecimal(std::string_view text) {
    // The digit test comes first because from_chars would accept a leading minus sign.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
        return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Zero and numbers beyond int fail here, while leading zeros pass: "007" gives 7.
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
    return value;
}

}  // namespace

std::optional<LevelSize> parseLevelSize(const std::string& text) {
    // Only the first star splits the text. In "9*9*9" the height part is "9*9", and in "11*" it is
    // empty; both are refused.
    const auto star = text.find('*');
    if (star == std::string::npos) return std::nullopt;
    const std::string_view all(text);
    auto width = positiveDecimal(all.substr(0, star));
    auto height = positiveDecimal(all.substr(star + 1));
    if (!width || !height) return std::nullopt;
    return LevelSize{*width, *height};
}

std::optional<int> wholeInt(const nlohmann::json& value) {
    constexpr long long kLowest = std::numeric_limits<int>::min(), kHighest = std::numeric_limits<int>::max();
    // Unsigned values need their own test: read as long long, 18446744073709551615 would turn into
    // -1 and pass the range check.
    if (value.is_number_unsigned()) {
        if (value.get<unsigned long long>() > static_cast<unsigned long long>(kHighest)) return std::nullopt;
    } else if (!value.is_number_integer() || value.get<long long>() < kLowest || value.get<long long>() > kHighest) {
        return std::nullopt;
    }
    return value.get<int>();
}

std::string notWholeIntProblem(const std::string& member, const nlohmann::json& value) {
    return "\"" + member + "\" must be a whole number from " + std::to_string(std::numeric_limits<int>::min()) + " to " +
           std::to_string(std::numeric_limits<int>::max()) + " (found " + value.dump() + ")";
}

// Reports one problem at a time, width before height: 12*200 gives only the width message.
std::string levelSizeProblem(long long width, long long height) {
    const std::string size = std::to_string(width) + "*" + std::to_string(height);
    if (width < 1 || height < 1) return "\"levelSize\" " + size + " must be at least 1*1";
    if (width > kMaxLevelWidth)
        return "\"levelSize\" " + size + " is wider than the board's " + std::to_string(kMaxLevelWidth) + " columns";
    if (height > kMaxLevelHeight)
        return "\"levelSize\" " + size + " is higher than the " + std::to_string(kMaxLevelHeight) +
               " rows a level may have";
    return {};
}

std::string moveBudgetProblem(long long moves) {
    if (moves < 1) return "\"MoveNum\" must be at least 1 (found " + std::to_string(moves) + ")";
    if (moves > kMaxLevelMoves)
        return "\"MoveNum\" must be at most " + std::to_string(kMaxLevelMoves) + " (found " + std::to_string(moves) + ")";
    return {};
}

}  // namespace hexpop
