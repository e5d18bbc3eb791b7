/*
 * Passes background replies on to the data manager or to the hub centre layer. The two decode
 * calls store their data whether or not the hub is shown, while the two refresh calls first ask
 * shownMainLayer() and do nothing on null.
 */
#include "Scene/MainScene/MainScreenHub.h"

#include "AppShell/ScenesManager.h"
#include "Data/ActivityGiftData.h"
#include "Data/GameDataManager.h"
#include "Scene/MainScene/GameMainScene.h"
#include "Scene/MainScene/MainLayer.h"

MainScreenHub& MainScreenHub::instance()
{
    static MainScreenHub hub;
    return hub;
}

bool MainScreenHub::isMainLayerShown()
{
    return shownMainLayer() != nullptr;
}

bool MainScreenHub::decodeShopGetPowerData(const std::string& content)
{
    return GameDataManager::shareManager()->decodeShopGetPowerData(content);
}

bool MainScreenHub::decodeActivityGiftProtoData(const std::string& content)
{
    return GameDataManager::shareManager()->getActivityGiftData()->decodeActivityGiftProtoData(content);
}

void MainScreenHub::updateSelfInfo()
{
    if (MainLayer* hub = shownMainLayer()) hub->updateSelfInfo();
}

void MainScreenHub::handle_response_online_index()
{
    if (MainLayer* hub = shownMainLayer()) hub->handle_response_online_index();
}

// Looked up on every call and not kept, so no pointer outlives a replaced layer. The cast gives
// null when the frame's content is some other screen.
MainLayer* MainScreenHub::shownMainLayer()
{
    GameMainScene* frame = ScenesManager::shareManage()->getGameMainScene();
    return frame ? dynamic_cast<MainLayer*>(frame->getContentLayer()) : nullptr;
}
