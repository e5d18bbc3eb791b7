/*
 * Reads what the Java text input class recorded in its static fields, and passes a player's answer
 * back through its static answer method. No state is kept on this side, so lastDialog returns a
 * copy that later dialogs do not change.
 */
#include "support/RecordingTextInput.h"

#include "engine/jni/JavaBridge.h"

#include <gtest/gtest.h>

using engine::JavaBridge;
using engine::JavaLocalRef;

namespace testsupport {

int RecordingTextInput::shownCount(JNIEnv* env)
{
    JavaLocalRef<jclass> type(env, env->FindClass(kClassName));
    return env->GetStaticIntField(type.get(), env->GetStaticFieldID(type.get(), "shown", "I"));
}

RecordingTextInput::Dialog RecordingTextInput::lastDialog(JNIEnv* env)
{
    JavaLocalRef<jclass> type(env, env->FindClass(kClassName));
    // Reads one static String field by name; the class must declare it, since the field ID is used
    // unchecked.
    auto text = [&](const char* field) {
        JavaLocalRef<jstring> value(env, static_cast<jstring>(env->GetStaticObjectField(
                                             type.get(), env->GetStaticFieldID(type.get(), field, "Ljava/lang/String;"))));
        return JavaBridge::toString(env, value.get());
    };
    Dialog dialog{text("title"), text("text"), {}};
    JavaLocalRef<jintArray> numbers(env, static_cast<jintArray>(env->GetStaticObjectField(
                                             type.get(), env->GetStaticFieldID(type.get(), "numbers", "[I"))));
    // A null array leaves the numbers empty, so check the size before indexing.
    if (numbers) {
        dialog.numbers.resize(static_cast<std::size_t>(env->GetArrayLength(numbers.get())));
        // The vector is resized first because JNI copies straight into its storage; the cast
        // relies on jint and int having the same layout.
        env->GetIntArrayRegion(numbers.get(), 0, static_cast<jsize>(dialog.numbers.size()),
                               reinterpret_cast<jint*>(dialog.numbers.data()));
    }
    return dialog;
}

void RecordingTextInput::answer(JNIEnv* env, const std::string& text)
{
    JavaLocalRef<jclass> type(env, env->FindClass(kClassName));
    JavaLocalRef<jstring> confirmed = JavaBridge::newString(env, text);
    env->CallStaticVoidMethod(type.get(), env->GetStaticMethodID(type.get(), "answer", "(Ljava/lang/String;)V"),
                              confirmed.get());
    // Shows only that the Java call itself threw nothing. The text arrives later, so step frames
    // before checking its effect.
    ASSERT_FALSE(JavaBridge::clearPendingException(env));
}

} // namespace testsupport
