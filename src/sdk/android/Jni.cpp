#include "sdk/android/Jni.h"

#include <atomic>

#include "platform/core/Log.h"

namespace hexpop::jni {

namespace {
std::atomic<JavaVM*> vm{nullptr};

// UTF-8 → UTF-16; a malformed byte becomes U+FFFD.
std::u16string toUtf16(const std::string& s) {
    std::u16string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp = 0xFFFD;
        size_t n = 1;
        if (c < 0x80) cp = c;
        else if ((c >> 5) == 0x6) n = 2, cp = c & 0x1F;
        else if ((c >> 4) == 0xE) n = 3, cp = c & 0x0F;
        else if ((c >> 3) == 0x1E) n = 4, cp = c & 0x07;
        else n = 0;
        if (n > 1) {
            bool ok = i + n <= s.size();
            for (size_t k = 1; ok && k < n; ++k) {
                const unsigned char d = static_cast<unsigned char>(s[i + k]);
                if ((d >> 6) != 0x2) ok = false;
                else cp = (cp << 6) | (d & 0x3F);
            }
            if (!ok) n = 0;
        }
        if (n == 0) {
            cp = 0xFFFD;
            n = 1;
        }
        i += n;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}
}  // namespace

void setJavaVm(JavaVM* javaVm) { vm = javaVm; }
JavaVM* javaVm() { return vm; }

JNIEnv* env() {
    JavaVM* v = vm;
    if (!v) return nullptr;
    void* e = nullptr;
    if (v->GetEnv(&e, JNI_VERSION_1_6) == JNI_OK) return static_cast<JNIEnv*>(e);
#ifdef __ANDROID__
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
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < length && chars[i + 1] >= 0xDC00 && chars[i + 1] < 0xE000)
            cp = 0x10000 + ((cp - 0xD800) << 10) + (chars[++i] - 0xDC00);
        else if (cp >= 0xD800 && cp < 0xE000)
            cp = 0xFFFD;
        appendUtf8(out, cp);
    }
    env->ReleaseStringChars(text, chars);
    return out;
}

jstring newString(JNIEnv* env, const std::string& utf8) {
    const std::u16string units = toUtf16(utf8);
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

bool failed(JNIEnv* env, const std::string& what) {
    if (!env->ExceptionCheck()) return false;
    jthrowable error = env->ExceptionOccurred();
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
