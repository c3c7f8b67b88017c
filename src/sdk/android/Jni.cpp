/*
 * Gives the other JNI code its thread's JNIEnv, text conversion between Java's UTF-16 and UTF-8,
 * and the clearing and logging of Java exceptions. setJavaVm has to run first, since env returns
 * nullptr until a VM is stored. The remaining helpers work on the JNIEnv they are given.
 */
#include "sdk/android/Jni.h"

#include <atomic>

#include "platform/core/Log.h"
#include "platform/ui/text/Utf8.h"

namespace hexpop::jni {

namespace {
// Atomic because one thread may store it while others read it through env.
std::atomic<JavaVM*> vm{nullptr};

// UTF-8 → UTF-16 (a malformed byte becomes U+FFFD).
std::u16string toUtf16(const std::string& s) {
    std::u16string out;
    out.reserve(s.size());
    for (char32_t cp : engine::utf8::decode(s)) {
        if (cp >= 0x10000) {
            // A code point above U+FFFF becomes a surrogate pair: U+1F600 minus 0x10000 is 0xF600,
            // whose upper bits 0x3D give 0xD83D and whose lower ten bits 0x200 give 0xDE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}
}  // namespace

void setJavaVm(JavaVM* javaVm) { vm = javaVm; }
JavaVM* javaVm() { return vm; }

JNIEnv* env() {
    JavaVM* v = vm;
    if (!v) return nullptr;
    void* e = nullptr;
    // A thread the VM already knows gets its existing env; others are attached below.
    if (v->GetEnv(&e, JNI_VERSION_1_6) == JNI_OK) return static_cast<JNIEnv*>(e);
#ifdef __ANDROID__
    // Android's jni.h declares the first parameter as JNIEnv**, the desktop JDK's as void**, hence
    // the two branches.
    JNIEnv* attached = nullptr;
    if (v->AttachCurrentThread(&attached, nullptr) != JNI_OK) return nullptr;
    return attached;
#else
    if (v->AttachCurrentThread(&e, nullptr) != JNI_OK) return nullptr;
    return static_cast<JNIEnv*>(e);
#endif
}

std::string toUtf8(JNIEnv* env, jstring text) {
    if (!text) return {};
    const jsize length = env->GetStringLength(text);
    const jchar* chars = env->GetStringChars(text, nullptr);
    if (!chars) return {};
    std::string out;
    for (jsize i = 0; i < length; ++i) {
        char32_t cp = chars[i];
        // Joins a high surrogate with the low one after it, 0xD83D 0xDE00 giving U+1F600, and ++i
        // consumes the second unit. The i + 1 check keeps a high surrogate at the end from reading
        // past the text; it becomes U+FFFD like any unpaired one.
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < length && chars[i + 1] >= 0xDC00 && chars[i + 1] < 0xE000)
            cp = 0x10000 + ((cp - 0xD800) << 10) + (chars[++i] - 0xDC00);
        else if (cp >= 0xD800 && cp < 0xE000)
            cp = 0xFFFD;
        engine::utf8::append(out, cp);
    }
    env->ReleaseStringChars(text, chars);
    return out;
}

jstring newString(JNIEnv* env, const std::string& utf8) {
    const std::u16string units = toUtf16(utf8);
    // NewString takes UTF-16 with a length; NewStringUTF would expect modified UTF-8, which
    // encodes characters above U+FFFF differently.
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

bool failed(JNIEnv* env, const std::string& what) {
    if (!env->ExceptionCheck()) return false;
    jthrowable error = env->ExceptionOccurred();
    // Cleared before the calls below, which must not run with an exception pending.
    env->ExceptionClear();
    std::string message = "a Java exception";
    if (error) {
        Local<jthrowable> thrown(env, error);
        Local<jclass> type(env, env->GetObjectClass(error));
        jmethodID toString = env->GetMethodID(type.get(), "toString", "()Ljava/lang/String;");
        if (toString) {
            Local<jstring> text(env, static_cast<jstring>(env->CallObjectMethod(error, toString)));
            if (env->ExceptionCheck()) env->ExceptionClear();
            else message = toUtf8(env, text.get());
        }
    }
    engine::Log::error("SdkMgr: " + what + ": " + message);
    return true;
}

std::string currentThreadName(JNIEnv* env) {
    // Any step that fails (it should not) leaves the name unknown.
    auto failedQuietly = [env] {
        if (!env->ExceptionCheck()) return false;
        // An exception left pending would be thrown in Java once the native method returns.
        env->ExceptionClear();
        return true;
    };
    Local<jclass> threadClass(env, env->FindClass("java/lang/Thread"));
    if (failedQuietly() || !threadClass) return {};
    jmethodID current = env->GetStaticMethodID(threadClass.get(), "currentThread", "()Ljava/lang/Thread;");
    if (failedQuietly() || !current) return {};
    jmethodID getName = env->GetMethodID(threadClass.get(), "getName", "()Ljava/lang/String;");
    if (failedQuietly() || !getName) return {};
    Local<jobject> thread(env, env->CallStaticObjectMethod(threadClass.get(), current));
    if (failedQuietly() || !thread) return {};
    Local<jstring> name(env, static_cast<jstring>(env->CallObjectMethod(thread.get(), getName)));
    if (failedQuietly()) return {};
    return toUtf8(env, name.get());
}

}  // namespace hexpop::jni
