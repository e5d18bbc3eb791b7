/*
 * Reads the static fields of the Java message box class through JNI, keeping no state on this
 * side. The count runs on across tests, so a test compares it with a value taken earlier.
 */
#include "support/RecordingMessageBox.h"

#include "engine/jni/JavaBridge.h"

using engine::JavaBridge;
using engine::JavaLocalRef;

namespace testsupport {

int RecordingMessageBox::shownCount(JNIEnv* env)
{
    JavaLocalRef<jclass> type(env, env->FindClass(kClassName));
    return env->GetStaticIntField(type.get(), env->GetStaticFieldID(type.get(), "shown", "I"));
}

std::string RecordingMessageBox::lastText(JNIEnv* env, const char* field)
{
    JavaLocalRef<jclass> type(env, env->FindClass(kClassName));
    JavaLocalRef<jstring> value(env, static_cast<jstring>(env->GetStaticObjectField(
                                         type.get(), env->GetStaticFieldID(type.get(), field, "Ljava/lang/String;"))));
    // A null field, as before the first box, becomes "(none)".
    return value ? JavaBridge::toString(env, value.get()) : "(none)";
}

} // namespace testsupport
