// Only developer builds export this entry: a release library has no way to change its endpoint.
#if GAME_DEVELOPER_TOOLS

#include "AppShell/DataInfoFile.h"
#include "Data/GameDataManager.h"

#include "engine/base/Log.h"
#include "engine/jni/JavaBridge.h"

#include <jni.h>

#include <string>

// The desktop host's own entry: the service endpoint it was told to use, set before the first
// frame in place of the built-in one. Rendering thread.
extern "C" JNIEXPORT void JNICALL Java_com_mq_zirq_DesktopHost_nativeSetEndpoint(JNIEnv* env, jclass, jbyteArray url)
{
    const std::string endpoint = engine::JavaBridge::toBytes(env, url);
    if (endpoint.rfind("http://", 0) != 0 && endpoint.rfind("https://", 0) != 0) {
        engine::logTagged(engine::LogPriority::Warn, engine::kGameLogTag, "desktop host endpoint refused: %s",
                          endpoint.c_str());
        return;
    }
    GameDataManager::shareManager()->getDataInfo()->setHostUrl(endpoint);
    engine::log("desktop host endpoint: %s", endpoint.c_str());
}

#endif
