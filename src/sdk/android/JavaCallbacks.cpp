/*
 * Connects Java callback objects to C++ ones by number. make stores the C++ object in a shared
 * registry under a new handle, then builds a Java object that carries this handle. When Java calls
 * a native method, the handle comes back, lookUp finds the object and the call is passed on;
 * forget takes the entry out again. registerCallbackNatives has to bind the native methods before
 * Java calls them. One mutex guards the registry, and it is not held while a callback runs.
 */
#include "sdk/android/JavaCallbacks.h"

#include <map>
#include <mutex>
#include <variant>

#include "platform/core/Log.h"
#include "sdk/android/Jni.h"
#include "sdk/bridge/QAdCallback.h"
#include "sdk/share/ShareNotices.h"

namespace hexpop::jni {

namespace {
using Target = std::variant<std::shared_ptr<QAdCallback>, std::shared_ptr<QAbCallback>, std::shared_ptr<QNtpCallback>,
                            std::shared_ptr<ShareNotices>>;

// The C++ objects behind the handles; Java threads look them up.
struct Registry {
    std::mutex lock;
    std::map<jlong, Target> targets;
    // Keyed by the reference value itself, so forget needs the very reference that make returned,
    // not another one to the same Java object.
    std::map<jobject, jlong> handles;  // global reference → handle
    // Handles count up from 1 and are not reused, so a stale one finds nothing instead of a newer
    // object.
    jlong next = 1;
};
Registry& registry() {
    static Registry r;
    return r;
}

// Hands out a shared_ptr copy made under the lock, so the object outlives a forget on another
// thread until the call ends. An unknown handle and one for another callback type both give
// nullptr.
template <class T>
std::shared_ptr<T> lookUp(jlong handle) {
    std::lock_guard lock(registry().lock);
    auto it = registry().targets.find(handle);
    if (it == registry().targets.end()) return nullptr;
    auto* target = std::get_if<std::shared_ptr<T>>(&it->second);
    return target ? *target : nullptr;
}

jobject make(JNIEnv* env, const char* className, Target target) {
    Local<jclass> type(env, env->FindClass(className));
    if (!type) {
        failed(env, std::string("no class ") + className);
        return nullptr;
    }
    jmethodID constructor = env->GetMethodID(type.get(), "<init>", "(J)V");
    if (!constructor) {
        failed(env, std::string(className) + " has no constructor (long)");
        return nullptr;
    }
    jlong handle = 0;
    {
        // The target is registered before the Java object exists, so its handle is valid from the
        // constructor on. The scope ends the lock before NewObjectA: std::mutex is not recursive,
        // and a constructor that called a native method here would block in lookUp.
        std::lock_guard lock(registry().lock);
        handle = registry().next++;
        registry().targets.emplace(handle, std::move(target));
    }
    jvalue arg;
    arg.j = handle;
    Local<jobject> object(env, env->NewObjectA(type.get(), constructor, &arg));
    if (!object || failed(env, std::string("cannot make ") + className)) {
        std::lock_guard lock(registry().lock);
        // No Java object carries the handle now, and the entry would otherwise keep the C++ object
        // for good.
        registry().targets.erase(handle);
        return nullptr;
    }
    jobject global = env->NewGlobalRef(object.get());
    std::lock_guard lock(registry().lock);
    registry().handles[global] = handle;
    return global;
}

// --- the native methods, on Java threads ---

void JNICALL adEvent(JNIEnv* env, jclass, jlong handle, jint type, jint position) {
    auto callback = lookUp<QAdCallback>(handle);
    if (!callback) return;
    const std::string thread = currentThreadName(env);
    // A number outside the listed types matches no case and is dropped.
    switch (static_cast<AdType>(type)) {
        case AdType::AdReward: callback->OnRewarded(position, thread); break;
        case AdType::AdClose: callback->OnAdClosed(position, thread); break;
        case AdType::AdFail: callback->OnAdFail(position, thread); break;
        case AdType::AdClick: callback->OnAdClick(position, thread); break;
        case AdType::AdShow: callback->OnAdShow(position, thread); break;
    }
}

void JNICALL abSuccess(JNIEnv* env, jclass, jlong handle, jstring abName, jboolean isCache) {
    if (auto callback = lookUp<QAbCallback>(handle)) callback->OnAbSuccess(toUtf8(env, abName), isCache == JNI_TRUE);
}

void JNICALL ntpGet(JNIEnv*, jclass, jlong handle) {
    if (auto callback = lookUp<QNtpCallback>(handle)) callback->OnNtpGet();
}

void JNICALL shareReward(JNIEnv*, jclass, jlong handle, jint rewardType, jdouble rewardVal) {
    if (auto notices = lookUp<ShareNotices>(handle)) notices->ShowFissionRewardAnimation(rewardType, rewardVal);
}

void JNICALL shareIcon(JNIEnv*, jclass, jlong handle, jint animType) {
    if (auto notices = lookUp<ShareNotices>(handle)) notices->ShowIconAnimation(animType);
}

void JNICALL shareState(JNIEnv*, jclass, jlong handle, jboolean open, jboolean cross, jdouble balance) {
    if (auto notices = lookUp<ShareNotices>(handle))
        notices->OnFissionSwitchStateChange(open == JNI_TRUE, cross == JNI_TRUE, balance);
}

bool bind(JNIEnv* env, const char* className, const JNINativeMethod* methods, int count) {
    Local<jclass> type(env, env->FindClass(className));
    // failed returns true when it cleared and logged an exception, so the negation reports false.
    if (!type) return !failed(env, std::string("no class ") + className);
    if (env->RegisterNatives(type.get(), methods, count) != JNI_OK)
        return !failed(env, std::string("cannot bind the native methods of ") + className);
    return true;
}

// JNINativeMethod takes non-const texts in older headers.
char* text(const char* s) { return const_cast<char*>(s); }
}  // namespace

bool registerCallbackNatives(JNIEnv* env) {
    // A signature spells the parameters after JNIEnv and jclass: (JII)V is a long handle, an int
    // type and an int position, returning void. It has to agree with both the C++ function and the
    // Java declaration. The jclass argument means that the Java methods are static.
    const JNINativeMethod ad[] = {{text("nativeEvent"), text("(JII)V"), reinterpret_cast<void*>(adEvent)}};
    const JNINativeMethod ab[] = {
        {text("nativeAbSuccess"), text("(JLjava/lang/String;Z)V"), reinterpret_cast<void*>(abSuccess)}};
    const JNINativeMethod ntp[] = {{text("nativeNtpGet"), text("(J)V"), reinterpret_cast<void*>(ntpGet)}};
    const JNINativeMethod share[] = {{text("nativeReward"), text("(JID)V"), reinterpret_cast<void*>(shareReward)},
                                     {text("nativeIcon"), text("(JI)V"), reinterpret_cast<void*>(shareIcon)},
                                     {text("nativeState"), text("(JZZD)V"), reinterpret_cast<void*>(shareState)}};
    bool ok = bind(env, kAdCallbackClass, ad, 1);
    // bind stands left of && so that each class is still tried after an earlier one failed.
    ok = bind(env, kAbCallbackClass, ab, 1) && ok;
    ok = bind(env, kNtpCallbackClass, ntp, 1) && ok;
    ok = bind(env, kShareCallbackClass, share, 3) && ok;
    return ok;
}

jobject newAdCallback(JNIEnv* env, std::shared_ptr<QAdCallback> callback) {
    return make(env, kAdCallbackClass, std::move(callback));
}
jobject newAbCallback(JNIEnv* env, std::shared_ptr<QAbCallback> callback) {
    return make(env, kAbCallbackClass, std::move(callback));
}
jobject newNtpCallback(JNIEnv* env, std::shared_ptr<QNtpCallback> callback) {
    return make(env, kNtpCallbackClass, std::move(callback));
}
jobject newShareCallback(JNIEnv* env, std::shared_ptr<ShareNotices> callback) {
    return make(env, kShareCallbackClass, std::move(callback));
}

void forget(JNIEnv* env, jobject globalRef) {
    if (!globalRef) return;
    {
        std::lock_guard lock(registry().lock);
        auto it = registry().handles.find(globalRef);
        // A reference that make did not record is still deleted below.
        if (it != registry().handles.end()) {
            registry().targets.erase(it->second);
            registry().handles.erase(it);
        }
    }
    if (env) env->DeleteGlobalRef(globalRef);
}

}  // namespace hexpop::jni
