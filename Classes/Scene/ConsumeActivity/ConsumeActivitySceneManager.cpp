/*
 * Loads the consume screen and swaps it in as the main scene's content, and passes calls on to the
 * ranking dialog or tier row it remembers. Its pointers do not own their targets, so each is
 * tested before use.
 */
#include "Scene/ConsumeActivity/ConsumeActivitySceneManager.h"

#include "AppShell/ScenesManager.h"
#include "Scene/ConsumeActivity/ConsumeActivityRank.h"
#include "Scene/ConsumeActivity/ConsumeActivityScene.h"
#include "Scene/ConsumeActivity/ConsumeActivitySceneItem.h"

#include "engine/base/MainThread.h"

ConsumeActivitySceneManager* ConsumeActivitySceneManager::shareManager()
{
    ENGINE_ASSERT_MAIN_THREAD();
    static ConsumeActivitySceneManager* manager = new ConsumeActivitySceneManager();
    return manager;
}

void ConsumeActivitySceneManager::showConsumeActivityScene()
{
    ScenesManager* scenes = ScenesManager::shareManage();
    scenes->cleanUICache();
    ConsumeActivityScene* screen = ConsumeActivitySceneLoader::load();
    if (!screen) return;
    // Stored before the swap: the outgoing screen compares itself with this pointer in its cleanup
    // and so leaves the new one alone.
    m_Scene = screen;
    scenes->replaceMainSceneLayer(screen);
}

ConsumeActivityRankBLL* ConsumeActivitySceneManager::getConsumeActivityRankBLL() const
{
    return m_Rank ? m_Rank->getConsumeActivityRankBLL() : nullptr;
}

void ConsumeActivitySceneManager::changeItemButtonStatue()
{
    if (m_SceneItem) m_SceneItem->changeButtonStatue();
}
