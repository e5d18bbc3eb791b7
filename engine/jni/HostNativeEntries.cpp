/*
 * Exports the C functions behind the Java native methods. Each one turns its JNI arguments into
 * C++ values and forwards them at once, keeping no state of its own. Renderer events go to
 * HostEntries and the dialog's text goes to TextInputDialog. Began and ended touches arrive one by
 * one, moved and cancelled ones as parallel arrays, and both forms become the same list of pixel
 * touches.
 */
#include "engine/jni/HostEntries.h"
#include "engine/jni/JavaBridge.h"
#include "engine/jni/TextInputDialog.h"

#include "engine/base/Log.h"

#include <jni.h>

#include <algorithm>
#include <vector>

// The native methods of the engine's own Java side: "com.mq.zirq.engine.EngineRenderer" (the
// rendering thread's surface, frame, touch, pause, resume and key events) and
// "com.mq.zirq.engine.EngineTextInput" (the text-input dialog's answer).

namespace {

using engine::HostEntries;

// Wraps a single touch in a list, the form the HostEntries touch methods take.
std::vector<HostEntries::PixelTouch> oneTouch(jint id, jfloat x, jfloat y)
{
    return {HostEntries::PixelTouch{id, engine::Point(x, y)}};
}

// Parallel arrays of identities and coordinates; a length mismatch keeps the touches all three describe.
std::vector<HostEntries::PixelTouch> touchArrays(JNIEnv* env, jintArray ids, jfloatArray xs, jfloatArray ys)
{
    std::vector<HostEntries::PixelTouch> touches;
    if (!ids || !xs || !ys) {
        engine::log("EngineRenderer: a touch event without its arrays is dropped");
        return touches;
    }
    const jsize idCount = env->GetArrayLength(ids);
    // The shortest array decides: 3 identities, 3 x values and 2 y values give 2 touches, and the
    // third identity is dropped.
    const jsize count = std::min(idCount, std::min(env->GetArrayLength(xs), env->GetArrayLength(ys)));
    // Logged when an identity is lost. Surplus coordinates alone, such as 2 identities with 3 x
    // and 3 y values, are ignored without a message.
    if (count != idCount) engine::log("EngineRenderer: touch arrays of different lengths");
    std::vector<jint> idValues(static_cast<std::size_t>(count));
    std::vector<jfloat> xValues(static_cast<std::size_t>(count));
    std::vector<jfloat> yValues(static_cast<std::size_t>(count));
    // The region calls copy into the vectors, so no array elements have to be released afterwards.
    // Since count is no larger than any of the lengths, they stay within bounds.
    env->GetIntArrayRegion(ids, 0, count, idValues.data());
    env->GetFloatArrayRegion(xs, 0, count, xValues.data());
    env->GetFloatArrayRegion(ys, 0, count, yValues.data());
    for (jsize i = 0; i < count; ++i) {
        touches.push_back({idValues[i], engine::Point(xValues[i], yValues[i])});
    }
    return touches;
}

} // namespace

extern "C" {

// The function name spells the Java package, class and method, which is how the VM finds a native
// method that is not registered explicitly. A rename on the Java side needs the same rename here.
// Call this before nativeInit, whose launch may already read files.
JNIEXPORT void JNICALL Java_com_mq_zirq_engine_EngineRenderer_nativeSetFolders(JNIEnv* env, jclass, jstring packageFolder,
                                                                             jstring writableFolder)
{
    HostEntries::setFolders(engine::JavaBridge::toString(env, packageFolder),
                            engine::JavaBridge::toString(env, writableFolder));
}

// Serves both the first start and a surface made anew; rendererInit tells them apart.
JNIEXPORT void JNICALL Java_com_mq_zirq_engine_EngineRenderer_nativeInit(JNIEnv*, jclass, jint width, jint height)
{
    HostEntries::rendererInit(width, height);
}

// Leaves the engine's clock alone; nativeStepFrame is the variant that moves it.
JNIEXPORT void JNICALL Java_com_mq_zirq_engine_EngineRenderer_nativeRender(JNIEnv*, jclass)
{
    HostEntries::frame();
}

JNIEXPORT void JNICALL Java_com_mq_zirq_engine_EngineRenderer_nativeUseSteppedClock(JNIEnv*, jclass)
{
    HostEntries::useSteppedClock();
}

// Needs nativeUseSteppedClock beforehand, or the frame runs without the clock being moved by
// `seconds`.
JNIEXPORT void JNICALL Java_com_mq_zirq_engine_EngineRenderer_nativeStepFrame(JNIEnv*, jclass, jdouble seconds)
{
    HostEntries::steppedFrame(seconds);
}

// Meant to follow nativeRender; nativeStepFrame already waits by itself.
JNIEXPORT void JNICALL Java_com_mq_zirq_engine_EngineRenderer_nativeAwaitReplies(JNIEnv*, jclass)
{
    HostEntries::awaitReplies();
}

JNIEXPORT jdouble JNICALL Java_com_mq_zirq_engine_EngineRenderer_nativeGetAnimationInterval(JNIEnv*, jclass)
{
    return HostEntries::animationInterval();
}

JNIEXPORT void JNICALL Java_com_mq_zirq_engine_EngineRenderer_nativeTouchesBegin(JNIEnv*, jclass, jint id, jfloat x,
                                                                                  jfloat y)
{
    HostEntries::touchesBegan(oneTouch(id, x, y));
}

JNIEXPORT void JNICALL Java_com_mq_zirq_engine_EngineRenderer_nativeTouchesEnd(JNIEnv*, jclass, jint id, jfloat x,
                                                                                jfloat y)
{
    HostEntries::touchesEnded(oneTouch(id, x, y));
}

JNIEXPORT void JNICALL Java_com_mq_zirq_engine_EngineRenderer_nativeTouchesMove(JNIEnv* env, jclass, jintArray ids,
                                                                                 jfloatArray xs, jfloatArray ys)
{
    HostEntries::touchesMoved(touchArrays(env, ids, xs, ys));
}

JNIEXPORT void JNICALL Java_com_mq_zirq_engine_EngineRenderer_nativeTouchesCancel(JNIEnv* env, jclass, jintArray ids,
                                                                                   jfloatArray xs, jfloatArray ys)
{
    HostEntries::touchesCancelled(touchArrays(env, ids, xs, ys));
}

JNIEXPORT void JNICALL Java_com_mq_zirq_engine_EngineRenderer_nativeOnPause(JNIEnv*, jclass)
{
    HostEntries::pause();
}

JNIEXPORT void JNICALL Java_com_mq_zirq_engine_EngineRenderer_nativeOnResume(JNIEnv*, jclass)
{
    HostEntries::resume();
}

// JNI_FALSE tells the Java caller that the key is still its own to handle.
JNIEXPORT jboolean JNICALL Java_com_mq_zirq_engine_EngineRenderer_nativeKeyDown(JNIEnv*, jclass, jint keyCode)
{
    return HostEntries::keyDown(keyCode) ? JNI_TRUE : JNI_FALSE;
}

// The text comes as a byte array, so its bytes pass through unchanged, with no string conversion
// by JNI. A null array arrives as an empty string, which the dialog cannot tell from empty text.
JNIEXPORT void JNICALL Java_com_mq_zirq_engine_EngineTextInput_nativeSetTextInputResult(JNIEnv* env, jclass,
                                                                                         jbyteArray text)
{
    engine::TextInputDialog::deliverResult(engine::JavaBridge::toBytes(env, text));
}

} // extern "C"
