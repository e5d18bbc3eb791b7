/*
 * Holds one completion with its context in a single slot while the host's Java dialog is open.
 * show() fills the slot, cancel() empties it, and deliverResult() posts a task to the main thread
 * queue that empties it and then calls the completion. The slot has no lock: deliverResult()
 * touches it only inside the posted task.
 */
#include "engine/jni/TextInputDialog.h"

#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/jni/HostClasses.h"
#include "engine/jni/JavaBridge.h"

namespace engine {
namespace {

struct Waiting {
    TextInputDialog::Completion completion = nullptr;
    void* context = nullptr;
};

Waiting& waiting()
{
    static Waiting slot;
    return slot;
}

} // namespace

bool TextInputDialog::show(const std::string& title, const std::string& text, int inputMode, int inputFlag,
                           int returnType, int maxLength, Completion completion, void* context)
{
    // An earlier dialog's completion is dropped even when the look-up below fails, so nothing
    // waits after a false return.
    waiting() = Waiting();
    JavaMethodInfo info;
    if (!JavaBridge::getStaticMethodInfo(info, kEngineTextInputClass, "showTextInputDialog",
                                         "(Ljava/lang/String;Ljava/lang/String;IIII)V")) {
        return false;
    }
    // Filled before the Java call, so an answer that arrives while that call still runs finds its
    // completion.
    waiting() = Waiting{completion, context};
    JavaLocalRef<jstring> javaTitle = JavaBridge::newString(info.env, title);
    JavaLocalRef<jstring> javaText = JavaBridge::newString(info.env, text);
    info.env->CallStaticVoidMethod(info.classId.get(), info.methodId, javaTitle.get(), javaText.get(), inputMode,
                                   inputFlag, returnType, maxLength);
    if (JavaBridge::clearPendingException(info.env)) {
        waiting() = Waiting();
        return false;
    }
    return true;
}

void TextInputDialog::cancel(void* context)
{
    if (waiting().context == context) waiting() = Waiting();
}

bool TextInputDialog::isWaiting()
{
    return waiting().completion != nullptr;
}

void TextInputDialog::deliverResult(const std::string& text)
{
    // The text is captured by value, since the caller's string may be gone when the task runs.
    MainThreadQueue::instance().post([text] {
        // Taken out of the slot first: the completion may open the next dialog.
        const Waiting answer = waiting();
        waiting() = Waiting();
        if (!answer.completion) {
            log("TextInputDialog: an answer came with no dialog waiting");
            return;
        }
        answer.completion(text.c_str(), answer.context);
    });
}

} // namespace engine
