/*
 * Drives the Java sharing component through void methods without caching their ids. OnGameInit
 * fetches the object, and until native_ is set the other calls return without effect, so it has to
 * come first. Notices travel back through the one listener object.
 */
#include "sdk/android/ShareAndroidProxy.h"

#include <memory>

#include "sdk/android/JavaCallbacks.h"
#include "sdk/android/Jni.h"

namespace hexpop {

namespace {
constexpr const char* kShareClassPath = "com/bridge/share/ShareMgr";
}

ShareAndroidProxy::~ShareAndroidProxy() {
    JNIEnv* env = jni::env();
    jni::forget(env, listener_);
    if (env && native_) env->DeleteGlobalRef(native_);
}

// Once native_ is set, a further call only repeats the Java OnGameInit.
void ShareAndroidProxy::OnGameInit() {
    JNIEnv* env = jni::env();
    if (!env) return;
    if (!native_) {
        jni::Local<jclass> type(env, env->FindClass(kShareClassPath));
        if (!type || jni::failed(env, std::string("no class ") + kShareClass)) return;
        jfieldID field = env->GetStaticFieldID(type.get(), "sInstance", "Lcom/bridge/share/ShareMgr;");
        if (!field || jni::failed(env, std::string(kShareClass) + " has no field sInstance")) return;
        jni::Local<jobject> instance(env, env->GetStaticObjectField(type.get(), field));
        if (!instance) return;
        // The local reference ends with this block, so a global one is kept for later calls.
        native_ = env->NewGlobalRef(instance.get());
    }
    call("OnGameInit", "()V", nullptr);
}

// Looks the method up anew each time, so a missing one is logged at every call. The signature has
// to end in "V", because CallVoidMethodA is used.
void ShareAndroidProxy::call(const char* name, const char* signature, const jvalue* args) {
    JNIEnv* env = jni::env();
    if (!env || !native_) return;
    jni::Local<jclass> type(env, env->GetObjectClass(native_));
    jmethodID id = env->GetMethodID(type.get(), name, signature);
    if (!id) {
        jni::failed(env, std::string(kShareClass) + " has no method " + name + signature);
        return;
    }
    env->CallVoidMethodA(native_, id, args);
    jni::failed(env, std::string(kShareClass) + "." + name);
}

void ShareAndroidProxy::CheckShare() { call("CheckShare", "()V", nullptr); }

void ShareAndroidProxy::EnterShare(int from) {
    // One jvalue serves as an argument array of length one; it need only last until the call
    // returns.
    const jvalue a = jni::arg(from);
    call("EnterShare", "(I)V", &a);
}

void ShareAndroidProxy::SetShareAppSwitch(bool open) {
    const jvalue a = jni::arg(open);
    call("SetShareAppSwitch", "(Z)V", &a);
}

void ShareAndroidProxy::AddFissionAppListener(const ShareAction& action) {
    JNIEnv* env = jni::env();
    // The first listener stays: a later action is ignored once listener_ is set.
    if (!env || !native_ || listener_) return;
    listener_ = jni::newShareCallback(env, std::make_shared<ShareNotices>(action));
    if (!listener_) return;
    const jvalue a = jni::arg(listener_);
    call("AddFissionAppListener", "(Lcom/bridge/share/interf/IShareCallback;)V", &a);
}

}  // namespace hexpop
