/*
 * Loads the gift screen, hands it to the navigator as main content and keeps a plain pointer to
 * it.
 */
#include "Scene/FirstCharge/FirstChargeSceneManager.h"

#include "AppShell/ScenesManager.h"
#include "Scene/FirstCharge/FirstChargeScene.h"

FirstChargeSceneManager* FirstChargeSceneManager::shareManager()
{
    static FirstChargeSceneManager* manager = new FirstChargeSceneManager();
    return manager;
}

void FirstChargeSceneManager::showFirstChargeScene()
{
    ScenesManager* navigator = ScenesManager::shareManage();
    navigator->cleanUICache();
    FirstChargeScene* screen = FirstChargeSceneLoader::load();
    if (!screen) return;
    // Kept before the swap, so an older gift screen leaving during it no longer matches and cannot
    // clear the new pointer.
    m_Scene = screen;
    navigator->replaceMainSceneLayer(screen);
}

void FirstChargeSceneManager::setFirstChargeSceneNULL(const FirstChargeScene* leaving)
{
    if (m_Scene == leaving) m_Scene = nullptr;
}
