#include "engine/audio/AudioMixer.h"
#include "engine/audio/PcmFormat.h"

#include <jni.h>

#include <cstdint>
#include <vector>

// The native methods of "com.mq.zirq.engine.EngineSound": what the host's sound output (Java's
// sound line on the desktop, the platform's audio track on a phone) pulls, on a thread of its
// own, to play the game's sound. Any one thread; never the main thread's decoding.

extern "C" {

JNIEXPORT jint JNICALL Java_com_mq_zirq_engine_EngineSound_nativeOutputRate(JNIEnv*, jclass)
{
    return engine::PcmFormat::kRate;
}

JNIEXPORT jint JNICALL Java_com_mq_zirq_engine_EngineSound_nativeOutputChannels(JNIEnv*, jclass)
{
    return engine::PcmFormat::kChannels;
}

JNIEXPORT void JNICALL Java_com_mq_zirq_engine_EngineSound_nativeRender(JNIEnv* env, jclass, jshortArray samples)
{
    if (!samples) return;
    const jsize length = env->GetArrayLength(samples);
    // Kept per output thread, so a pull allocates nothing once the block size is known.
    thread_local std::vector<std::int16_t> block;
    block.resize(static_cast<std::size_t>(length));
    const std::size_t frames = block.size() / engine::PcmFormat::kChannels;
    engine::AudioMixer::shared().render(block.data(), frames);
    env->SetShortArrayRegion(samples, 0, static_cast<jsize>(frames * engine::PcmFormat::kChannels),
                             reinterpret_cast<const jshort*>(block.data()));
}

} // extern "C"
