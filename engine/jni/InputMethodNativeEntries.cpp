#include "engine/jni/InputMethodHost.h"
#include "engine/jni/JavaBridge.h"

#include <jni.h>

// The native methods of "com.mq.zirq.engine.EngineInputMethod": typed text (UTF-8 bytes), a
// deletion, and keyboard notifications with the keyboard's frames in host pixels.

extern "C" {

JNIEXPORT void JNICALL Java_com_mq_zirq_engine_EngineInputMethod_nativeInsertText(JNIEnv* env, jclass, jbyteArray text)
{
    engine::InputMethodHost::insertText(engine::JavaBridge::toBytes(env, text));
}

JNIEXPORT void JNICALL Java_com_mq_zirq_engine_EngineInputMethod_nativeDeleteBackward(JNIEnv*, jclass)
{
    engine::InputMethodHost::deleteBackward();
}

JNIEXPORT void JNICALL Java_com_mq_zirq_engine_EngineInputMethod_nativeKeyboardEvent(
    JNIEnv*, jclass, jint event, jfloat beginX, jfloat beginY, jfloat beginWidth, jfloat beginHeight, jfloat endX,
    jfloat endY, jfloat endWidth, jfloat endHeight, jfloat duration)
{
    engine::InputMethodHost::keyboardEvent(event, engine::Rect(beginX, beginY, beginWidth, beginHeight),
                                           engine::Rect(endX, endY, endWidth, endHeight), duration);
}

} // extern "C"
