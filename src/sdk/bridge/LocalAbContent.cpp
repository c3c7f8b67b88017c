#include "sdk/bridge/LocalAbContent.h"

#include <limits>

#include "platform/core/Log.h"
#include "platform/storage/JsonReader.h"
#include "sdk/bridge/JsonValue.h"

namespace hexpop {

LocalAbContent& LocalAbContent::Instance() {
    static LocalAbContent instance;
    return instance;
}

// The group's own values win even after silence(); silencing affects just the groups that have no
// entry.
std::string LocalAbContent::contentFor(const std::string& group, const std::string& proxyAnswer) const {
    auto it = groups_.find(group);
    if (it != groups_.end()) return it->second.dump();
    return silenced_ ? std::string() : proxyAnswer;
}

void LocalAbContent::setValue(const std::string& group, const std::string& key, nlohmann::json value) {
    nlohmann::json& values = groups_[group];
    // A group seen for the first time starts as JSON null and is made an object before the key is
    // set.
    if (!values.is_object()) values = nlohmann::json::object();
    values[key] = std::move(value);
}

void LocalAbContent::clear() {
    groups_.clear();
    silenced_ = false;
}

// True means the file was read as an object, even if some of its members were skipped.
bool LocalAbContent::loadFile(const std::string& path, const std::string& appGroup) {
    const engine::JsonRead read = engine::readJsonFile(path);
    if (read.file == engine::FileReadStatus::Missing) return false;
    if (!read.ok()) {
        engine::Log::error("remote values ignored: " + read.error);
        return false;
    }
    if (!read.value.is_object()) {
        engine::Log::error("remote values " + path + " ignored: not a JSON object");
        return false;
    }
    // A whole number the game cannot hold would quietly turn into the key's
    // default at every lookup: say so once, here, and leave it out.
    auto fits = [&](const std::string& name, const nlohmann::json& value) {
        int narrow = 0;
        // Only whole numbers are range-checked; inside a group, texts, fractions and booleans pass
        // as they are. 3000000000 does not fit an int, so it is warned about and left out.
        if (!value.is_number_integer() || jsonvalue::convert(value, narrow)) return true;
        engine::Log::warn("remote value " + name + " in " + path + " ignored: " + value.dump() +
                          " is outside the whole numbers the game reads (" +
                          std::to_string(std::numeric_limits<int>::min()) + " to " +
                          std::to_string(std::numeric_limits<int>::max()) + ")");
        return false;
    };
    // Members come in key order, so a later one overwrites an earlier one: with both "eid":
    // {"lucky_gold_switch": 2} and a plain "lucky_gold_switch": 1, the plain 1 stays. An empty
    // group object sets nothing and leaves the group without an entry.
    for (const auto& [key, value] : read.value.items()) {
        if (value.is_object()) {
            for (const auto& [member, v] : value.items())
                if (fits(key + "/" + member, v)) setValue(key, member, v);
        } else if (value.is_number_integer()) {
            if (fits(key, value)) setValue(groupOf(key, appGroup), key, value);
        } else {
            engine::Log::warn("remote value " + key + " in " + path + " ignored: neither a group nor a whole number");
        }
    }
    engine::Log::info("remote values read from " + path);
    return true;
}

std::string LocalAbContent::groupOf(const std::string& key, const std::string& appGroup) {
    if (key == "lucky_gold_switch") return "eid";
    if (key == "fun_rate_switch") return "rate";
    if (key == "audit_mode_switch") return "audit_mode";
    return appGroup;
}

}  // namespace hexpop
