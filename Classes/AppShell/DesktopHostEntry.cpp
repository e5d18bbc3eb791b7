// Only developer builds export these entries: a release library has no way to change its endpoint
// or to open a developer tool.
#if GAME_DEVELOPER_TOOLS

#include "AppShell/DataInfoFile.h"
#include "AppShell/DeveloperLaunch.h"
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

// The developer tool the desktop host was told to open at launch in place of the channel logo;
// set before the first frame. Rendering thread.
extern "C" JNIEXPORT void JNICALL Java_com_mq_zirq_DesktopHost_nativeSetDeveloperTool(JNIEnv* env, jclass, jbyteArray name)
{
    const std::string tool = engine::JavaBridge::toBytes(env, name);
    if (!DeveloperLaunch::chooseTool(tool)) {
        engine::logTagged(engine::LogPriority::Warn, engine::kGameLogTag, "desktop host developer tool refused: %s",
                          tool.c_str());
        return;
    }
    engine::log("desktop host developer tool: %s", tool.c_str());
}

#endif
