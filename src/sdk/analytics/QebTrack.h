#pragma once
// The static entry of analytics events: an event of source 512 or 513 with up
// to two values under eb_key1 and eb_key2, built (Track512/Track513) or built
// and sent (the Commit forms). Each value is a text (which may be missing) or
// a number.
#include <optional>
#include <string>

#include "sdk/analytics/QTrack.h"

namespace hexpop {

class QebTrack {
public:
    static constexpr int16_t kSource512 = 512;
    static constexpr int16_t kSource513 = 513;

    template <class A, class B>
    static QTrack Track512(const std::string& name, A value1, B value2) {
        return make(kSource512, name, std::move(value1), std::move(value2));
    }
    template <class A, class B>
    static QTrack Track513(const std::string& name, A value1, B value2) {
        return make(kSource513, name, std::move(value1), std::move(value2));
    }
    template <class A, class B>
    static void Track512Commit(const std::string& name, A value1, B value2) {
        Track512(name, std::move(value1), std::move(value2)).Commit();
    }
    template <class A, class B>
    static void Track513Commit(const std::string& name, A value1, B value2) {
        Track513(name, std::move(value1), std::move(value2)).Commit();
    }

private:
    static std::optional<std::string> value(std::optional<std::string> v) { return v; }
    static std::optional<std::string> value(const char* v) { return v ? std::optional<std::string>(v) : std::nullopt; }
    static std::optional<std::string> value(const std::string& v) { return v; }
    static std::optional<std::string> value(int v) { return std::to_string(v); }

    template <class A, class B>
    static QTrack make(int16_t src, const std::string& name, A value1, B value2) {
        QTrack track(src, name);
        track.Put12(value(std::move(value1)), value(std::move(value2)));
        return track;
    }
};

}  // namespace hexpop
