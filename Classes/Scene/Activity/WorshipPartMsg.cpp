/*
 * Fills the shared goods dialog with the worship gift by overriding its hooks for the line count,
 * lines, texts and index request. The worshipVisited flag, set by WorshipScene before the dialog
 * opens, picks between the after-visit face and the plain view. Index replies are decoded into the
 * same activity-gift data that the dialog reads.
 */
#include "Scene/Activity/WorshipPartMsg.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/ScenesManager.h"
#include "Data/ActivityGiftData.h"
#include "Data/GameDataManager.h"
#include "Data/RecordList.h"
#include "Net/HttpConnectManager.h"
#include "Scene/Activity/WorshipPartMsgItem.h"

#include "GeneralActivityService.pb.h"

WorshipPartMsg* WorshipPartMsg::create()
{
    return engine::createAutoreleased<WorshipPartMsg>();
}

bool WorshipPartMsg::init()
{
    if (!PartMsgDialog::init()) return false;
    m_GiftData = GameDataManager::shareManager()->getActivityGiftData();
    return m_GiftData != nullptr;
}

int WorshipPartMsg::goodsCount() const
{
    return recordCount(m_GiftData->worshipGift->goods);
}

PartMsgLine* WorshipPartMsg::loadLine() const
{
    return WorshipPartMsgItemLoader::load();
}

void WorshipPartMsg::showFace()
{
    DataInfoFile* texts = GameDataManager::shareManager()->getDataInfo();
    // The tips are shown on both faces; only the title and the buttons' role depend on the visit.
    showDesc(m_GiftData->tips);
    if (refreshesOnClose()) {
        showTitle(texts->copyChineseNameAtKey("rush_level_string2"));
        return;
    }
    showAsClose();
    showTitle(texts->copyChineseNameAtKey("can_bai") + texts->copyChineseNameAtKey("hao_li"));
}

bool WorshipPartMsg::refreshesOnClose() const
{
    // The visit button sets this flag to 1 and a tap on the screen sets it to 0, so it tells which
    // of the two opened the dialog.
    return m_GiftData->worshipVisited != 0;
}

void WorshipPartMsg::sendIndexRequest()
{
    HttpConnectManager::shareConnectManager()->sendActivityGiftRequest(
        GeneralActivityEnum_GeneralActivityRequestType_BAISHEN_INDEX, "", this);
}

bool WorshipPartMsg::decodeIndex(std::string content)
{
    return m_GiftData->decodeWorshipGiftProtoData(std::move(content));
}

bool WorshipPartMsg::indexAccepted() const
{
    // Reads what the last decode left behind, so decodeIndex has to run first; the same goes for
    // indexReason.
    return m_GiftData->result == GeneralActivityEnum_GeneralActivityResultType_SUCCESS;
}

const std::string& WorshipPartMsg::indexReason() const
{
    // A reference into the shared data, not a copy, so a later decode may change the text behind
    // it.
    return m_GiftData->reason;
}

void WorshipPartMsg::showActivityScreen()
{
    ScenesManager::shareManage()->showWorshipScene();
}

WorshipPartMsgLoader* WorshipPartMsgLoader::loader()
{
    return engine::createAutoreleased<WorshipPartMsgLoader>();
}

WorshipPartMsg* WorshipPartMsgLoader::load()
{
    return LayoutLoader::load<WorshipPartMsg>(loader());
}
