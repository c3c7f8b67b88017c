// The Android proxy against a real Java VM: a Java stand-in of the native
// SDK object records every call, so each method's name, signature and
// arguments are checked as the VM itself resolves them; its callbacks come
// on Java threads of their own and must reach the game only as main-thread
// tasks; a rewarded request pays only when the stand-in reports the reward.
#include <gtest/gtest.h>
#include <jni.h>

#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Scene.h"
#include "sdk/SdkTestSupport.h"
#include "sdk/android/JavaCallbacks.h"
#include "sdk/android/Jni.h"
#include "sdk/android/QAndroidProxy.h"
#include "sdk/android/ShareAndroidProxy.h"
#include "sdk/bridge/Loom.h"
#include "sdk/bridge/QMgr.h"
#include "sdk/bridge/Sdk.h"
#include "sdk/facade/QAds.h"
#include "sdk/facade/QAdsData.h"
#include "sdk/facade/QSDKManager.h"
#include "sdk/share/QebShare.h"
#include "sdk/share/ShareMgr.h"

namespace hexpop::testing {
namespace {

// One Java VM for the whole test program (a process can make only one).
class JavaVmEnvironment : public ::testing::Environment {
public:
    // The VM starts before the first test and stays up for all of them. Its pointer must be stored
    // before the callback natives are registered and before any helper here asks for jni::env().
    void SetUp() override {
        // The option keeps a bare pointer into this string, so the string must outlive
        // JNI_CreateJavaVM.
        std::string classPath = std::string("-Djava.class.path=") + HEXPOP_JNI_CLASSPATH;
        // -Xrs makes the VM use fewer operating system signals, leaving more of them to the test
        // program. nOptions below must match the length of this array.
        JavaVMOption options[] = {{classPath.data(), nullptr},
                                  {const_cast<char*>("-Xcheck:jni"), nullptr},  // the VM checks every JNI call
                                  {const_cast<char*>("-Xrs"), nullptr}};
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_10;
        args.nOptions = 3;
        args.options = options;
        JavaVM* vm = nullptr;
        void* env = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&vm, &env, &args), JNI_OK);
        jni::setJavaVm(vm);
        ASSERT_TRUE(jni::registerCallbackNatives(static_cast<JNIEnv*>(env)));
    }
};
// The initialiser runs before main, so the environment is registered before the tests start.
// GoogleTest takes ownership of the object, and the constant exists only to make the call happen.
const auto* const kVm = ::testing::AddGlobalTestEnvironment(new JavaVmEnvironment);

// Calls a static method of a stand-in class.
jvalue callStatic(const char* className, const char* name, const char* signature, std::vector<jvalue> args = {}) {
    JNIEnv* env = jni::env();
    // The wrapper releases the class reference at the end of the call. The test thread stays in
    // native code throughout, so plain local references would pile up over the run.
    jni::Local<jclass> type(env, env->FindClass(className));
    jmethodID id = env->GetStaticMethodID(type.get(), name, signature);
    EXPECT_NE(id, nullptr) << className << "." << name;
    jvalue result{};
    // The signature's last character picks the call: "(Z)V" is void, "()Z" boolean, and
    // "()Ljava/lang/String;" ends in a semicolon and so takes the object branch. An int or other
    // primitive result would also land there, so only these three kinds may be used.
    const char returns = std::string(signature).back();
    const jvalue* a = args.empty() ? nullptr : args.data();
    if (returns == 'V') env->CallStaticVoidMethodA(type.get(), id, a);
    else if (returns == 'Z') result.z = env->CallStaticBooleanMethodA(type.get(), id, a);
    else result.l = env->CallStaticObjectMethodA(type.get(), id, a);
    // Few JNI calls are legal while a Java exception is pending, so it is asked about right after
    // the call, where the method's name can still be reported.
    EXPECT_FALSE(jni::failed(env, name));
    // An object result is a local reference that the caller has to release, as takeCalls does by
    // wrapping it.
    return result;
}

