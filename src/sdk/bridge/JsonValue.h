#pragma once
// Turning a member of a JSON text from the native side into a game value.
// Whole numbers and texts holding one ("12", "-3") give an int; true/false
// (or the texts "true"/"false", any case) give a bool. Anything else does not
// convert, and the caller keeps its default.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace hexpop::jsonvalue {

bool convert(const nlohmann::json& value, int& out);
bool convert(const nlohmann::json& value, bool& out);
bool convert(const nlohmann::json& value, std::string& out);

// Member `key` of the JSON object `text` as T; nullopt when the text is not
// a JSON object, has no such member, or the member is empty or does not convert.
template <class T>
std::optional<T> member(const std::string& text, const std::string& key) {
    if (text.empty() || key.empty()) return std::nullopt;
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) return std::nullopt;
    auto it = doc.find(key);
    if (it == doc.end() || it->is_null()) return std::nullopt;
    if (it->is_string() && it->get_ref<const std::string&>().empty()) return std::nullopt;
    T value{};
    if (!convert(*it, value)) return std::nullopt;
    return value;
}

}  // namespace hexpop::jsonvalue
