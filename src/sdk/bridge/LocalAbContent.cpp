#include "sdk/bridge/LocalAbContent.h"

#include <fstream>

#include "platform/core/Log.h"

namespace hexpop {

LocalAbContent& LocalAbContent::Instance() {
    static LocalAbContent instance;
    return instance;
}

std::string LocalAbContent::contentFor(const std::string& group, const std::string& proxyAnswer) const {
    auto it = groups_.find(group);
    if (it != groups_.end()) return it->second.dump();
    return silenced_ ? std::string() : proxyAnswer;
}

void LocalAbContent::setValue(const std::string& group, const std::string& key, nlohmann::json value) {
    nlohmann::json& values = groups_[group];
    if (!values.is_object()) values = nlohmann::json::object();
    values[key] = std::move(value);
}

void LocalAbContent::clear() {
    groups_.clear();
    silenced_ = false;
}

bool LocalAbContent::loadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) return false;
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (!doc.is_object()) {
        engine::Log::error("remote values " + path + " ignored: not a JSON object of A/B groups");
        return false;
    }
    for (const auto& [group, values] : doc.items()) {
        if (!values.is_object()) {
            engine::Log::warn("remote values of group " + group + " in " + path + " ignored: not a JSON object");
            continue;
        }
        for (const auto& [key, value] : values.items()) setValue(group, key, value);
    }
    engine::Log::info("remote values read from " + path);
    return true;
}

}  // namespace hexpop
