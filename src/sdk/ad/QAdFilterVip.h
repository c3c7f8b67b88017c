#pragma once
// Refuses loads and shows while the player is a VIP (the predicate says so).
// No position of this game has one.
#include <functional>

#include "sdk/ad/QIAdFilter.h"

namespace hexpop {

class QAdFilterVip : public QIAdFilter {
public:
    using VipAction = std::function<bool()>;
    explicit QAdFilterVip(VipAction isVip) : _isVip(std::move(isVip)) {}

    bool Filter(QAdPosition& position) override;
    void OnShow(QAdPosition&) override {}
    bool isVip() const override { return true; }

private:
    VipAction _isVip;
};

}  // namespace hexpop
