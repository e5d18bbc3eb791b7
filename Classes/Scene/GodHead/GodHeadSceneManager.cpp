/*
 * Loads each god-head screen from its layout and makes it the main scene's content; when a load
 * fails, the current content stays.
 */
#include "Scene/GodHead/GodHeadSceneManager.h"

#include "AppShell/ScenesManager.h"
#include "Scene/GodHead/GodHeadExchangeLayer.h"
#include "Scene/GodHead/GodHeadScene.h"
#include "Scene/GodHead/GodHeadSubScene.h"

void GodHeadSceneManager::showGodHeadMainLayer()
{
    ScenesManager* navigator = ScenesManager::shareManage();
    // Emptied before the load, so the caches are gone even if no screen comes of it.
    navigator->cleanUICache();
    if (GodHeadScene* screen = GodHeadLayerLoader::load()) navigator->replaceMainSceneLayer(screen);
}

void GodHeadSceneManager::showGodHeadExchangeLayer()
{
    if (GodHeadExchangeLayer* screen = GodHeadExchangeLayerLoader::load()) {
        ScenesManager::shareManage()->replaceMainSceneLayer(screen);
    }
}

void GodHeadSceneManager::showGodHeadSubLayer()
{
    if (GodHeadSubScene* screen = GodHeadSubLayerLoader::load()) ScenesManager::shareManage()->replaceMainSceneLayer(screen);
}
