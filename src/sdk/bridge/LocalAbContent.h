#pragma once
// The remote values the desktop answers with. Without the native SDK the
// proxies answer every A/B group with their own fixed text (every switch on);
// a developer or a test can put other values in their place:
//  - a group given values here answers with exactly those values;
//  - after silence(), a group given none answers with no values at all, as
//    a native side that has delivered nothing, so every value takes its default.
// The developer's file (remote_config.json in the data folder) holds one
// object per A/B group, {"eid": {"lucky_gold_switch": 2}, "<app group>": {"pot_switch": 1}},
// or plain whole numbers by key, {"lucky_gold_switch": 1, "pot_switch": 1}:
// a switch's key goes to its own group, any other key to the app's group.
// Its values are only ever read as numbers and switches.
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace hexpop {

class LocalAbContent {
public:
    static LocalAbContent& Instance();

    // The text a desktop proxy gives for `group`; `proxyAnswer` when nothing stands in for it.
    std::string contentFor(const std::string& group, const std::string& proxyAnswer) const;

    void setValue(const std::string& group, const std::string& key, nlohmann::json value);
    void silence() { silenced_ = true; }
    // Back to the proxies' own answers.
    void clear();

    // Reads the developer's file. A missing file changes nothing (false); a
    // damaged one is reported and ignored, a member that is neither a group
    // nor a whole number reported and skipped, and so is a whole number that
    // does not fit the game's 32-bit values.
    bool loadFile(const std::string& path, const std::string& appGroup);
    // The group a plain key belongs to: a switch's own group, else the app's.
    static std::string groupOf(const std::string& key, const std::string& appGroup);

private:
    std::map<std::string, nlohmann::json> groups_;
    bool silenced_ = false;
};

}  // namespace hexpop
