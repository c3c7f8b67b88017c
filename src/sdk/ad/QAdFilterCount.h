#pragma once
// After each show refuses the next `intervalCount` requests that reach it and
// allows the one after them. The requests counted since the last show are
// kept under "AdFilter_Count__" + name; with no show recorded yet it allows.
#include "sdk/ad/QRemoteAdFilter.h"

namespace hexpop {

class QAdFilterCount : public QRemoteAdFilter {
public:
    static constexpr const char* Prefix = "AdFilter_Count_";

    QAdFilterCount(const std::string& name, std::string abName, std::string abKey, int32_t intervalCount)
        : QRemoteAdFilter(Prefix, name, std::move(abName), std::move(abKey)), _intervalCount(intervalCount) {}

    bool Filter(QAdPosition& position) override;
    void OnShow(QAdPosition& position) override;
    int32_t intervalCount() const { return _intervalCount; }

private:
    int32_t _intervalCount;
};

}  // namespace hexpop
