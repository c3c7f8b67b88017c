/*
 * Turns bridge requests into JNI calls: arguments are packed into jvalues, `call` finds the method
 * id, invokes it on native_ and hands back an Answer whose fields start as zero, false or empty.
 * OnGameInit has to succeed first, since it fills native_ and class_, on which the other calls
 * depend. Adverts take a longer path: `show` leaves the actions with the callback table, gets the
 * position's Java object from adObject and then goes through callWithText to `call`. Callback
 * objects made along the way are kept in the proxy until its destructor.
 */
#include "sdk/android/QAndroidProxy.h"

#include <stdexcept>

#include "platform/core/Log.h"
#include "sdk/android/JavaCallbacks.h"
#include "sdk/android/Jni.h"
#include "sdk/bridge/QMgr.h"

namespace hexpop {

namespace {
// FindClass wants slashes, while the dotted SdkMainClass serves the log lines and exceptions; a
// rename has to change both, and the field type in OnGameInit too.
constexpr const char* kMainClassPath = "com/qeb/bridge/QebBridge";
// Stops at the closing bracket: `show` appends the return type, "Z" or "V".
constexpr const char* kShowSignature = "(ILjava/lang/String;Lcom/qeb/bridge/interf/IAdCallback;)";
constexpr const char* kTextOnly = "(Ljava/lang/String;)V";
constexpr const char* kTextAnswer = "()Ljava/lang/String;";

using jni::arg;
}  // namespace

// Java's collector does not free what a global reference points to, so the references held here
// are given up with the proxy. Deleting them takes an env, hence the checks.
QAndroidProxy::~QAndroidProxy() {
    JNIEnv* env = jni::env();
    for (auto& [position, object] : adObjects_) jni::forget(env, object);
    for (jobject object : otherObjects_) jni::forget(env, object);
    if (env && native_) env->DeleteGlobalRef(native_);
    if (env && class_) env->DeleteGlobalRef(class_);
}

// A repeated call skips the fetching, because native_ is set, but still calls the Java OnGameInit
// again. When that Java call fails the exception is thrown with native_ already set, so
// hasNativeObject() is then true.
void QAndroidProxy::OnGameInit() {
    JNIEnv* env = jni::env();
    if (!env) throw std::runtime_error("no Java VM");
    if (!native_) {
        // FindClass searches with the class loader of the Java code that called in. On a thread
        // merely attached from native code Android uses the system loader, which does not know the
        // app's classes, so the first call belongs on a thread that came from Java.
        jni::Local<jclass> type(env, env->FindClass(kMainClassPath));
        if (!type || jni::failed(env, std::string("no class ") + SdkMainClass))
            throw std::runtime_error(std::string("no class ") + SdkMainClass);
        jfieldID field = env->GetStaticFieldID(type.get(), kInstanceField, "Lcom/qeb/bridge/QebBridge;");
        if (!field || jni::failed(env, std::string("no field ") + kInstanceField))
            throw std::runtime_error(std::string(SdkMainClass) + " has no field " + kInstanceField);
        jni::Local<jobject> instance(env, env->GetStaticObjectField(type.get(), field));
        // Without this check NewGlobalRef would turn null into a null native_, and the start would
        // look like a missing object only later.
        if (!instance) throw std::runtime_error(std::string(SdkMainClass) + "." + kInstanceField + " is null");
        // Local references end with this scope and hold for one thread only; the global ones can
        // be used by later calls from any attached thread.
        class_ = static_cast<jclass>(env->NewGlobalRef(type.get()));
        native_ = env->NewGlobalRef(instance.get());
    }
    if (!call("OnGameInit", "()V", Returns::Void, {}).ok) throw std::runtime_error("OnGameInit failed");
}

// Looks the id up in a cache keyed by name and signature together, so overloads stay apart: LoadAd
// is kept under "LoadAd(I)V". The ids remain valid because class_ keeps the class from being
// unloaded.
jmethodID QAndroidProxy::method(JNIEnv* env, const char* name, const char* signature) {
    const std::string key = std::string(name) + signature;
    auto it = methods_.find(key);
    if (it != methods_.end()) return it->second;
    jmethodID id = env->GetMethodID(class_, name, signature);
    // A failed lookup leaves a Java exception pending; it has to be cleared before the next
    // ordinary JNI call.
    if (!id) jni::failed(env, std::string(SdkMainClass) + " has no method " + name + signature);
    methods_[key] = id;  // a missing method is looked up (and reported) once
    return id;
}

// The common end of the calls to the native object. `returns` has to agree with the last part of
// `signature`, as it picks the JNI function and the Answer field that gets filled; the other
// fields keep their defaults.
QAndroidProxy::Answer QAndroidProxy::call(const char* name, const char* signature, Returns returns,
                                          std::vector<jvalue> args) {
    Answer answer;
    JNIEnv* env = jni::env();
    if (!env || !native_) {
        // Logged once per proxy, so that frequent queries do not flood the log.
        if (!reportedMissing_) engine::Log::error("SdkMgr: the native SDK object is missing; its calls do nothing");
        reportedMissing_ = true;
        return answer;
    }
    jmethodID id = method(env, name, signature);
    if (!id) return answer;
    const jvalue* a = args.empty() ? nullptr : args.data();
    switch (returns) {
        case Returns::Void: env->CallVoidMethodA(native_, id, a); break;
        case Returns::Boolean: answer.z = env->CallBooleanMethodA(native_, id, a); break;
        case Returns::Int: answer.i = env->CallIntMethodA(native_, id, a); break;
        case Returns::Long: answer.j = env->CallLongMethodA(native_, id, a); break;
        case Returns::Object: {
            jni::Local<jstring> text(env, static_cast<jstring>(env->CallObjectMethodA(native_, id, a)));
            // With an exception pending the returned reference means nothing and reading a string
            // is not allowed, so the text stays empty. Deleting the local reference is one of the
            // few JNI calls permitted in that state.
            if (!env->ExceptionCheck()) answer.text = jni::toUtf8(env, text.get());
            break;
        }
    }
    // Has to follow the call directly: it clears what Java threw, so that the next JNI call starts
    // without a pending exception.
    answer.ok = !jni::failed(env, std::string(SdkMainClass) + "." + name);
    return answer;
}

// Builds the argument list in the order position, text, callback, leaving out the position when
// `withPosition` is false and the callback when it is null. The signature has to list the same
// parameters in the same order.
QAndroidProxy::Answer QAndroidProxy::callWithText(const char* name, const char* signature, Returns returns,
                                                  int32_t position, const std::string& text, jobject callback,
                                                  bool withPosition) {
    JNIEnv* env = jni::env();
    // The empty argument list does no harm, as `call` also finds no env and returns before it
    // reads the arguments.
    if (!env) return call(name, signature, returns, {});
    // Lives until the return expression has been evaluated, so the string is still valid while
    // Java runs.
    jni::Local<jstring> javaText(env, jni::newString(env, text));
    std::vector<jvalue> args;
    if (withPosition) args.push_back(arg(position));
    args.push_back(arg(javaText.get()));
    if (callback) args.push_back(arg(callback));
    return call(name, signature, returns, std::move(args));
}

// Makes the Java object for a position on first use and hands out the same one afterwards. A
// different callback with the same Position would not replace it. When creation yields null the
// map entry stays null and the next request tries again.
jobject QAndroidProxy::adObject(JNIEnv* env, const std::shared_ptr<QAdCallback>& callback) {
    auto& object = adObjects_[callback->Position];
    if (!object && env) object = jni::newAdCallback(env, callback);
    return object;
}

// Returns what Java answered; with Returns::Void `z` keeps its default, so the result is false.
// The actions go to the callback table before the Java call, since the native side may report back
// while that call is still running.
bool QAndroidProxy::show(const char* name, int32_t position, const QAdEvent* event, bool isReward, SdkAction action,
                         SdkAction failAction, Returns returns) {
    // Only logs and returns false: `call` leaves before it looks at the signature, so an empty one
    // will do.
    if (!native_) return call(name, "", returns, {}).z == JNI_TRUE;
    std::shared_ptr<QAdCallback> callback;
    if (isReward) {
        callback = callbacks_.forShow(*manager_, position, true, std::move(action), std::move(failAction));
    } else {
        // The close action is kept only for an advert that was ready.
        const bool cached = HadCache(position);
        callback = callbacks_.forShow(*manager_, position, false, cached ? std::move(action) : nullptr, nullptr);
    }
    jobject object = adObject(jni::env(), callback);
    if (!object) return false;  // the callback class is missing (logged)
    // For ShowAd this gives "(ILjava/lang/String;Lcom/qeb/bridge/interf/IAdCallback;)Z": position,
    // statistics text and callback in, a boolean out.
    const std::string signature = std::string(kShowSignature) + (returns == Returns::Boolean ? "Z" : "V");
    return callWithText(name, signature.c_str(), returns, position, statisticsText(event), object).z == JNI_TRUE;
}

// In the plain forwards the signature has to match the Java method exactly; a mismatch counts as a
// missing method, which is logged and leaves the default answer.
void QAndroidProxy::LoadAd(int32_t position) { call("LoadAd", "(I)V", Returns::Void, {arg(position)}); }

bool QAndroidProxy::ShowOpenAd(int32_t position, const QAdEvent* event, SdkAction closeAction) {
    return show("ShowOpenAd", position, event, false, std::move(closeAction), nullptr, Returns::Boolean);
}
bool QAndroidProxy::ShowAd(int32_t position, const QAdEvent* event, SdkAction closeAction) {
    return show("ShowAd", position, event, false, std::move(closeAction), nullptr, Returns::Boolean);
}
bool QAndroidProxy::Load2ShowAd(int32_t position, const QAdEvent* event, SdkAction closeAction) {
    return show("Load2ShowAd", position, event, false, std::move(closeAction), nullptr, Returns::Boolean);
}
void QAndroidProxy::LoadRewardAd(int32_t position) { call("LoadRewardAd", "(I)V", Returns::Void, {arg(position)}); }
// `show` returns false here whatever happens, so its result is dropped; the outcome reaches the
// game through the two actions.
void QAndroidProxy::Load2ShowRewardAd(int32_t position, const QAdEvent* event, SdkAction rewardAction,
                                      SdkAction failAction) {
    show("Load2ShowRewardAd", position, event, true, std::move(rewardAction), std::move(failAction), Returns::Void);
}
bool QAndroidProxy::ShowRewardAd(int32_t position, const QAdEvent* event, SdkAction rewardAction,
                                 SdkAction failAction) {
    return show("ShowRewardAd", position, event, true, std::move(rewardAction), std::move(failAction),
                Returns::Boolean);
}
void QAndroidProxy::Load2ShowBanner(int32_t position, const QAdEvent* event) {
    callWithText("Load2ShowBanner", "(ILjava/lang/String;)V", Returns::Void, position, statisticsText(event));
}
void QAndroidProxy::SetBannerVisible(bool visible) { call("SetBannerVisible", "(Z)V", Returns::Void, {arg(visible)}); }
// False also when there is no native object or method. `show` relies on this to decide whether a
// close action is kept.
bool QAndroidProxy::HadCache(int32_t position) {
    return call("HadCache", "(I)Z", Returns::Boolean, {arg(position)}).z == JNI_TRUE;
}
void QAndroidProxy::AdPageShow(int32_t position, const QAdEvent* event) {
    callWithText("AdPageShow", "(ILjava/lang/String;)V", Returns::Void, position, statisticsText(event));
}
void QAndroidProxy::AdPageClick(int32_t position, const QAdEvent* event) {
    callWithText("AdPageClick", "(ILjava/lang/String;)V", Returns::Void, position, statisticsText(event));
}

void QAndroidProxy::AddAdListener(int32_t position, const AdAction&) {
    // The action stays with the manager; the native side gets the position's callback object.
    jobject object = adObject(jni::env(), callbacks_.forPosition(*manager_, position));
    if (object)
        call("AddAdListener", "(ILcom/qeb/bridge/interf/IAdCallback;)V", Returns::Void, {arg(position), arg(object)});
}

std::string QAndroidProxy::GetTestConfig() { return call("GetTestConfig", kTextAnswer, Returns::Object, {}).text; }
void QAndroidProxy::OnGameEnter() { call("OnGameEnter", "()V", Returns::Void, {}); }
// The 0 is a filler: with `withPosition` false no position is sent, which fits the text-only
// signature.
void QAndroidProxy::Jump2PrivacyCenter(const std::string& url) {
    callWithText("Jump2PrivacyCenter", kTextOnly, Returns::Void, 0, url, nullptr, false);
}
void QAndroidProxy::Jump2TermsUseCenter(const std::string& url) {
    callWithText("Jump2TermsUseCenter", kTextOnly, Returns::Void, 0, url, nullptr, false);
}
void QAndroidProxy::Jump2Email(const std::string& address) {
    callWithText("Jump2Email", kTextOnly, Returns::Void, 0, address, nullptr, false);
}
void QAndroidProxy::Jump2GpMark() { call("Jump2GpMark", "()V", Returns::Void, {}); }
void QAndroidProxy::Jump2FbPage(const std::string& url) {
    callWithText("Jump2FbPage", kTextOnly, Returns::Void, 0, url, nullptr, false);
}
bool QAndroidProxy::IsLoadingReady() { return call("IsLoadingReady", "()Z", Returns::Boolean, {}).z == JNI_TRUE; }
// The number queries give 0 when the method cannot be called, which the caller cannot tell from a
// real 0.
int32_t QAndroidProxy::GetNotchScreen() { return call("GetNotchScreen", "()I", Returns::Int, {}).i; }
int32_t QAndroidProxy::GetAdTimes() { return call("GetAdTimes", "()I", Returns::Int, {}).i; }
int32_t QAndroidProxy::GetFullAdTimes() { return call("GetFullAdTimes", "()I", Returns::Int, {}).i; }
std::string QAndroidProxy::GetCrashReporterId() {
    return call("GetCrashReporterId", kTextAnswer, Returns::Object, {}).text;
}
bool QAndroidProxy::IsUpdateUser() { return call("IsUpdateUser", "()Z", Returns::Boolean, {}).z == JNI_TRUE; }
void QAndroidProxy::SetLogState(bool on) { call("SetLogState", "(Z)V", Returns::Void, {arg(on)}); }
void QAndroidProxy::PostAbRequest(const std::string& group) {
    callWithText("PostAbRequest", kTextOnly, Returns::Void, 0, group, nullptr, false);
}
std::string QAndroidProxy::GetAbContent(const std::string& group) {
    return callWithText("GetAbContent", "(Ljava/lang/String;)Ljava/lang/String;", Returns::Object, 0, group, nullptr,
                        false)
        .text;
}
int64_t QAndroidProxy::GetCurrentNtpTime() { return call("GetCurrentNtpTime", "()J", Returns::Long, {}).j; }
bool QAndroidProxy::HadInitNtpTime() { return call("HadInitNtpTime", "()Z", Returns::Boolean, {}).z == JNI_TRUE; }

// The Java object knows only the group; the action is not used here. Each call makes a further
// object, even for the same group.
void QAndroidProxy::AddAbListener(const std::string& group, const AbAction&) {
    JNIEnv* env = jni::env();
    if (!env || !native_) return;
    jobject object = jni::newAbCallback(env, std::make_shared<QAbCallback>(*manager_, group));
    if (!object) return;
    // Stored before the call, so that the destructor finds the object even when Java throws.
    otherObjects_.push_back(object);
    callWithText("AddAbListener", "(Ljava/lang/String;Lcom/qeb/bridge/interf/IAbCallback;)V", Returns::Void, 0, group,
                 object, false);
}

// Here the action itself moves into the callback object, unlike in AddAbListener.
void QAndroidProxy::AddNtpListener(SdkAction action) {
    JNIEnv* env = jni::env();
    if (!env || !native_) return;
    jobject object = jni::newNtpCallback(env, std::make_shared<QNtpCallback>(*manager_, std::move(action)));
    if (!object) return;
    otherObjects_.push_back(object);
    call("AddNtpListener", "(Lcom/qeb/bridge/interf/INtpCallback;)V", Returns::Void, {arg(object)});
}

void QAndroidProxy::SetAbTest(bool on) { call("SetAbTest", "(Z)V", Returns::Void, {arg(on)}); }

// Two texts are more than callWithText takes, so both strings are made here and held until the
// call has returned.
void QAndroidProxy::Track(int32_t source, const std::string& eventName, const std::string& expands) {
    JNIEnv* env = jni::env();
    if (!env) return;
    jni::Local<jstring> name(env, jni::newString(env, eventName));
    jni::Local<jstring> values(env, jni::newString(env, expands));
    call("Track", "(ILjava/lang/String;Ljava/lang/String;)V", Returns::Void, {arg(source), arg(name.get()), arg(values.get())});
}

std::string QAndroidProxy::GetAppName() { return call("GetAppName", kTextAnswer, Returns::Object, {}).text; }
std::string QAndroidProxy::GetEmail() { return call("GetEmail", kTextAnswer, Returns::Object, {}).text; }
std::string QAndroidProxy::GetSysLanguageCode() {
    return call("GetSysLanguageCode", kTextAnswer, Returns::Object, {}).text;
}
std::string QAndroidProxy::GetSysCountryCode() {
    return call("GetSysCountryCode", kTextAnswer, Returns::Object, {}).text;
}
std::string QAndroidProxy::GetNetCountryCode() {
    return call("GetNetCountryCode", kTextAnswer, Returns::Object, {}).text;
}

// The overload of `arg` picks the union member: the rate goes into `f` for "F", the decimal point
// into `i` for "I". Changing a parameter's type means changing the signature as well.
void QAndroidProxy::SetAppCurrency(const std::string& currencyUnit, float currencyRate, int32_t decimalPoint) {
    JNIEnv* env = jni::env();
    if (!env) return;
    jni::Local<jstring> unit(env, jni::newString(env, currencyUnit));
    call("SetAppCurrency", "(Ljava/lang/String;FI)V", Returns::Void, {arg(unit.get()), arg(currencyRate), arg(decimalPoint)});
}

}  // namespace hexpop
