// The A/B texts the native SDK hands over, one JSON object a group: every
// remote value the game reads and the three switches, converted from any
// text as the SDK manager converts them.
#include "FuzzSupport.h"
#include "sdk/analytics/QebAb.h"
#include "sdk/bridge/QDefaultProxy.h"
#include "sdk/bridge/QMgr.h"
#include "sdk/facade/QSDKManager.h"
#include "sdk/facade/RemoteKeys.h"

namespace {
// The do-nothing proxy, answering every group with the input.
class TextProxy : public hexpop::QDefaultProxy {
public:
    std::string GetAbContent(const std::string&) override { return text; }
    std::string text;
};
TextProxy* proxy = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet();
    auto owned = std::make_unique<TextProxy>();
    proxy = owned.get();
    hexpop::QMgr::Instance().useBridge(std::move(owned));
    hexpop::QMgr::Instance().log().setOpen(true);  // the lookups' log lines are built too
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hexpop;
    proxy->text = fuzz::text(data, size);
    for (const RemoteKey& key : {remote::numerical_switch, remote::progress_bar_first, remote::progress_bar_second,
                                 remote::progress_bar_logic, remote::leveldollar_nofull, remote::leveldollar_full,
                                 remote::free_props_ad, remote::pot_switch, remote::pot_open_level})
        (void)QSDKManager::GetAB(key);
    (void)QebAb::IsRateOpen();
    (void)QebAb::IsFunOpen();
    (void)QebAb::IsAuditMode();
    QMgr& mgr = QMgr::Instance();
    (void)mgr.GetAb<bool>("eid", "lucky_gold_switch", false);
    (void)mgr.GetAb<std::string>("eid", "lucky_gold_switch", "");
    return 0;
}
