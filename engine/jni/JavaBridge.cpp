/*
 * Gives the engine access to Java from any thread: environments, method look-ups, exception
 * clearing and conversion of strings and byte arrays. The VM must be stored first, since getEnv
 * depends on it and attaches the calling thread when needed. Look-ups prefer the classes kept at
 * load time and fall back to FindClass. Failures are logged and come back as false, null or empty
 * values, with the pending Java exception cleared so that later JNI calls remain allowed.
 */
#include "engine/jni/JavaBridge.h"

#include "engine/base/Log.h"
#include "engine/ui/Utf8.h"

#include <atomic>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

const char* const kTag = "JavaBridge";
constexpr char16_t kReplacement = 0xFFFD;

// Atomic because any thread may read it through getEnv.
std::atomic<JavaVM*>& storedVM()
{
    static std::atomic<JavaVM*> vm{nullptr};
    return vm;
}

// The kept classes (global references, never deleted: they live as long as the library).
struct KeptClasses {
    // Guards byName, which look-ups on different threads read.
    std::mutex mutex;
    std::unordered_map<std::string, jclass> byName;
};

KeptClasses& keptClasses()
{
    static KeptClasses kept;
    return kept;
}

// Detaches a thread that the bridge attached, when that thread ends.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread()
    {
        // A native thread must be detached before it ends. A null vm means the bridge attached
        // nothing.
        if (vm) vm->DetachCurrentThread();
    }
};

// Bytes that are not UTF-8 become U+FFFD, as the shared decoder gives them.
std::u16string utf8ToUtf16(const std::string& text)
{
    std::u16string out;
    out.reserve(text.size());
    for (char32_t codePoint : decodeUtf8(text)) {
        if (codePoint < 0x10000) {
            out.push_back(static_cast<char16_t>(codePoint));
            continue;
        }
        // Code points beyond 16 bits become a surrogate pair: U+1F600 less 0x10000 is 0xF600,
        // whose upper bits give 0xD83D and whose lower ten bits give 0xDE00.
        codePoint -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (codePoint >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF)));
    }
    return out;
}

// A lone surrogate becomes U+FFFD.
std::string utf16ToUtf8(const jchar* units, std::size_t count)
{
    std::u32string codePoints;
    codePoints.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const char32_t unit = units[i];
        // A high surrogate counts when a low one follows: 0xD83D, 0xDE00 gives 0x10000 + 0xF400 +
        // 0x200 = U+1F600. The check on i + 1 keeps a high surrogate at the end from reading past
        // the buffer.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < count && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            codePoints.push_back(0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            codePoints.push_back(kReplacement);
        } else {
            codePoints.push_back(unit);
        }
    }
    return encodeUtf8(codePoints);
}

// Clears what a failed look-up left pending, without the noise of a real failure.
void clearQuietly(JNIEnv* env)
{
    if (env->ExceptionCheck()) env->ExceptionClear();
}

// Takes over the class reference and fills info when both class and method are found; on failure
// info is left as it was.
bool findMethod(JavaMethodInfo& info, JNIEnv* env, JavaLocalRef<jclass> classId, const char* className,
                const char* methodName, const char* signature, bool isStatic)
{
    if (!classId) {
        clearQuietly(env);
        logTagged(LogPriority::Debug, kTag, "class %s not found", className);
        return false;
    }
    const jmethodID methodId = isStatic ? env->GetStaticMethodID(classId.get(), methodName, signature)
                                        : env->GetMethodID(classId.get(), methodName, signature);
    if (!methodId) {
        // A failed look-up leaves a Java error pending, and most JNI calls are not allowed until
        // it is cleared.
        clearQuietly(env);
        logTagged(LogPriority::Debug, kTag, "method %s %s not found in %s", methodName, signature, className);
        return false;
    }
    info.env = env;
    info.classId = std::move(classId);
    info.methodId = methodId;
    return true;
}

