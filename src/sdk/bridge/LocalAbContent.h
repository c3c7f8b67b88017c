#pragma once
// The remote values the desktop answers with. Without the native SDK the
// proxies answer every A/B group with their own fixed text (every switch on);
// a developer or a test can put other values in their place:
//  - a group given values here answers with exactly those values;
//  - after silence(), a group given none answers with no values at all, as
//    a native side that has delivered nothing, so every value takes its default.
// The developer's file (remote_config.json in the data folder) holds one
// object per A/B group: {"eid": {"lucky_gold_switch": 2}, "<app group>": {"pot_switch": 1}}.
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
    // damaged one, or a member that is not an object, is reported and skipped.
    bool loadFile(const std::string& path);

private:
    std::map<std::string, nlohmann::json> groups_;
    bool silenced_ = false;
};

}  // namespace hexpop
