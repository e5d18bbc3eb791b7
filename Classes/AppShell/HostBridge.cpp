#include "AppShell/HostBridge.h"

#include "AppShell/HostActivity.h"

#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/io/FileUtils.h"
#include "engine/jni/JavaBridge.h"

#include <jni.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

using engine::JavaBridge;
using engine::JavaLocalRef;

namespace {

struct EditTextSlot {
    EditTextCallback callback = nullptr;
    void* context = nullptr;
};

EditTextSlot& editTextSlot()
{
    static EditTextSlot slot;
    return slot;
}

DownloadEndCallback& downloadEndSlot()
{
    static DownloadEndCallback slot = nullptr;
    return slot;
}

HostEventHandlers& hostEventHandlers()
{
    static HostEventHandlers handlers;
    return handlers;
}

// A null array counts as empty rather than reaching the JVM.
jsize lengthOf(JNIEnv* env, jbyteArray array)
{
    return array ? env->GetArrayLength(array) : 0;
}

// The bytes of a non-empty array as a zero-terminated copy while this lives; the array's own
// bytes are released with mode 0 when it goes. get() is null when the bytes or the copy could not
// be had.
class ByteArrayCopy {
public:
    ByteArrayCopy(JNIEnv* env, jbyteArray array, jsize length)
        : m_env(env)
        , m_array(array)
        , m_elements(env->GetByteArrayElements(array, nullptr))
    {
        if (!m_elements) return;
        m_copy = static_cast<char*>(std::malloc(static_cast<std::size_t>(length) + 1));
        if (!m_copy) return;
        std::memcpy(m_copy, m_elements, static_cast<std::size_t>(length));
        m_copy[length] = '\0';
    }
    ~ByteArrayCopy()
    {
        std::free(m_copy);
        if (m_elements) m_env->ReleaseByteArrayElements(m_array, m_elements, 0);
    }
    ByteArrayCopy(const ByteArrayCopy&) = delete;
    ByteArrayCopy& operator=(const ByteArrayCopy&) = delete;

    const char* get() const { return m_copy; }

private:
    JNIEnv* m_env;
    jbyteArray m_array;
    jbyte* m_elements;
    char* m_copy = nullptr;
};

// The text of a one-array entry point: "" for an empty array, else the copy (null when it
// failed, and then the receiver is not called).
template <class Receiver>
void withText(JNIEnv* env, jbyteArray array, Receiver receiver)
{
    const jsize length = lengthOf(env, array);
    if (length < 1) {
        receiver("");
        return;
    }
    ByteArrayCopy text(env, array, length);
    if (text.get()) receiver(text.get());
}

// Calls one method of the activity; a missing activity or method is skipped quietly.
template <class Call>
void callActivity(const char* name, const char* signature, Call call)
{
    JavaLocalRef<jobject> activity = HostActivity::get();
    if (activity) HostActivity::call(activity.get(), name, signature, call);
}

JavaLocalRef<jstring> javaText(JNIEnv* env, const char* text)
{
    return JavaBridge::newString(env, text ? text : "");
}

// One phone value: a malloc copy of a non-empty answer, else null. The value is never logged.
char* phoneValue(jobject activity, const char* name)
{
    char* value = nullptr;
    HostActivity::call(activity, name, "()[B", [&value](JNIEnv* env, jobject object, jmethodID method) {
        JavaLocalRef<jbyteArray> answer(env, static_cast<jbyteArray>(env->CallObjectMethod(object, method)));
        const std::string bytes = JavaBridge::toBytes(env, answer.get());
        if (bytes.empty()) return;
        value = static_cast<char*>(std::malloc(bytes.size() + 1));
        if (!value) return;
        std::memcpy(value, bytes.data(), bytes.size());
        value[bytes.size()] = '\0';
    });
    return value;
}

} // namespace

void setHostEventHandlers(HostEventHandlers handlers)
{
    hostEventHandlers() = std::move(handlers);
}

void showLoginView()
{
    callActivity("showLoginView", "()V", [](JNIEnv* env, jobject activity, jmethodID method) {
        env->CallVoidMethod(activity, method);
    });
}

void showPayView(const char* userId, int amount)
{
    callActivity("showPayView", "(Ljava/lang/String;I)V", [&](JNIEnv* env, jobject activity, jmethodID method) {
        JavaLocalRef<jstring> id = javaText(env, userId);
        env->CallVoidMethod(activity, method, id.get(), static_cast<jint>(amount));
    });
}

void showEditTextDialogByJNI(const char* title, const char* message, int inputMode, int inputFlag,
                             int returnType, int maxLength, EditTextCallback callback, void* context)
{
    if (!message) return;
    editTextSlot() = EditTextSlot{callback, context};
    callActivity("showEditTextDialog", "(Ljava/lang/String;Ljava/lang/String;IIII)V",
                 [&](JNIEnv* env, jobject activity, jmethodID method) {
                     JavaLocalRef<jstring> javaTitle = javaText(env, title);
                     JavaLocalRef<jstring> javaMessage = javaText(env, message);
                     env->CallVoidMethod(activity, method, javaTitle.get(), javaMessage.get(),
                                         static_cast<jint>(inputMode), static_cast<jint>(inputFlag),
                                         static_cast<jint>(returnType), static_cast<jint>(maxLength));
                 });
}

