#include "support/JavaVm.h"
#include "support/SoundFiles.h"
#include "support/TempDir.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/PcmFormat.h"
#include "engine/io/FileUtils.h"
#include "engine/jni/JavaBridge.h"
#include "engine/jni/JavaLocalRef.h"

#include <gtest/gtest.h>

#include <jni.h>

#include <fstream>
#include <thread>
#include <vector>

namespace {

// The host's sound thread pulls the game's sound through EngineSound's native entries, on a
// thread attached to the VM for it, as a phone's audio track thread does.
TEST(SoundEntriesTest, TheHostsSoundThreadPullsTheMixedSoundAtTheLibrarysRate)
{
    JavaVM* vm = testsupport::javaVm(PROBE_JAR);
    testsupport::TempDir folder;
    engine::FileUtils::instance().setResourceRoot(folder.path());
    std::vector<std::int16_t> tune;
    for (int i = 0; i < engine::PcmFormat::kRate; ++i) tune.insert(tune.end(), {1200, -1200});
    std::ofstream(folder.file("tune.wav"), std::ios::binary) << testsupport::pcmWaveFile(engine::PcmFormat::kRate, 2, tune);
    engine::AudioEngine::instance().playBackgroundMusic("tune.wav", engine::AudioEngine::Loop::Forever);

    jint rate = 0;
    jint channels = 0;
    std::vector<jshort> heard(512 * 2);
    std::thread output([&] {
        JNIEnv* env = nullptr;
        ASSERT_EQ(JNI_OK, vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr));
        {
            const engine::JavaLocalRef<jclass> sound(env, env->FindClass("com/mq/zirq/engine/EngineSound"));
            ASSERT_TRUE(sound);
            rate = env->CallStaticIntMethod(sound.get(), env->GetStaticMethodID(sound.get(), "nativeOutputRate", "()I"));
            channels = env->CallStaticIntMethod(sound.get(),
                                                env->GetStaticMethodID(sound.get(), "nativeOutputChannels", "()I"));
            const engine::JavaLocalRef<jshortArray> samples(env, env->NewShortArray(jsize(heard.size())));
            env->CallStaticVoidMethod(sound.get(), env->GetStaticMethodID(sound.get(), "nativeRender", "([S)V"),
                                      samples.get());
            EXPECT_FALSE(engine::JavaBridge::clearPendingException(env));
            env->GetShortArrayRegion(samples.get(), 0, jsize(heard.size()), heard.data());
        }
        vm->DetachCurrentThread();
    });
    output.join();
    engine::AudioEngine::end();

    EXPECT_EQ(44100, rate);
    EXPECT_EQ(2, channels);
    EXPECT_EQ(std::vector<jshort>(tune.begin(), tune.begin() + 1024), heard);
}

} // namespace
