#pragma once
// The first `firstNoShowTimes` checks of an install refuse, every later one
// allows. Every check is counted, whatever its outcome, under
// "AdFilter_First__" + name.
#include "sdk/ad/QRemoteAdFilter.h"

namespace hexpop {

class QAdFilterFirstNoShow : public QRemoteAdFilter {
public:
    static constexpr const char* Prefix = "AdFilter_First_";

    QAdFilterFirstNoShow(const std::string& name, std::string abName, std::string abKey, int32_t firstNoShowTimes)
        : QRemoteAdFilter(Prefix, name, std::move(abName), std::move(abKey)), _firstNoShowTimes(firstNoShowTimes) {}

    bool Filter(QAdPosition& position) override;
    void OnShow(QAdPosition&) override {}
    int32_t firstNoShowTimes() const { return _firstNoShowTimes; }

private:
    int32_t _firstNoShowTimes;
};

}  // namespace hexpop