// Returns the calls recorded since the last time, one per line, and empties the record, so each
// comparison sees only what happened since the previous one. No calls give an empty vector.
std::vector<std::string> takeCalls(const char* className = "com/qeb/bridge/QebBridge") {
    JNIEnv* env = jni::env();
    jni::Local<jstring> text(env, static_cast<jstring>(callStatic(className, "takeCalls", "()Ljava/lang/String;").l));
    std::vector<std::string> lines;
    std::stringstream all(jni::toUtf8(env, text.get()));
    for (std::string line; std::getline(all, line);) lines.push_back(line);
    return lines;
}

using jni::arg;

// The stand-in's callback object of `position` is told `event` (for `reported`) on a Java thread.
bool fireAd(int position, const char* event, int reported) {
    JNIEnv* env = jni::env();
    jni::Local<jstring> name(env, jni::newString(env, event));
    return callStatic("com/qeb/bridge/QebBridge", "fireAd", "(ILjava/lang/String;I)Z",
                      {arg(position), arg(name.get()), arg(reported)})
        .z;
}
// The usual case: the callback object is told about its own position. Passing another number to
// the longer form shows how a stray event is treated.
bool fireAd(int position, const char* event) { return fireAd(position, event, position); }

// The text is stored on the Java side, so reading it back goes through the proxy's own JNI call
// rather than a C++ map.
void setAbContent(const std::string& group, const std::string& text) {
    JNIEnv* env = jni::env();
    jni::Local<jstring> g(env, jni::newString(env, group));
    jni::Local<jstring> t(env, jni::newString(env, text));
    callStatic("com/qeb/bridge/QebBridge", "setAbContent", "(Ljava/lang/String;Ljava/lang/String;)V",
               {arg(g.get()), arg(t.get())});
}

// A scene with the main-thread queue, and the game's manager on the Android proxy.
struct AndroidBridge : ::testing::Test {
    // The scene exists before the proxy starts and outlives TearDown, where the proxy is replaced,
    // so there is a queue for as long as the proxy can receive callbacks.
    engine::Scene scene;
    ScopedPrefs prefs;
    QAndroidProxy* proxy = nullptr;
    // Listeners noted for an earlier bridge are forgotten so that they are registered anew with
    // this one. The last takeCalls throws away the start-up calls, so each test compares only its
    // own.
    void SetUp() override {
        auto p = std::make_unique<QAndroidProxy>();
        proxy = p.get();
        QMgr::Instance().useBridge(std::move(p));
        QMgr::Instance().forgetListeners();
        QMgr::Instance().OnGameInit();
        ASSERT_TRUE(proxy->hasNativeObject());
        takeCalls();
    }
    // Replacing the bridge gives up the proxy, so the raw pointer must not be used after this.
    void TearDown() override { QMgr::Instance().useBridge(std::make_unique<QDefaultProxy>()); }
    // Queued callbacks run inside the tick, so a test decides the exact moment at which they may
    // reach the game.
    void frame() { scene.tick(1.0 / 60); }
};

