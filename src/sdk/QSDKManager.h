#pragma once
// The facade of advertising, analytics, remote values and outward links.
// Until the native bridge is built every call gets the do-nothing answer:
// remote values give their defaults, switches are off, events go to the log.
// Tests and desktop players can set remote values by hand (setRemoteValue).
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace hexpop {

class QSDKManager {
public:
    static int GetAB(const std::string& key, int defaultValue);
    // The reward-economy switch (A/B group "eid", "lucky_gold_switch" = 1).
    static bool IsFunOpen();
    static void Track513Commit(const std::string& name, std::optional<std::string> value1 = std::nullopt,
                               std::optional<std::string> value2 = std::nullopt,
                               const std::map<std::string, std::string>* param = nullptr);
    static void OnGameEnter();

    // Remote values as the native side would deliver them.
    static void setRemoteValue(const std::string& key, int value);
    // Reads stand-in remote values from a JSON file ({"key": number, ...};
    // "lucky_gold_switch": 1 turns the reward economy on). A missing file
    // changes nothing; a damaged one is reported and ignored.
    static bool loadRemoteValues(const std::string& path);
    static void setFunOpen(bool open);
    static void clearRemoteValues();

    // Every event sent, oldest first (tests read it).
    struct Event { std::string name; std::optional<std::string> value1, value2; };
    static const std::vector<Event>& sentEvents();
    static void clearSentEvents();
};

}  // namespace hexpop
