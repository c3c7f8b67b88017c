#pragma once
// Small tools for talking to Java through JNI: the process's Java VM, the
// calling thread's JNIEnv (attached on first use), text both ways (Java
// strings are UTF-16; the game's texts are UTF-8), local references that go
// away with their scope, and pending Java exceptions turned into log lines.
#include <jni.h>

#include <string>

namespace hexpop::jni {

// The Java VM: on Android set by JNI_OnLoad, in the desktop test by the test.
void setJavaVm(JavaVM* vm);
JavaVM* javaVm();
// The calling thread's env, attaching the thread when it is not yet; nullptr without a VM.
JNIEnv* env();

std::string toUtf8(JNIEnv* env, jstring text);
// A new local Java string; nullptr only when Java is out of memory.
jstring newString(JNIEnv* env, const std::string& utf8);

// Clears a pending exception; true (and a log line naming `what`) when there was one.
bool failed(JNIEnv* env, const std::string& what);

// The name of the calling Java thread ("" when it cannot be read).
std::string currentThreadName(JNIEnv* env);

// One argument of a call (the A forms of JNI's Call…Method).
inline jvalue arg(jint v) {
    jvalue x;
    x.i = v;
    return x;
}
inline jvalue arg(bool v) {
    jvalue x;
    x.z = v ? JNI_TRUE : JNI_FALSE;
    return x;
}
inline jvalue arg(float v) {
    jvalue x;
    x.f = v;
    return x;
}
inline jvalue arg(double v) {
    jvalue x;
    x.d = v;
    return x;
}
inline jvalue arg(jobject v) {
    jvalue x;
    x.l = v;
    return x;
}

// A local reference deleted when the scope ends.
template <class T>
class Local {
public:
    Local(JNIEnv* env, T ref) : env_(env), ref_(ref) {}
    ~Local() {
        if (ref_) env_->DeleteLocalRef(ref_);
    }
    Local(const Local&) = delete;
    Local& operator=(const Local&) = delete;
    T get() const { return ref_; }
    explicit operator bool() const { return ref_ != nullptr; }

private:
    JNIEnv* env_;
    T ref_;
};

}  // namespace hexpop::jni
