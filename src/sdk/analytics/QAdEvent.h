#pragma once
// The statistics record passed with an ad call. Its text (ToString) goes to
// the native side with the call: "ext_key1,fl_box#". A position tags the
// record with its name under ext_key1 before it calls the native side.
#include <string>

#include "sdk/analytics/KeyValueRecord.h"
#include "sdk/analytics/KeyValueText.h"

namespace hexpop {

class QAdEvent : public KeyValueRecord<QAdEvent> {
public:
    static constexpr const char* ExtKey1 = "ext_key1";
    static constexpr const char* ExtKey2 = "ext_key2";
    static constexpr const char* kKey1 = ExtKey1;
    static constexpr const char* kKey2 = ExtKey2;

    // An empty key changes nothing; a missing value is kept as an empty one.
    QAdEvent& putText(const std::string& key, std::optional<std::string> value);

    std::string ToString() const { return pairs_.encode(); }
    const KeyValueText& pairs() const { return pairs_; }

private:
    KeyValueText pairs_;
};

// The record's text, or the empty text without a record.
inline std::string statisticsText(const QAdEvent* event) { return event ? event->ToString() : std::string(); }

}  // namespace hexpop
