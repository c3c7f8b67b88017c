#pragma once
// The bridge on Android: every call goes by name to one native Java object,
// the static field "sInstance" of "com.qeb.bridge.QebBridge", fetched once at
// start-up. Show requests hand their actions to the position's callback
// object, and the native side's callbacks come back on its own threads as
// main-thread tasks (Loom). Compiled on the desktop too, where a test drives
// it against a Java stand-in of the native class.
#include <jni.h>

#include <map>
#include <string>
#include <vector>

#include "sdk/bridge/IBridge.h"
#include "sdk/bridge/QAdCallback.h"

namespace hexpop {

class QAndroidProxy : public IBridge {
public:
    static constexpr const char* SdkMainClass = "com.qeb.bridge.QebBridge";
    static constexpr const char* SdkAdCallbackClass = "com.qeb.bridge.interf.IAdCallback";
    static constexpr const char* SdkAbCallbackClass = "com.qeb.bridge.interf.IAbCallback";
    static constexpr const char* SdkNtpCallbackClass = "com.qeb.bridge.interf.INtpCallback";
    static constexpr const char* kInstanceField = "sInstance";

    QAndroidProxy() = default;
    ~QAndroidProxy() override;

    // Fetches the native object and calls its "OnGameInit"; throws
    // std::runtime_error when the class, the field or the call fails.
    void OnGameInit() override;
    bool hasNativeObject() const { return native_ != nullptr; }

    void LoadAd(int32_t position) override;
    bool ShowOpenAd(int32_t position, const QAdEvent* event, SdkAction closeAction) override;
    bool ShowAd(int32_t position, const QAdEvent* event, SdkAction closeAction) override;
    bool Load2ShowAd(int32_t position, const QAdEvent* event, SdkAction closeAction) override;
    void LoadRewardAd(int32_t position) override;
    void Load2ShowRewardAd(int32_t position, const QAdEvent* event, SdkAction rewardAction,
                           SdkAction failAction) override;
    bool ShowRewardAd(int32_t position, const QAdEvent* event, SdkAction rewardAction, SdkAction failAction) override;
    void Load2ShowBanner(int32_t position, const QAdEvent* event) override;
    void SetBannerVisible(bool visible) override;
    bool HadCache(int32_t position) override;
    void AdPageShow(int32_t position, const QAdEvent* event) override;
    void AdPageClick(int32_t position, const QAdEvent* event) override;
    void AddAdListener(int32_t position, const AdAction& action) override;
    std::string GetTestConfig() override;
    void OnGameEnter() override;
    void Jump2PrivacyCenter(const std::string& url) override;
    void Jump2TermsUseCenter(const std::string& url) override;
    void Jump2Email(const std::string& address) override;
    void Jump2GpMark() override;
    void Jump2FbPage(const std::string& url) override;
    bool IsLoadingReady() override;
    int32_t GetNotchScreen() override;
    int32_t GetAdTimes() override;
    int32_t GetFullAdTimes() override;
    std::string GetCrashReporterId() override;
    bool IsUpdateUser() override;
    void SetLogState(bool on) override;
    void PostAbRequest(const std::string& group) override;
    std::string GetAbContent(const std::string& group) override;
    int64_t GetCurrentNtpTime() override;
    bool HadInitNtpTime() override;
    void AddAbListener(const std::string& group, const AbAction& action) override;
    void AddNtpListener(SdkAction action) override;
    void SetAbTest(bool on) override;
    void Track(int32_t source, const std::string& eventName, const std::string& expands) override;
    std::string GetAppName() override;
    std::string GetEmail() override;
    std::string GetSysLanguageCode() override;
    std::string GetSysCountryCode() override;
    std::string GetNetCountryCode() override;
    void SetAppCurrency(const std::string& currencyUnit, float currencyRate, int32_t decimalPoint) override;

private:
    enum class Returns { Void, Boolean, Int, Long, Object };
    struct Answer {
        jboolean z = JNI_FALSE;
        jint i = 0;
        jlong j = 0;
        std::string text;
        bool ok = false;
    };

    // One call of a method of the native object; `ok` false when there is
    // no native object, no such method or the call threw (all logged).
    Answer call(const char* name, const char* signature, Returns returns, std::vector<jvalue> args);
    Answer callWithText(const char* name, const char* signature, Returns returns, int32_t position,
                        const std::string& text, jobject callback = nullptr, bool withPosition = true);
    bool show(const char* name, int32_t position, const QAdEvent* event, bool isReward, SdkAction action,
              SdkAction failAction, Returns returns);
    jmethodID method(JNIEnv* env, const char* name, const char* signature);
    jobject adObject(JNIEnv* env, const std::shared_ptr<QAdCallback>& callback);

    jobject native_ = nullptr;  // global reference
    jclass class_ = nullptr;    // global reference
    std::map<std::string, jmethodID> methods_;
    AdCallbackTable callbacks_;
    std::map<int32_t, jobject> adObjects_;  // the Java side of the positions' callback objects
    std::vector<jobject> otherObjects_;     // A/B and network-time callback objects
    bool reportedMissing_ = false;
};

}  // namespace hexpop
