/*
 * Keeps remote values, the reward switch and the sent events in one process-wide State behind
 * static methods. Values arrive one at a time through setRemoteValue or in bulk through
 * loadRemoteValues, and GetAB reads them back. The switch is stored on its own: setting its remote
 * value by hand does not move it, while loading a file works it out anew.
 */
#include "sdk/QSDKManager.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace hexpop {
namespace {
struct State {
    std::map<std::string, int> remote;
    bool funOpen = false;
    std::vector<QSDKManager::Event> events;
};
// Built on the first call, so it does not depend on the order in which static objects are
// initialised.
State& state() {
    static State s;
    return s;
}
}  // namespace

int QSDKManager::GetAB(const std::string& key, int defaultValue) {
    // find, unlike operator[], does not add the missing key.
    auto it = state().remote.find(key);
    return it == state().remote.end() ? defaultValue : it->second;
}

bool QSDKManager::IsFunOpen() { return state().funOpen; }

void QSDKManager::Track513Commit(const std::string& name, std::optional<std::string> value1,
                                 std::optional<std::string> value2, const std::map<std::string, std::string>*) {
    engine::Log::debug("SDK>>>>event " + name + (value1 ? " " + *value1 : "") + (value2 ? " " + *value2 : ""));
    // The strings are moved out here, so the log line has to be built first.
    state().events.push_back({name, std::move(value1), std::move(value2)});
}

void QSDKManager::OnGameEnter() { engine::Log::debug("SDK>>>>OnGameEnter"); }

void QSDKManager::setRemoteValue(const std::string& key, int value) { state().remote[key] = value; }
void QSDKManager::setFunOpen(bool open) { state().funOpen = open; }

bool QSDKManager::loadRemoteValues(const std::string& path) {
    std::ifstream f(path);
    if (!f) return false;
    // With exceptions turned off, a syntax error gives a discarded value, which is not an object
    // and so takes the error path below.
    nlohmann::json doc = nlohmann::json::parse(f, nullptr, false);
    if (!doc.is_object()) {
        engine::Log::error("remote values " + path + " ignored: not a JSON object of numbers");
        return false;
    }
    for (const auto& [key, value] : doc.items()) {
        if (!value.is_number_integer()) {
            engine::Log::warn("remote value " + key + " in " + path + " ignored: not a whole number");
            continue;
        }
        // Adds to what is already held: keys that the file does not name keep their values.
        setRemoteValue(key, value.get<int>());
    }
    // Has to follow the loop to see the new values. Without the key the default 2 leaves the
    // switch off.
    setFunOpen(GetAB("lucky_gold_switch", 2) == 1);
    engine::Log::info("remote values read from " + path);
    return true;
}
void QSDKManager::clearRemoteValues() {
    state().remote.clear();
    state().funOpen = false;
}
const std::vector<QSDKManager::Event>& QSDKManager::sentEvents() { return state().events; }
void QSDKManager::clearSentEvents() { state().events.clear(); }

}  // namespace hexpop
