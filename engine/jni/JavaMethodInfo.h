#pragma once

#include "engine/jni/JavaLocalRef.h"

#include <jni.h>

namespace engine {

// A Java method found by JavaBridge: the environment of the thread that looked it up, the class
// (a local reference, deleted with this record) and the method id. Used on that same thread.
struct JavaMethodInfo {
    JNIEnv* env = nullptr;
    JavaLocalRef<jclass> classId;
    jmethodID methodId = nullptr;
};

} // namespace engine