bool lookUp(JavaMethodInfo& info, const char* className, const char* methodName, const char* signature,
            bool isStatic)
{
    if (!className || !methodName || !signature) {
        logTagged(LogPriority::Warn, kTag, "method look-up without a class, name or signature");
        return false;
    }
    JNIEnv* env = JavaBridge::getEnv();
    if (!env) return false;
    // An exception left by an earlier call would make the look-ups below illegal.
    JavaBridge::clearPendingException(env);
    const jclass kept = JavaBridge::keptClass(className);
    // A new local reference to the kept class gives info the same kind of reference as FindClass
    // does, and leaves the global one untouched.
    jclass classId = kept ? static_cast<jclass>(env->NewLocalRef(kept)) : env->FindClass(className);
    return findMethod(info, env, JavaLocalRef<jclass>(env, classId), className, methodName, signature, isStatic);
}

} // namespace

void JavaBridge::setJavaVM(JavaVM* vm)
{
    storedVM().store(vm);
}

JavaVM* JavaBridge::getJavaVM()
{
    return storedVM().load();
}

// Call this where FindClass sees the application's classes, as in the load hook. A class that is
// missing is skipped and the others are still kept.
void JavaBridge::keepClasses(JNIEnv* env, const char* const* classNames, std::size_t count)
{
    if (!env) return;
    KeptClasses& kept = keptClasses();
    std::lock_guard<std::mutex> lock(kept.mutex);
    for (std::size_t index = 0; index < count; ++index) {
        const char* name = classNames[index];
        // A name already kept is skipped, so a repeated call does not create a second global
        // reference.
        if (!name || kept.byName.count(name)) continue;
        JavaLocalRef<jclass> found(env, env->FindClass(name));
        if (!found) {
            clearQuietly(env);
            logTagged(LogPriority::Debug, kTag, "class %s not found to keep", name);
            continue;
        }
        // The local reference is valid just in this thread and native call; the global one works
        // later and on other threads.
        kept.byName.emplace(name, static_cast<jclass>(env->NewGlobalRef(found.get())));
    }
}

// The returned reference still belongs to the bridge, so callers must not delete it. Null sends
// lookUp to FindClass.
jclass JavaBridge::keptClass(const char* className)
{
    if (!className) return nullptr;
    KeptClasses& kept = keptClasses();
    std::lock_guard<std::mutex> lock(kept.mutex);
    const auto found = kept.byName.find(className);
    return found == kept.byName.end() ? nullptr : found->second;
}

JNIEnv* JavaBridge::getEnv()
{
    JavaVM* vm = getJavaVM();
    if (!vm) {
        logTagged(LogPriority::Warn, kTag, "no Java VM: the library was not loaded by Java");
        return nullptr;
    }
    JNIEnv* env = nullptr;
    const jint state = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
    // Threads that are already attached, Java's own among them, leave here and so are not detached
    // by the bridge.
    if (state == JNI_OK) return env;
    if (state != JNI_EDETACHED) {
        logTagged(LogPriority::Error, kTag, "the Java VM gives no environment (%d)", static_cast<int>(state));
        return nullptr;
    }
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
        logTagged(LogPriority::Error, kTag, "cannot attach this thread to the Java VM");
        return nullptr;
    }
    // Constructed the first time this thread gets here, so its destructor runs at the end of this
    // thread and detaches it.
    static thread_local AttachedThread attached;
    attached.vm = vm;
    return env;
}

bool JavaBridge::getStaticMethodInfo(JavaMethodInfo& info, const char* className, const char* methodName,
                                     const char* signature)
{
    return lookUp(info, className, methodName, signature, true);
}

bool JavaBridge::getMethodInfo(JavaMethodInfo& info, const char* className, const char* methodName,
                               const char* signature)
{
    return lookUp(info, className, methodName, signature, false);
}

