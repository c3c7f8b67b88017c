#pragma once
// The sharing component on Android: the static field "sInstance" of the Java
// class "com.bridge.share.ShareMgr". A failing start is logged and then
// ignored: without the component nothing ever arrives.
#include <jni.h>

#include "sdk/share/ShareNotices.h"
#include "sdk/share/ShareTypes.h"

namespace hexpop {

class ShareAndroidProxy : public IShare {
public:
    static constexpr const char* kShareClass = "com.bridge.share.ShareMgr";
    static constexpr const char* kShareCallbackInterface = "com.bridge.share.interf.IShareCallback";

    ~ShareAndroidProxy() override;

    void OnGameInit() override;
    void CheckShare() override;
    void EnterShare(int from) override;
    void SetShareAppSwitch(bool open) override;
    void AddFissionAppListener(const ShareAction& action) override;
    bool hasNativeObject() const { return native_ != nullptr; }

private:
    void call(const char* name, const char* signature, const jvalue* args);

    jobject native_ = nullptr;  // global reference
    jobject listener_ = nullptr;
};

}  // namespace hexpop