void showDownloadViewByJNI(const char* url, const char* fileName, int type, DownloadEndCallback callback)
{
    downloadEndSlot() = callback;
    callActivity("showDownloadView", "(Ljava/lang/String;Ljava/lang/String;I)V",
                 [&](JNIEnv* env, jobject activity, jmethodID method) {
                     JavaLocalRef<jstring> javaUrl = javaText(env, url);
                     JavaLocalRef<jstring> javaFileName = javaText(env, fileName);
                     env->CallVoidMethod(activity, method, javaUrl.get(), javaFileName.get(), static_cast<jint>(type));
                 });
}

void fixScreenSpaceByJNI(int x, int y, int width, int height)
{
    callActivity("fixSceenSpace", "(IIII)V", [&](JNIEnv* env, jobject activity, jmethodID method) {
        env->CallVoidMethod(activity, method, static_cast<jint>(x), static_cast<jint>(y), static_cast<jint>(width),
                            static_cast<jint>(height));
    });
}

void gainPhoneInfoByJNI(char** phoneNumber, char** phoneModel, char** macAddress, char** ipAddress, char** imei)
{
    char** const outputs[] = {phoneNumber, phoneModel, macAddress, ipAddress, imei};
    for (char** output : outputs) {
        if (output) *output = nullptr;
    }
    engine::log("gainPhoneInfo");
    JavaLocalRef<jobject> activity = HostActivity::get();
    if (!activity) return;
    // The host is asked in this order; each answer goes to its own output.
    const std::pair<const char*, char**> questions[] = {
        {"getPhoneIMEI", imei}, {"getPhoneModel", phoneModel}, {"getPhoneMac", macAddress},
        {"getPhoneIP", ipAddress}, {"getPhoneNumber", phoneNumber},
    };
    for (const auto& question : questions) {
        char* value = phoneValue(activity.get(), question.first);
        if (question.second) {
            *question.second = value;
        } else {
            std::free(value);
        }
    }
}

// The native entry points the host calls. The login, payment and download ends may come on any
// of the host's threads and reach the game through the main-thread queue; the others come on the
// rendering thread. The calling object or class is not used.

extern "C" JNIEXPORT void JNICALL Java_com_mq_zirq_event_MainEventHandler_nativeLogin(JNIEnv* env, jobject,
                                                                                     jbyteArray account,
                                                                                     jbyteArray openId,
                                                                                     jbyteArray sessionId)
{
    // All three lengths are checked before any bytes are taken.
    const jsize accountLength = lengthOf(env, account);
    const jsize openIdLength = lengthOf(env, openId);
    const jsize sessionIdLength = lengthOf(env, sessionId);
    if (accountLength < 1 || openIdLength < 1 || sessionIdLength < 1) return;
    ByteArrayCopy accountText(env, account, accountLength);
    ByteArrayCopy openIdText(env, openId, openIdLength);
    ByteArrayCopy sessionIdText(env, sessionId, sessionIdLength);
    if (!accountText.get() || !openIdText.get() || !sessionIdText.get()) return;
    // The navigator is main-thread only: the event waits for the next frame, with copies of the
    // values. The handler is looked up then, a copy, since the receiver may register others.
    engine::MainThreadQueue::instance().post(
        [account = std::string(accountText.get()), openId = std::string(openIdText.get()),
         sessionId = std::string(sessionIdText.get())] {
            const auto loginEndEvent = hostEventHandlers().loginEndEvent;
            if (loginEndEvent) loginEndEvent(account.c_str(), openId.c_str(), sessionId.c_str());
        });
}

extern "C" JNIEXPORT void JNICALL Java_com_mq_zirq_event_MainEventHandler_nativePaySuccess(JNIEnv* env, jobject,
                                                                                          jbyteArray userId,
                                                                                          jint amount)
{
    const jsize length = lengthOf(env, userId);
    if (length < 1) return;
    ByteArrayCopy userIdText(env, userId, length);
    if (!userIdText.get()) return;
    engine::MainThreadQueue::instance().post([userId = std::string(userIdText.get()), amount = static_cast<int>(amount)] {
        const auto payEndEvent = hostEventHandlers().payEndEvent;
        if (payEndEvent) payEndEvent(userId.c_str(), amount);
    });
}

extern "C" JNIEXPORT void JNICALL Java_com_mq_zirq_ZIRQ_nativeSetEditTextDialogResult(JNIEnv* env, jobject,
                                                                                     jbyteArray text)
{
    const EditTextSlot slot = editTextSlot();
    if (!slot.callback) return;
    withText(env, text, [&slot](const char* result) { slot.callback(result, slot.context); });
}

extern "C" JNIEXPORT void JNICALL Java_com_mq_zirq_event_MainEventHandler_nativeDownloadEndEvent(JNIEnv* env, jobject,
                                                                                                jbyteArray path,
                                                                                                jint type)
{
    // The slot is read and called on the main thread, in the next frame.
    withText(env, path, [type](const char* localPath) {
        engine::MainThreadQueue::instance().post([localPath = std::string(localPath), type = static_cast<int>(type)] {
            const DownloadEndCallback callback = downloadEndSlot();
            if (callback) callback(localPath.c_str(), type);
        });
    });
}

extern "C" JNIEXPORT void JNICALL Java_com_mq_zirq_event_MainEventHandler_nativeUpdateResPath(JNIEnv* env, jobject,
                                                                                             jbyteArray path)
{
    const jsize length = lengthOf(env, path);
    if (length < 1) return;
    ByteArrayCopy folder(env, path, length);
    if (!folder.get()) return;
    engine::log("nativeUpdateResPath : %s", folder.get());
    engine::FileUtils& files = engine::FileUtils::instance();
    std::vector<std::string> paths = files.getSearchPaths();
    paths.insert(paths.begin(), folder.get());
    files.setSearchPaths(paths);
}
