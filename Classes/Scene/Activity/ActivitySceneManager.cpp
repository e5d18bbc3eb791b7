/*
 * Purges the UI caches before the board is loaded, so the purge happens even when loading gives
 * null and nothing is replaced.
 */
#include "Scene/Activity/ActivitySceneManager.h"

#include "AppShell/ScenesManager.h"
#include "Scene/Activity/SevenDayGiftLayer.h"

void ActivitySceneManager::showSevenDayGiftLayer()
{
    ScenesManager* navigator = ScenesManager::shareManage();
    navigator->cleanUICache();
    if (SevenDayGiftLayer* board = SevenDayGiftLayerLoader::load()) navigator->replaceMainSceneLayer(board);
}
