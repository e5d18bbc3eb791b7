#include "Scene/Copy/CopySceneManager.h"

#include "AppShell/ScenesManager.h"
#include "Scene/Copy/CopyResult.h"
#include "Scene/Copy/CopyScene.h"

#include "engine/scene/Scene.h"

CopySceneManager* CopySceneManager::shareManager()
{
    static CopySceneManager* manager = new CopySceneManager();
    return manager;
}

void CopySceneManager::showCopyScene()
{
    ScenesManager* navigator = ScenesManager::shareManage();
    navigator->cleanUICache();
    if (CopyScene* hub = CopySceneLoader::load()) navigator->replaceMainSceneLayer(hub);
}

void CopySceneManager::showCopyDramaScene(engine::Node* node)
{
    if (!node) return;
    ScenesManager* navigator = ScenesManager::shareManage();
    navigator->cleanUICache();
    engine::Scene* scene = engine::Scene::create();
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
