/*
 * Supplies the level-rush side of a goods dialog whose general course lies in the base class. The
 * overrides tell the base how many goods there are, load its lines, set its titles, and ask for,
 * decode and judge the gift index. Everything is read from the shared holder, so the reply must
 * have been decoded there before the dialog enters.
 */
#include "Scene/RushLevelGift/RushLevelGiftPartMsg.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/RushLevelGiftDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Scene/RushLevelGift/RushLevelGiftPartMsgItem.h"

#include "GeneralActivityService.pb.h"

RushLevelGiftPartMsg* RushLevelGiftPartMsg::create()
{
    return engine::createAutoreleased<RushLevelGiftPartMsg>();
}

RushLevelGiftDataManager* RushLevelGiftPartMsg::manager()
{
    return GameDataManager::shareManager()->getRushLevelGiftDataManager();
}

int RushLevelGiftPartMsg::goodsCount() const
{
    // Gives the number of goods in the holder, the same list a line's updateItem indexes.
    return manager()->getGoodsListSize();
}

PartMsgLine* RushLevelGiftPartMsg::loadLine() const
{
    return RushLevelGiftPartMsgItemLoader::load();
}

void RushLevelGiftPartMsg::showFace()
{
    RushLevelGiftDataManager* gifts = manager();
    // Without a listed gift nothing is changed, and the titles and the tips line stay as the
    // layout made them.
    if (!gifts->getGiftAt(gifts->selectedIndex)) return;
    DataInfoFile* texts = GameDataManager::shareManager()->getDataInfo();
    hideDesc();
    // The flag must be read during the show, since the gift item lowers it again right after the
    // show returns.
    if (gifts->takenDialog) {
        showTitle(texts->copyChineseNameAtKey("rush_level_string2"));
        return;
    }
    showAsClose();
    showTitle(texts->copyChineseNameAtKey("rush_level_string1"));
}

void RushLevelGiftPartMsg::sendIndexRequest()
{
    HttpConnectManager::shareConnectManager()->sendRushLevelGiftRequest(
        GeneralActivityEnum_GeneralActivityRequestType_LEVEL_RUSH_INDEX, "", this);
}

bool RushLevelGiftPartMsg::decodeIndex(std::string content)
{
    return manager()->decodeRushLevelGiftIndex(std::move(content));
}

// A take writes its outcome to the same listResult, so this value speaks for the index only once
// decodeIndex has run on the index reply.
bool RushLevelGiftPartMsg::indexAccepted() const
{
    return manager()->listResult == GeneralActivityEnum_GeneralActivityResultType_SUCCESS;
}

const std::string& RushLevelGiftPartMsg::indexReason() const
{
    return manager()->reason;
}

void RushLevelGiftPartMsg::showActivityScreen()
{
    ScenesManager::shareManage()->showRushLevelGiftScene();
}

RushLevelGiftPartMsgLoader* RushLevelGiftPartMsgLoader::loader()
{
    return engine::createAutoreleased<RushLevelGiftPartMsgLoader>();
}

RushLevelGiftPartMsg* RushLevelGiftPartMsgLoader::load()
{
    return LayoutLoader::load<RushLevelGiftPartMsg>(loader());
}
