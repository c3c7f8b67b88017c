#pragma once
// What the time, count and first-show filters share: a preference key made
// of the kind's prefix, one more "_" and the filter's name, and a value that
// a remote A/B value overrides. Before each check the value is refreshed
// from the A/B group with the current value as the default, so a value once
// received stays in force when later remote content lacks the key.
#include <cstdint>
#include <string>

#include "sdk/ad/QIAdFilter.h"

namespace hexpop {

class QRemoteAdFilter : public QIAdFilter {
public:
    const std::string& key() const { return _key; }

protected:
    QRemoteAdFilter(const char* prefix, const std::string& name, std::string abName, std::string abKey)
        : _key(std::string(prefix) + "_" + name), _abName(std::move(abName)), _abKey(std::move(abKey)) {}

    void refresh(int32_t& value) const;

    std::string _key;
    std::string _abName;
    std::string _abKey;
};

}  // namespace hexpop