bool JavaBridge::getMethodInfo(JavaMethodInfo& info, jobject object, const char* methodName, const char* signature)
{
    if (!object || !methodName || !signature) {
        logTagged(LogPriority::Debug, kTag, "instance method look-up without an object, name or signature");
        return false;
    }
    JNIEnv* env = getEnv();
    if (!env) return false;
    clearPendingException(env);
    // The class name is unknown here, so a fixed text stands in for it in the log messages.
    return findMethod(info, env, JavaLocalRef<jclass>(env, env->GetObjectClass(object)), "the object's class",
                      methodName, signature, false);
}

bool JavaBridge::clearPendingException(JNIEnv* env)
{
    if (!env || !env->ExceptionCheck()) return false;
    // The throwable is fetched before clearing, which would lose it, and cleared before the calls
    // below, which are not allowed while it is pending.
    JavaLocalRef<jthrowable> thrown(env, env->ExceptionOccurred());
    env->ExceptionClear();
    std::string text = "a Java exception";
    JavaLocalRef<jclass> throwable(env, env->FindClass("java/lang/Throwable"));
    const jmethodID describe = throwable ? env->GetMethodID(throwable.get(), "toString", "()Ljava/lang/String;") : nullptr;
    if (describe && thrown) {
        JavaLocalRef<jstring> description(env, static_cast<jstring>(env->CallObjectMethod(thrown.get(), describe)));
        // toString calls this method again. As nothing is pending at that point, the inner call
        // returns at once and the recursion ends.
        if (!env->ExceptionCheck()) text = toString(env, description.get());
    }
    // Describing the exception may itself have thrown; that second one is dropped and the general
    // text is logged.
    clearQuietly(env);
    logTagged(LogPriority::Warn, kTag, "Java call failed: %s", text.c_str());
    return true;
}

JavaLocalRef<jstring> JavaBridge::newString(JNIEnv* env, const std::string& utf8)
{
    if (!env) return JavaLocalRef<jstring>();
    clearPendingException(env);
    const std::u16string units = utf8ToUtf16(utf8);
    // NewString takes UTF-16 units with a length, so zero characters and surrogate pairs survive.
    // NewStringUTF would expect Java's modified UTF-8 instead.
    JavaLocalRef<jstring> text(env, env->NewString(reinterpret_cast<const jchar*>(units.data()),
                                                   static_cast<jsize>(units.size())));
    if (!text) clearPendingException(env);
    return text;
}

// Null, a pending exception and an empty Java string all give an empty result, so callers cannot
// tell them apart.
std::string JavaBridge::toString(JNIEnv* env, jstring text)
{
    // A call that threw returns no usable string.
    if (!env || clearPendingException(env) || !text) return std::string();
    const jsize length = env->GetStringLength(text);
    std::vector<jchar> units(static_cast<std::size_t>(length));
    env->GetStringRegion(text, 0, length, units.data());
    if (clearPendingException(env)) return std::string();
    return utf16ToUtf8(units.data(), units.size());
}

std::string JavaBridge::toBytes(JNIEnv* env, jbyteArray array)
{
    if (!env || clearPendingException(env) || !array) return std::string();
    const jsize length = env->GetArrayLength(array);
    // Returns before &bytes[0] is used as a copy target, as there is nothing to copy.
    if (length < 1) return std::string();
    std::string bytes(static_cast<std::size_t>(length), '\0');
    env->GetByteArrayRegion(array, 0, length, reinterpret_cast<jbyte*>(&bytes[0]));
    if (clearPendingException(env)) return std::string();
    return bytes;
}

// Null signals failure; an empty input still gives an array, of length zero.
JavaLocalRef<jbyteArray> JavaBridge::newByteArray(JNIEnv* env, const std::string& bytes)
{
    if (!env) return JavaLocalRef<jbyteArray>();
    clearPendingException(env);
    JavaLocalRef<jbyteArray> array(env, env->NewByteArray(static_cast<jsize>(bytes.size())));
    if (!array) {
        clearPendingException(env);
        return array;
    }
    env->SetByteArrayRegion(array.get(), 0, static_cast<jsize>(bytes.size()), reinterpret_cast<const jbyte*>(bytes.data()));
    return array;
}

} // namespace engine
