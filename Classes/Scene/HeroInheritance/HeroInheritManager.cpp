/*
 * Switches between the inheritance screen, the hero picker and the confirm pop-up, keeping an
 * unowned pointer to the latest of each. Opening one clears the stage, loads it, registers it and
 * hands it to the scenes manager. Screen and picker replace the main content, while the pop-up is
 * added as a sub-layer, so the screen stays registered and can send once the player confirms.
 */
#include "Scene/HeroInheritance/HeroInheritManager.h"

#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Scene/HeroInheritance/HeroInheritanceScene.h"
#include "Scene/HeroInheritance/HeroListLayer.h"
#include "Scene/HeroInheritance/InheritanceResult.h"

namespace {

// Every change of view starts from a clean stage.
void clearStage()
{
    ScenesManager* navigator = ScenesManager::shareManage();
    navigator->removeAllSubLayer();
    navigator->cleanUICache();
}

} // namespace

HeroInheritManager* HeroInheritManager::shareManager()
{
    static HeroInheritManager* manager = new HeroInheritManager();
    return manager;
}

void HeroInheritManager::showInheritanceScene()
{
    clearStage();
    HeroInheritanceScene* screen = HeroInheritanceSceneLoader::load();
    if (!screen) return;
    // Registered before the swap: when the old screen then leaves and asks to be removed, its
    // address differs from the one held and the new screen stays known.
    setInheritanceScene(screen);
    ScenesManager::shareManage()->replaceMainSceneLayer(screen);
}

void HeroInheritManager::showHeroList()
{
    clearStage();
    HeroListLayer* picker = HeroListLayer::create();
    if (!picker) return;
    m_HeroList = picker;
    ScenesManager::shareManage()->replaceMainSceneLayer(picker);
}

void HeroInheritManager::showInheritanceResult(InheritanceInfo* info)
{
    clearStage();
    InheritanceResult* popup = InheritanceResultNodeLoader::load();
    // The stage has been cleared by now, so earlier pop-ups stay closed even when the load fails.
    if (!popup) return;
    m_Result = popup;
    ToolsUtil::setScaleAction(popup, 0.0f, true);
    popup->setMessage(info);
    ScenesManager::shareManage()->addSubLayer(popup);
}

void HeroInheritManager::sendInheritanceRequest()
{
    if (!m_Scene) return;
    ScenesManager::shareManage()->removeAllSubLayer();
    m_Scene->sendInheritanceRequest();
}

void HeroInheritManager::setInheritanceScene(HeroInheritanceScene* screen)
{
    if (screen) m_Scene = screen;
}

void HeroInheritManager::removeInheritanceScene(HeroInheritanceScene* screen)
{
    if (m_Scene == screen) m_Scene = nullptr;
}

void HeroInheritManager::removeInheritanceResult(InheritanceResult* popup)
{
    if (m_Result == popup) m_Result = nullptr;
}

void HeroInheritManager::removeHeroList(HeroListLayer* picker)
{
    if (m_HeroList == picker) m_HeroList = nullptr;
}
