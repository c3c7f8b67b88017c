#pragma once
// One analytics event under construction: an event source code (512 or 513),
// a name and insertion-ordered pairs. Commit sends it to the native side as
// (source, name, "key,value#..."), the event's expands text.
#include <cstdint>
#include <string>

#include "sdk/analytics/KeyValueRecord.h"
#include "sdk/analytics/KeyValueText.h"

namespace hexpop {

class QTrack : public KeyValueRecord<QTrack> {
public:
    static constexpr const char* EbKey1 = "eb_key1";
    static constexpr const char* EbKey2 = "eb_key2";
    static constexpr const char* kKey1 = EbKey1;
    static constexpr const char* kKey2 = EbKey2;

    QTrack(int16_t src, std::string name) : src_(src), name_(std::move(name)) {}

    // An empty key changes nothing; a missing value takes the key out.
    QTrack& putText(const std::string& key, std::optional<std::string> value);

    std::string expands() const { return pairs_.encode(); }
    int16_t source() const { return src_; }
    const std::string& name() const { return name_; }

    // Sends the event through the bridge.
    void Commit() const;

private:
    int16_t src_;
    std::string name_;
    KeyValueText pairs_;
};

}  // namespace hexpop
