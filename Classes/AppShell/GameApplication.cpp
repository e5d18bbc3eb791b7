#include "AppShell/GameApplication.h"

#include "AppShell/DataInfoFile.h"
#if GAME_DEVELOPER_TOOLS
#include "AppShell/DeveloperLaunch.h"
#endif
#include "AppShell/HostBridge.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Net/HttpDataBuffer.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/jni/HostEntries.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"

namespace {

// Installed when the library loads, before the host's first renderer initialisation.
[[maybe_unused]] const bool g_factoryInstalled = (engine::HostEntries::setApplicationFactory(&GameApplication::create), true);

} // namespace

GameApplication::GameApplication()
{
    HttpDataBuffer::create();
    HostEventHandlers handlers;
    handlers.loginEndEvent = [](const char* account, const char* openId, const char* sessionId) {
        ScenesManager::shareManage()->loginEndEvent(account, openId, sessionId);
    };
    handlers.payEndEvent = [](const char* userId, int amount) { ScenesManager::shareManage()->payEndEvent(userId, amount); };
    setHostEventHandlers(std::move(handlers));
}

GameApplication::~GameApplication()
{
    engine::AudioEngine::end();
    HttpDataBuffer::destroy();
}

void GameApplication::create()
{
    if (!engine::Application::sharedApplication()) new GameApplication(); // kept as the engine's shared application
}

bool GameApplication::onLaunch()
{
    engine::log("core library launched");
    engine::Director& director = engine::Director::instance();
    engine::GLView* view = engine::GLView::sharedOpenGLView();
    director.setOpenGLView(view);
    const engine::TargetPlatform platform = getTargetPlatform();
    if (platform != engine::TargetPlatform::IPhone && platform != engine::TargetPlatform::IPad) {
        engine::FileUtils::instance().setPopupNotify(false);
    }
    view->setDesignResolutionSize(kDesignWidth, kDesignHeight, engine::ResolutionPolicy::ShowAll);
    director.setDisplayStats(false);
    director.setAnimationInterval(kFrameInterval);
    // The host letter-boxes around the design area; its values are truncated toward zero.
    const engine::Rect& viewport = view->getViewPortRect();
    fixScreenSpaceByJNI(static_cast<int>(viewport.origin.x), static_cast<int>(viewport.origin.y),
                        static_cast<int>(viewport.size.width), static_cast<int>(viewport.size.height));
    GameDataManager::shareManager()->getDataInfo()->initResProperty();
#if GAME_DEVELOPER_TOOLS
    if (DeveloperLaunch::showChosenTool()) return true;
#endif
    ScenesManager::shareManage()->showVantorLogo();
    return true;
}

void GameApplication::onEnterBackground()
{
    engine::Director::instance().stopAnimation();
    MusicUtil* music = MusicUtil::shareManager();
    if (!music->isBackgroundMusicPlaying()) return;
    m_pausedMusic = true;
    music->pauseBackgroundMusic();
}

void GameApplication::onEnterForeground()
{
    engine::Director::instance().startAnimation();
    if (!m_pausedMusic) return;
    MusicUtil::shareManager()->resumeBackgroundMusic();
    m_pausedMusic = false;
}
