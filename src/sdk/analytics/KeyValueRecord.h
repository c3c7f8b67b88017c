#pragma once
// What an analytics event and an ad statistics record have in common: typed
// puts that all end in the record's own text put, the two numbered keys, and
// the pair of both. `Record` supplies
//   Record& putText(const std::string& key, std::optional<std::string> value)
// (what a missing value means is the record's own rule) and the key names
// Record::kKey1 and Record::kKey2.
#include <cstdint>
#include <optional>
#include <string>

namespace hexpop {

template <class Record>
class KeyValueRecord {
public:
    Record& Put(const std::string& key, const std::string& value) { return self().putText(key, value); }
    Record& Put(const std::string& key, const char* value) {
        return self().putText(key, value ? std::optional<std::string>(value) : std::nullopt);
    }
    Record& Put(const std::string& key, std::optional<std::string> value) {
        return self().putText(key, std::move(value));
    }
    Record& Put(const std::string& key, int value) { return self().putText(key, std::to_string(value)); }
    Record& Put(const std::string& key, int64_t value) { return self().putText(key, std::to_string(value)); }
    Record& Put(const std::string& key, bool value) { return self().putText(key, value ? "True" : "False"); }

    Record& Put1(int value) { return Put(Record::kKey1, value); }
    Record& Put1(std::optional<std::string> value) { return Put(Record::kKey1, std::move(value)); }
    Record& Put2(int value) { return Put(Record::kKey2, value); }
    Record& Put2(std::optional<std::string> value) { return Put(Record::kKey2, std::move(value)); }

    // value1 under the first key, then value2 under the second; a missing
    // text is skipped (a number never is).
    Record& Put12(std::optional<std::string> value1, std::optional<std::string> value2) {
        if (value1) Put1(std::move(value1));
        if (value2) Put2(std::move(value2));
        return self();
    }
    Record& Put12(int value1, std::optional<std::string> value2) { return Put12(std::to_string(value1), std::move(value2)); }
    Record& Put12(std::optional<std::string> value1, int value2) { return Put12(std::move(value1), std::to_string(value2)); }
    Record& Put12(int value1, int value2) { return Put12(std::to_string(value1), std::to_string(value2)); }

private:
    Record& self() { return static_cast<Record&>(*this); }
};

}  // namespace hexpop