TEST_F(AndroidBridge, EveryMethodIsCalledByNameWithItsSignatureAndArguments) {
    QAdEvent event;
    event.Put1("fl_box");
    // The calls go through the interface, as the game's do, so the overrides themselves are what
    // is tested.
    IBridge& b = *proxy;
    b.OnGameEnter();
    b.SetLogState(true);
    b.SetAbTest(false);
    b.LoadAd(3);
    EXPECT_TRUE(b.HadCache(3));
    // A null event crosses as empty text, giving "ShowOpenAd(1,,cb1)". Each of the three
    // interstitial calls also asks HadCache first, which is why that line turns up before each of
    // them in the list.
    EXPECT_TRUE(b.ShowOpenAd(1, nullptr, nullptr));
    EXPECT_TRUE(b.ShowAd(3, &event, nullptr));
    EXPECT_TRUE(b.Load2ShowAd(3, &event, nullptr));
    b.LoadRewardAd(203);
    b.Load2ShowRewardAd(203, &event, nullptr, nullptr);
    EXPECT_TRUE(b.ShowRewardAd(203, nullptr, nullptr, nullptr));
    b.Load2ShowBanner(7, &event);
    b.SetBannerVisible(false);
    b.AddAdListener(3, AdAction());
    b.AdPageShow(203, &event);
    b.AdPageClick(203, &event);
    b.PostAbRequest("eid");
    setAbContent("eid", R"({"lucky_gold_switch":1})");
    EXPECT_EQ(b.GetAbContent("eid"), R"({"lucky_gold_switch":1})");
    // This value does not fit in 32 bits, so a signature or cast that narrows the long would show
    // here.
    EXPECT_EQ(b.GetCurrentNtpTime(), 1700000000123);
    EXPECT_FALSE(b.HadInitNtpTime());
    b.Track(513, "s_level", "eb_key1,12#");
    EXPECT_EQ(b.GetFullAdTimes(), 3);
    EXPECT_EQ(b.GetAdTimes(), 4);
    EXPECT_EQ(b.GetCrashReporterId(), "id-from-the-native-side");
    EXPECT_TRUE(b.IsUpdateUser());
    EXPECT_TRUE(b.IsLoadingReady());
    EXPECT_EQ(b.GetNotchScreen(), 88);
    EXPECT_EQ(b.GetAppName(), "Hexpop");
    EXPECT_EQ(b.GetEmail(), "help@example.org");
    EXPECT_EQ(b.GetSysLanguageCode(), "th");
    EXPECT_EQ(b.GetSysCountryCode(), "TH");
    EXPECT_EQ(b.GetNetCountryCode(), "th");
    b.Jump2PrivacyCenter("");
    b.Jump2TermsUseCenter("");
    b.Jump2Email("");
    b.Jump2GpMark();
    b.Jump2FbPage("");
    // 33.5 has an exact binary form, so the float comes out on the Java side as 33.5 with no
    // rounding digits.
    b.SetAppCurrency("฿", 33.5f, 2);
    b.Track(513, "c_option", "名字,泰国🎉#");  // texts cross as UTF-16, emoji included

    // Callback objects are numbered as they are first needed: position 1 gets cb1, 3 gets cb2 and
    // 203 gets cb3. AddAdListener(3) reuses cb2, and the banner takes none.
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{
                               "OnGameEnter()", "SetLogState(true)", "SetAbTest(false)", "LoadAd(3)", "HadCache(3)",
                               "HadCache(1)", "ShowOpenAd(1,,cb1)", "HadCache(3)", "ShowAd(3,ext_key1,fl_box#,cb2)",
                               "HadCache(3)", "Load2ShowAd(3,ext_key1,fl_box#,cb2)", "LoadRewardAd(203)",
                               "Load2ShowRewardAd(203,ext_key1,fl_box#,cb3)", "ShowRewardAd(203,,cb3)",
                               "Load2ShowBanner(7,ext_key1,fl_box#)", "SetBannerVisible(false)",
                               "AddAdListener(3,cb2)", "AdPageShow(203,ext_key1,fl_box#)",
                               "AdPageClick(203,ext_key1,fl_box#)", "PostAbRequest(eid)", "GetAbContent(eid)",
                               "GetCurrentNtpTime()", "HadInitNtpTime()", "Track(513,s_level,eb_key1,12#)",
                               "GetFullAdTimes()", "GetAdTimes()", "GetCrashReporterId()", "IsUpdateUser()",
                               "IsLoadingReady()", "GetNotchScreen()", "GetAppName()", "GetEmail()",
                               "GetSysLanguageCode()", "GetSysCountryCode()", "GetNetCountryCode()",
                               "Jump2PrivacyCenter()", "Jump2TermsUseCenter()", "Jump2Email()", "Jump2GpMark()",
                               "Jump2FbPage()", "SetAppCurrency(฿,33.5,2)", "Track(513,c_option,名字,泰国🎉#)"}))
        << "one callback object per position, the same for every request";
}

