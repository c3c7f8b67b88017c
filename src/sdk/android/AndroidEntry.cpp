// On Android the app's native library is loaded by Java: keep the VM and
// bind the native methods of the game's callback classes.
#ifdef __ANDROID__
#include <jni.h>

#include "sdk/android/JavaCallbacks.h"
#include "sdk/android/Jni.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    hexpop::jni::setJavaVm(vm);
    if (JNIEnv* env = hexpop::jni::env()) hexpop::jni::registerCallbackNatives(env);
    return JNI_VERSION_1_6;
}
#endif
