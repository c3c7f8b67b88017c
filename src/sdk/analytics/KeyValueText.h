#pragma once
// The insertion-ordered key/value pairs of an event or an ad statistics
// record, and their text form: key + "," + value + "#" for every pair, in the
// order they were put ("eb_key1,7#eb_key2,1#"). Nothing is escaped: the keys
// are the game's own names and the values plain decimal or short texts.
#include <string>
#include <utility>
#include <vector>

namespace hexpop {

class KeyValueText {
public:
    static constexpr const char* kSplitKey = ",";
    static constexpr const char* kSplitArray = "#";

    // Adds a pair. A key that is already there keeps its first value (adding
    // it twice is a caller's mistake, reported in the log); `owner` names the
    // event or record in that report.
    void add(const std::string& key, std::string value, const std::string& owner);
    void remove(const std::string& key);
    const std::string* find(const std::string& key) const;
    bool empty() const { return pairs_.empty(); }
    const std::vector<std::pair<std::string, std::string>>& pairs() const { return pairs_; }

    std::string encode() const;

private:
    std::vector<std::pair<std::string, std::string>> pairs_;
};

}  // namespace hexpop
