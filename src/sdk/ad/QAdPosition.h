#pragma once
// The game's side of one native ad position: its id and name, the bridge
// calls to load and show it, and the filters that decide whether it may show
// now. Filters are consulted in list order and the first refusal stops the
// check, so the filters after it keep their counters.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/ad/QIAdFilter.h"
#include "sdk/analytics/QAdEvent.h"
#include "sdk/bridge/BridgeTypes.h"

namespace hexpop {

class QAdPosition {
public:
    using FilterList = std::vector<std::shared_ptr<QIAdFilter>>;

    virtual ~QAdPosition() = default;

    int32_t PositionId;
    std::string Name;

    // The prefix of every log line about the position: "[FullAd,name:fl_box,pId:3]".
    std::string LogTag() const;

    void LoadAd();
    bool HadCache();
    void AddAdFilter(const FilterList& filters);
    const std::optional<FilterList>& AdFilters() const { return AdFilters_; }

    virtual bool CheckFilter4Load() { return true; }
    // Every filter in order until one refuses; true with no filters.
    bool CheckFilter4Show();
    // Tells every filter that a show happened.
    void OnFilterShow();

    static void AddAdListener(int32_t positionId, const AdAction& action);
    static void RemoveAdListener(int32_t positionId, const AdAction& action);

protected:
    QAdPosition(const char* kind, std::string name, int32_t positionId)
        : PositionId(positionId), Name(std::move(name)), kind_(kind) {}

    // Only the VIP filters, all of them: true when none refuses.
    bool vipFiltersAllow();
    // Asks the native side to load the position when its load check passes.
    bool loadWhenAllowed();
    // The record to send: a copy of `event` (a new one without) that carries
    // this position's name under ext_key1.
    QAdEvent tagged(const QAdEvent* event) const;

private:
    const char* kind_;
    std::optional<FilterList> AdFilters_;
};

}  // namespace hexpop
