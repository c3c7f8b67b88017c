#pragma once
// Allows a show once the interval (seconds) has passed since the last one.
// The last show's time is kept under "AdFilter_Time__" + name as a text of
// milliseconds since 1970 UTC; the elapsed time is taken as an absolute
// difference, so a clock set back counts as time gone by.
#include "sdk/ad/QRemoteAdFilter.h"

namespace hexpop {

class QAdFilterTime : public QRemoteAdFilter {
public:
    static constexpr const char* Prefix = "AdFilter_Time_";

    QAdFilterTime(const std::string& name, std::string abName, std::string abKey, int32_t intervalSeconds)
        : QRemoteAdFilter(Prefix, name, std::move(abName), std::move(abKey)), _intervalTime(intervalSeconds) {}

    bool Filter(QAdPosition& position) override;
    void OnShow(QAdPosition& position) override;
    int32_t intervalTime() const { return _intervalTime; }

private:
    int32_t _intervalTime;
};

}  // namespace hexpop
