#include "Scene/HeroPractice/HeroPracticeSceneManager.h"

#include "AppShell/ScenesManager.h"
#include "Business/HeroPracticeBLL/HeroPracticeSceneBLL.h"
#include "Data/GameDataManager.h"
#include "Data/HeroPracticeDataManager.h"
#include "Scene/HeroPractice/HeroPracticeCleanTime.h"
#include "Scene/HeroPractice/HeroPracticeScene.h"
#include "Scene/HeroPractice/HeroPracticeSceneItem.h"
#include "Scene/HeroPractice/HeroPracticeUnLock.h"

HeroPracticeSceneManager* HeroPracticeSceneManager::shareManager()
{
    static HeroPracticeSceneManager* manager = new HeroPracticeSceneManager();
    return manager;
}

HeroPracticeScene* HeroPracticeSceneManager::showHeroPracticeScene(engine::Node* parent)
{
    ScenesManager::shareManage()->cleanUICache();
    HeroPracticeScene* screen = HeroPracticeSceneLoader::load();
    // Without a parent nothing keeps the screen past this frame, so it is not remembered.
    if (!screen || !parent) return nullptr;
    m_HeroPracticeScene = screen;
    parent->addChild(screen);
    return screen;
}

void HeroPracticeSceneManager::setHeroPracticeSceneNULL()
{
    m_SceneLogic = nullptr;
    m_HeroPracticeScene = nullptr;
}

HeroPracticeSceneBLL* HeroPracticeSceneManager::getHeroPracticeSceneBLL()
{
    if (!m_SceneLogic) m_SceneLogic = HeroPracticeSceneBLL::create();
    return m_SceneLogic;
}

void HeroPracticeSceneManager::showHeroPracticeCleanTime()
{
    if (HeroPracticeCleanTime* dialog = HeroPracticeCleanTimeLoader::load()) ScenesManager::shareManage()->addSubLayer(dialog);
}

void HeroPracticeSceneManager::showHeroPracticeUnLock()
{
    if (HeroPracticeUnLock* dialog = HeroPracticeUnLockLoader::load()) ScenesManager::shareManage()->addSubLayer(dialog);
}

void HeroPracticeSceneManager::updateHeroPracticeSceneItemMsg()
{
    if (!m_PressedItem) return;
    m_PressedItem->updateMessage(GameDataManager::shareManager()->getHeroPracticeDataManager()->getSelectItem());
}
