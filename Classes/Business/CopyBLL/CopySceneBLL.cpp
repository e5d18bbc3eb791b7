/*
 * Serves the dungeon screens with three separate steps: letting go of map data on leaving,
 * building the checkpoint dialog and pointing the guide arrow. They share just the copy data
 * manager, fetched once in init and used later without a check, so init must have succeeded.
 */
#include "Business/CopyBLL/CopySceneBLL.h"

#include "Data/CopyDataManager.h"
#include "Data/CurrentTask.h"
#include "Data/GameDataManager.h"
#include "Data/HeaderData.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Copy/CopyEnterMessage.h"
#include "Scene/PlayerGuide/PlayerGuideUtil.h"

#include "engine/ui/Menu.h"

#include "MapService.pb.h"
#include "TaskService.pb.h"

CopySceneBLL* CopySceneBLL::create()
{
    return engine::createAutoreleased<CopySceneBLL>();
}

bool CopySceneBLL::init()
{
    m_CopyData = GameDataManager::shareManager()->getCopyDataManager();
    return m_CopyData != nullptr;
}

void CopySceneBLL::cleanDataByCopyScene(HttpDelegate* delegate)
{
    // The pass list and an elite map's checkpoints are what the next screen shows.
    if (m_CopyData->mapRequestType != MapEnum_MapRequestType_ELITECOPY_MAP_INDEX &&
        m_CopyData->mapRequestType != MapEnum_MapRequestType_NORMALCOPY_MAP_LIST) {
        m_CopyData->releaseCopyMapData();
    }
    // Done whether or not the map data was released; a null delegate skips only this step.
    if (delegate) HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(delegate);
}

CopyEnterMessage* CopySceneBLL::initCopyEnterMessage(int index)
{
    CopyEnterMessage* dialog = CopyEnterMessageLoader::load();
    if (!dialog) dialog = CopyEnterMessage::create();
    // The fallback can fail as well, so null can reach the caller.
    if (!dialog) return nullptr;
    dialog->setCopyMessageAt(index);
    dialog->setPosition(engine::Point(0, 0));
    return dialog;
}

void CopySceneBLL::addBefore20LevelTips(engine::Node* layer, bool shown, engine::Menu* menu)
{
    // The empty menu is ruled out here because front() below needs a first child.
    if (shown || !menu || menu->getChildrenCount() == 0) return;
    GameDataManager* hub = GameDataManager::shareManager();
    const CurrentTask* task = hub->getHeaderData()->currentTask;
    if (!task || task->state != TaskEnum_TaskStateTypeBuf_UNDERWAY) return;
    // A running task is not enough: a guideType of 0 means no arrow.
    if (hub->getPlayerInfo()->guideType == 0) return;
    PlayerGuideUtil::addGuideSpriteAnimation(layer, menu->getChildren().front(), 1);
}
