#include "engine/jni/HostEntries.h"
#include "engine/jni/JavaBridge.h"

#include "engine/base/Log.h"
#include "engine/render/OffscreenSurface.h"

#include <jni.h>

#include <cstdint>
#include <string>
#include <vector>

// The native methods of "com.mq.zirq.engine.EngineSurface": the desktop host's off-screen
// drawing surface (it has no surface of its own to give the engine), the frame read back for
// its window, and screenshots. Rendering thread only.

namespace {

// Kept until the host closes it; never destroyed by static destruction, after the context.
engine::OffscreenSurface*& surface()
{
    static engine::OffscreenSurface* current = nullptr;
    return current;
}

// The frames drawn when the window last read one: a frame not drawn again is not copied again.
std::uint64_t& framesRead()
{
    static std::uint64_t read = 0;
    return read;
}

} // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_com_mq_zirq_engine_EngineSurface_nativeOpen(JNIEnv*, jclass, jint width, jint height)
{
    if (surface()) return surface()->getWidth() == width && surface()->getHeight() == height ? JNI_TRUE : JNI_FALSE;
    surface() = engine::OffscreenSurface::create(width, height).release();
    // Never swapped, it keeps each frame until the next is drawn.
    if (surface()) engine::HostEntries::setSurfaceKeepsFrames(true);
    return surface() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_com_mq_zirq_engine_EngineSurface_nativeReadFrame(JNIEnv* env, jclass, jintArray argb)
{
    if (!surface() || !argb) return JNI_FALSE;
    const std::uint64_t drawn = engine::HostEntries::framesDrawn();
    if (drawn == framesRead()) return JNI_FALSE;
    const std::vector<std::int32_t> pixels = surface()->readPixels().toArgbTopDown();
    if (env->GetArrayLength(argb) != jsize(pixels.size())) {
        engine::log("EngineSurface: the frame array does not fit the %d x %d surface", surface()->getWidth(),
                    surface()->getHeight());
        return JNI_FALSE;
    }
    env->SetIntArrayRegion(argb, 0, jsize(pixels.size()), reinterpret_cast<const jint*>(pixels.data()));
    framesRead() = drawn;
    return JNI_TRUE;
}

JNIEXPORT jboolean JNICALL Java_com_mq_zirq_engine_EngineSurface_nativeWriteScreenshot(JNIEnv* env, jclass,
                                                                                       jbyteArray path)
{
    const std::string file = engine::JavaBridge::toBytes(env, path);
    if (!surface()) {
        engine::log("EngineSurface: no surface to take \"%s\" from", file.c_str());
        return JNI_FALSE;
    }
    if (!surface()->readPixels().writePng(file)) return JNI_FALSE;
    // Beside it, what that frame drew where, when it recorded: "shot.png" has "shot.boxes.tsv".
    const std::string png = ".png";
    const bool named = file.size() > png.size() && file.compare(file.size() - png.size(), png.size(), png) == 0;
    engine::HostEntries::writeDrawnBoxes((named ? file.substr(0, file.size() - png.size()) : file) + ".boxes.tsv");
    return JNI_TRUE;
}

JNIEXPORT void JNICALL Java_com_mq_zirq_engine_EngineSurface_nativeRecordBoxes(JNIEnv*, jclass, jboolean records)
{
    engine::HostEntries::setRecordsDrawnBoxes(records == JNI_TRUE);
}

JNIEXPORT void JNICALL Java_com_mq_zirq_engine_EngineSurface_nativeDrawFrames(JNIEnv*, jclass, jboolean draws)
{
    engine::HostEntries::setDrawsFrames(draws == JNI_TRUE);
}

JNIEXPORT void JNICALL Java_com_mq_zirq_engine_EngineSurface_nativeClose(JNIEnv*, jclass)
{
    engine::HostEntries::stopDrawing();
    delete surface();
    surface() = nullptr;
}

} // extern "C"
