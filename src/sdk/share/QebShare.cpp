/*
 * Passes the screens' calls to the one ShareMgr, setting the share switch afresh before a check or
 * an entry so that the component acts on the current switches, not on earlier ones.
 */
#include "sdk/share/QebShare.h"

#include "sdk/share/ShareMgr.h"

namespace hexpop {

void QebShare::CheckShare() {
    ShareMgr& mgr = ShareMgr::Instance();
    mgr.SetShareAppSwitch(ShareMgr::sharingAllowed());
    mgr.CheckShare();
}

void QebShare::EnterShare(int from) {
    ShareMgr& mgr = ShareMgr::Instance();
    mgr.SetShareAppSwitch(ShareMgr::sharingAllowed());
    mgr.EnterShare(from);
}

void QebShare::AddListener(const ShareAction& action) { ShareMgr::Instance().AddListener(action); }
void QebShare::RemoveListener(const ShareAction& action) { ShareMgr::Instance().RemoveListener(action); }

}  // namespace hexpop
