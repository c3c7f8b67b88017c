#pragma once
// A rule that decides whether an ad position may show now (Filter) and
// learns that it did (OnShow).
namespace hexpop {

class QAdPosition;

class QIAdFilter {
public:
    virtual ~QIAdFilter() = default;
    // True: a show is allowed now.
    virtual bool Filter(QAdPosition& position) = 0;
    // A show has happened.
    virtual void OnShow(QAdPosition& position) = 0;
    // Load checks consult only the VIP filters.
    virtual bool isVip() const { return false; }
};

}  // namespace hexpop