// A rewarded placement through the facade, as a screen requests it.
struct RewardedPlacement : AndroidBridge {
    // The base comes first, since OnGameEnter needs the bridge in place. The table is loaded
    // before the facade is reset and entered, and the calls made on entering are dropped at the
    // end.
    void SetUp() override {
        AndroidBridge::SetUp();
        // One placement is enough: AddMove maps to position 203, and its adsServerId comes back as
        // the statistics text "ext_key1,rv_addmove#" in the recorded request.
        QAdsData::Load(R"({"serverIdKey": "grp", "rewardAds": [{"adsName": "AddMove", "adsId": 203, "adsServerId": "rv_addmove"}]})");
        QAds::reset();
        QSDKManager::OnGameEnter();
        takeCalls();
    }
    // Undone in the opposite order, so the facade and its table are dealt with while the Android
    // bridge is still in place.
    void TearDown() override {
        QAds::reset();
        QAdsData::Reload();
        AndroidBridge::TearDown();
    }
};

TEST_F(RewardedPlacement, PaysOnlyWhenTheStandInReportsTheRewardAndOnlyOnTheMainThread) {
    ScopedLog log;
    QMgr::Instance().log().setOpen(true);
    const std::thread::id main = std::this_thread::get_id();
    int paid = 0, failed = 0;
    bool paidOnMain = false;
    auto reward = [&] {
        ++paid;
        paidOnMain = std::this_thread::get_id() == main;
    };
    QSDKManager::OnAdClick(RewardAdsType::AddMove, reward, [&] { ++failed; });
    EXPECT_EQ(paid, 0) << "nothing is paid when the video is asked for";
    // The listener is registered before the video is requested, so no event of that request can
    // come too early to be heard.
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"AddAdListener(203,cb1)", "HadCache(203)",
                                                     "Load2ShowRewardAd(203,ext_key1,rv_addmove#,cb1)"}));

    // Shown and closed are both queued and run in the same frame. A close with no reward before it
    // must pay nothing.
    ASSERT_TRUE(fireAd(203, "OnAdShow"));
    ASSERT_TRUE(fireAd(203, "OnAdClosed"));
    frame();
    EXPECT_EQ(paid, 0) << "closed without the reward";
    EXPECT_TRUE(log.has("SdkMgr:--OnAdShow,203--thread:qeb-callback")) << log.text();

    QSDKManager::OnAdClick(RewardAdsType::AddMove, reward, [&] { ++failed; });
    ASSERT_TRUE(fireAd(203, "OnRewarded"));
    EXPECT_EQ(paid, 0) << "the Java thread only queued the reward";
    // Exactly one task is waiting: the Java thread has finished its part, and the payment happens
    // only when the frame below runs it.
    EXPECT_EQ(Loom::Current()->pendingCount(), 1u);
    frame();
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(paidOnMain);
    // A failure after the reward still reaches the request's fail action, but must not pay again.
    ASSERT_TRUE(fireAd(203, "OnAdFail"));
    frame();
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(paid, 1);
    QMgr::Instance().log().setOpen(false);
}

// Position 203 has a single callback object, so the second request replaces the first one's
// actions. One reward then pays "second" alone, and "first" is dropped rather than paid as well.
TEST_F(RewardedPlacement, TheLatestRequestsActionsAreTheOnesTheVideoPays) {
    std::vector<std::string> paid;
    QSDKManager::OnAdClick(RewardAdsType::AddMove, [&] { paid.push_back("first"); });
    QSDKManager::OnAdClick(RewardAdsType::AddMove, [&] { paid.push_back("second"); });
    ASSERT_TRUE(fireAd(203, "OnRewarded"));
    frame();
    EXPECT_EQ(paid, std::vector<std::string>{"second"});
}

TEST_F(RewardedPlacement, AnEventForAnotherPositionQueuesNothing) {
    int paid = 0;
    QSDKManager::OnAdClick(RewardAdsType::AddMove, [&] { ++paid; });
    // The callback object of 203 is told that 999 was rewarded. The mismatch is caught on the Java
    // thread, before anything is queued, so the pending count is 0 even before the frame.
    ASSERT_TRUE(fireAd(203, "OnRewarded", 999));
    EXPECT_EQ(Loom::Current()->pendingCount(), 0u);
    frame();
    EXPECT_EQ(paid, 0);
}

