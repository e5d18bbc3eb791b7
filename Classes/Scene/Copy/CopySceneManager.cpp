/*
 * Puts the dungeon screens on stage through the application navigator. Content screens go through
 * showAsContent, which empties the UI cache, runs a build function and swaps the result in;
 * pop-ups are loaded and added as sub-layers, leaving the cache alone. The dialogue and the battle
 * each take over the running scene instead. A battle leads back here, because showCopyResultScene
 * is handed to it as the selector to call. A screen that fails to load is dropped without a swap.
 */
#include "Scene/Copy/CopySceneManager.h"

#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/CopyDataManager.h"
#include "Data/CopyMapNormal.h"
#include "Data/GameDataManager.h"
#include "Scene/Copy/CopyFirstMap.h"
#include "Scene/Copy/CopyGetAwardTips.h"
#include "Scene/Copy/CopyMode.h"
#include "Scene/Copy/CopyModeResult.h"
#include "Scene/Copy/CopyResult.h"
#include "Scene/Copy/CopyScene.h"
#include "Scene/Copy/CopySecondMap.h"
#include "Scene/Copy/CopyTeamList.h"
#include "Scene/Copy/CopyTeamMainScene.h"
#include "Scene/Copy/CopyTeamScene.h"
#include "Scene/Copy/CopyThirdMap.h"
#include "Scene/Common/TavernTopView.h"

#include "engine/scene/Scene.h"

#include "MapService.pb.h"

CopySceneManager* CopySceneManager::shareManager()
{
    // The function-local static is built on the first call only, and the object is never deleted.
    // showCopyBattleScene relies on that when it passes this as a call-back target.
    static CopySceneManager* manager = new CopySceneManager();
    return manager;
}

void CopySceneManager::showCopyScene()
{
    // The lambda captures nothing, so it converts to the plain function pointer showAsContent
    // takes. The spelled-out return type is needed for that conversion, as the pointer type
    // returns engine::Node* and not the loader's own class.
    showAsContent([]() -> engine::Node* { return CopySceneLoader::load(); });
}

void CopySceneManager::showCopyFirstMap()
{
    showAsContent([]() -> engine::Node* { return CopyFirstMapLoader::load(); });
}

void CopySceneManager::showCopySecondMap()
{
    showAsContent([]() -> engine::Node* { return CopySecondMapLoader::load(); });
}

void CopySceneManager::showCopyThirdMap()
{
    showAsContent([]() -> engine::Node* { return CopyThirdMapLoader::load(); });
}

void CopySceneManager::showCopyModeScene()
{
    showAsContent([]() -> engine::Node* { return CopyModeLoader::load(); });
}

void CopySceneManager::showCopyModeScene(engine::Node* screen)
{
    // Null returns before the cache is touched. The caller has already built the screen, so here
    // the emptying comes after the build, the reverse of showAsContent.
    if (!screen) return;
    ScenesManager* navigator = ScenesManager::shareManage();
    navigator->cleanUICache();
    navigator->replaceMainSceneLayer(screen);
}

void CopySceneManager::showCopyModeResultScene()
{
    showAsContent([]() -> engine::Node* { return CopyModeResultLoader::load(); });
}

void CopySceneManager::showCopyDramaScene(engine::Node* node)
{
    if (!node) return;
    ScenesManager* navigator = ScenesManager::shareManage();
    navigator->cleanUICache();
    engine::Scene* scene = engine::Scene::create();
    // By now the cache is already emptied; without a scene the node is not attached and the
    // running scene stays.
    if (!scene) return;
    node->setPosition(engine::Point(0, 0));
    scene->addChild(node);
    navigator->runOrReplaceScene(scene);
}

void CopySceneManager::showCopyResultScene()
{
    CopyResult* result = CopyResultNodeLoader::load();
    if (!result) return;
    result->setPosition(engine::Point(0, 0));
    ScenesManager::shareManage()->addSubLayer(result);
}

bool CopySceneManager::showCopyBattleScene(CopyFightResult* result)
{
    if (!result) return false;
    // The fight result follows through the selector, so this call returns before any result is on
    // screen.
    if (!ScenesManager::shareManage()->showBattleScene(result->battles, this,
                                                       engine::callFuncSelector(&CopySceneManager::showCopyResultScene),
                                                       0)) {
        return false;
    }
    // The music changes only once the battle has been accepted; a refused one leaves the current
    // music playing.
    MusicUtil::shareManager()->setBattle();
    return true;
}

void CopySceneManager::showCopyTeamMainScene()
{
    showAsContent([]() -> engine::Node* { return CopyTeamMainScene::create(); });
}

void CopySceneManager::showCopyTeamListScene()
{
    showAsContent([]() -> engine::Node* { return CopyTeamListLoader::load(); });
}

void CopySceneManager::showCopyTeamScene()
{
    showAsContent([]() -> engine::Node* { return CopyTeamSceneLoader::load(); });
}

void CopySceneManager::showCopyTeamListOrRoom()
{
    // Only ARMYCOPY_MAP_LIST leads to the list; any other request type held at this moment opens
    // the room.
    if (GameDataManager::shareManager()->getCopyDataManager()->mapRequestType == MapEnum_MapRequestType_ARMYCOPY_MAP_LIST) {
        showCopyTeamMainScene();
    } else {
        showCopyTeamScene();
    }
}

void CopySceneManager::showHeroPracticeScene()
{
    showAsContent([]() -> engine::Node* {
        TavernTopView* tavern = TavernTopViewLoader::load();
        // The tab is chosen inside the build step, so it is set before the frame goes on stage. A
        // null frame is returned as it is, and showAsContent then swaps nothing.
        if (tavern) tavern->setTavernShowType(Tavern_Show_HeroPractice);
        return tavern;
    });
}

void CopySceneManager::showCopyGetAwardTips()
{
    if (CopyGetAwardTips* awards = CopyGetAwardTipsLoader::load()) ScenesManager::shareManage()->addSubLayer(awards);
}

void CopySceneManager::showAsContent(engine::Node* (*build)())
{
    ScenesManager* navigator = ScenesManager::shareManage();
    // Emptying comes before build, so it cannot throw out what the new screen loads. When build
    // returns null the old content stays, though the cache is already gone.
    navigator->cleanUICache();
    if (engine::Node* screen = build()) navigator->replaceMainSceneLayer(screen);
}
