#pragma once
// The Java classes that carry the game's callback objects to the native side
// (com.hexpop.sdk.Native…Callback, shipped with the app): each holds a handle
// to its C++ object and forwards every call through a native method, on
// whichever Java thread the native side calls it. A handle whose object is
// gone makes the call do nothing.
#include <jni.h>

#include <memory>

namespace hexpop {
class QAdCallback;
class QAbCallback;
class QNtpCallback;
class ShareNotices;
}  // namespace hexpop

namespace hexpop::jni {

constexpr const char* kAdCallbackClass = "com/hexpop/sdk/NativeAdCallback";
constexpr const char* kAbCallbackClass = "com/hexpop/sdk/NativeAbCallback";
constexpr const char* kNtpCallbackClass = "com/hexpop/sdk/NativeNtpCallback";
constexpr const char* kShareCallbackClass = "com/hexpop/sdk/NativeShareCallback";

// Binds the native methods of the four classes (once per VM, on a thread
// whose class loader sees the app's classes); false when one is missing (logged).
bool registerCallbackNatives(JNIEnv* env);

// A new Java object for the C++ one, as a global reference (the caller owns
// it); nullptr when the class cannot be made (logged). The C++ object is
// kept until forget(ref) is called.
jobject newAdCallback(JNIEnv* env, std::shared_ptr<QAdCallback> callback);
jobject newAbCallback(JNIEnv* env, std::shared_ptr<QAbCallback> callback);
jobject newNtpCallback(JNIEnv* env, std::shared_ptr<QNtpCallback> callback);
jobject newShareCallback(JNIEnv* env, std::shared_ptr<ShareNotices> callback);
// Drops the global reference and lets the C++ object go.
void forget(JNIEnv* env, jobject globalRef);

}  // namespace hexpop::jni