TEST_F(AndroidBridge, AbAndNetworkTimeNoticesArriveAsMainThreadTasks) {
    std::vector<std::string> heard;
    // Only the address of this int matters; it names the listener's owner.
    int owner = 0;
    QMgr::Instance().AddAbListener("eid", AbAction(&owner, [&](bool cache) { heard.push_back(cache ? "eid+" : "eid-"); }));
    QMgr::Instance().AddNtpListener([&] { heard.push_back("ntp"); }, &heard);
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"AddAbListener(eid,cb1)", "HadInitNtpTime()", "AddNtpListener(cb2)"}));

    JNIEnv* env = jni::env();
    jni::Local<jstring> eid(env, jni::newString(env, "eid"));
    jni::Local<jstring> other(env, jni::newString(env, "rate"));
    const char* fireAb = "(Ljava/lang/String;Ljava/lang/String;Z)Z";
    // The eid callback is first told about "rate", which must be dropped, and then about its own
    // group with the cache flag true, which gives "eid+".
    callStatic("com/qeb/bridge/QebBridge", "fireAb", fireAb, {arg(eid.get()), arg(other.get()), arg(true)});
    callStatic("com/qeb/bridge/QebBridge", "fireAb", fireAb, {arg(eid.get()), arg(eid.get()), arg(true)});
    callStatic("com/qeb/bridge/QebBridge", "fireNtp", "()Z");
    EXPECT_TRUE(heard.empty());
    frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"eid+", "ntp"})) << "a notice for another group is ignored";
}

TEST_F(AndroidBridge, ShareNoticesCarryTheLastValuesAndReachTheScreensOnTheMainThread) {
    // Both switches are needed: with the fun switch off or audit mode on, the open notice below
    // would reach the listener as shut.
    setAbContent("eid", R"({"lucky_gold_switch":1})");
    setAbContent("audit_mode", R"({"audit_mode_switch":0})");
    ShareMgr::Instance().reset();
    ShareMgr::Instance().useShare(std::make_unique<ShareAndroidProxy>());
    std::vector<std::string> heard;
    QebShare::AddListener(ShareAction(&heard, [&](ShareType t, int rewardType, double rewardVal, int, bool open, bool,
                                                  double balance) {
        heard.push_back(std::to_string(static_cast<int>(t)) + ":" + std::to_string(rewardType) + ":" +
                        std::to_string(rewardVal) + ":" + (open ? "open" : "shut") + ":" + std::to_string(balance));
    }));
    EXPECT_EQ(takeCalls("com/bridge/share/ShareMgr"), (std::vector<std::string>{"OnGameInit()", "AddFissionAppListener(cb1)"}));
    callStatic("com/bridge/share/ShareMgr", "fireState", "(ZZD)Z", {arg(true), arg(false), arg(2.5)});
    // The reward notice brings only a type and an amount. It still arrives with open and the
    // balance 2.5, because those were kept from the state notice before it.
    callStatic("com/bridge/share/ShareMgr", "fireReward", "(ID)Z", {arg(3), arg(0.25)});
    EXPECT_TRUE(heard.empty());
    frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"2:0:0.000000:open:2.500000", "0:3:0.250000:open:2.500000"}));
    // The listener refers to the local vector, so it must be let go before the test returns.
    ShareMgr::Instance().reset();
}

TEST(SecondEntryOnAndroid, FallsBackToTheDoNothingProxyWhenTheNativeObjectIsMissing) {
    engine::Scene scene;
    // Hiding the instance makes the proxy's search for the native object fail at start. It is
    // shown again right after OnGameInit and before any check, so a failed expectation cannot
    // leave it hidden for later tests.
    callStatic("com/qeb/bridge/QebBridge", "hideInstance", "(Z)V", {arg(true)});
    ScopedLog log;
    sdk::Sdk::manager().useBridge(std::make_unique<QAndroidProxy>());
    sdk::Sdk::OnGameInit();
    callStatic("com/qeb/bridge/QebBridge", "hideInstance", "(Z)V", {arg(false)});
    EXPECT_TRUE(log.has("the native SDK did not start")) << log.text();
    // The pointer cast gives null for any other type, so this shows that the manager swapped the
    // bridge itself and did not merely log the failure.
    EXPECT_NE(dynamic_cast<QDefaultProxy*>(&sdk::Sdk::manager().bridge()), nullptr);
}

}  // namespace
}  // namespace hexpop::testing
