#include "Business/ChargeActivityBLL/ChargeActivityRankBLL.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Business/ChargeActivityBLL/ChargeActivityRankLabelObject.h"
#include "Business/ChargeActivityBLL/ChargeActivityRequestType.h"
#include "Data/ChargeActivityDataManager.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Scene/ChargeActivity/ActivityRankCell.h"
#include "Scene/ChargeActivity/ChargeActivitySceneManager.h"
#include "Scene/ChargeActivity/ChargeActivityShared.h"
#include "Scene/CommonItem/ReasonToast.h"

#include "engine/ui/Label.h"

#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

ChargeActivityDataManager& recharge()
{
    return *GameDataManager::shareManager()->getChargeActivityDataManager();
}

} // namespace

ChargeActivityRankBLL* ChargeActivityRankBLL::create()
{
    return engine::createAutoreleased<ChargeActivityRankBLL>();
}

void ChargeActivityRankBLL::fillOwnRow(ChargeActivityRankLabelObject* labels, int rank, int total, const char* nameKey,
                                       const char* typeKey)
{
    if (!labels) return;
    DataInfoFile* texts = GameDataManager::shareManager()->getDataInfo();
    if (labels->m_MyChargeCount) labels->m_MyChargeCount->setString(std::to_string(total).c_str());
    const bool ranked = rank != 0;
    if (labels->m_MyRank) {
        if (ranked) labels->m_MyRank->setString(std::to_string(rank).c_str());
        labels->m_MyRank->setVisible(ranked);
    }
    if (labels->m_MyRankState) {
        const char* stateKey = ranked ? "ConsumeActivity_Rank_State_Yes" : "ConsumeActivity_Rank_State_No";
        labels->m_MyRankState->setString(texts->copyChineseNameAtKey(stateKey).c_str());
    }
    if (labels->m_RankName) labels->m_RankName->setString(texts->copyChineseNameAtKey(nameKey).c_str());
    if (labels->m_RankType) labels->m_RankType->setString(texts->copyChineseNameAtKey(typeKey).c_str());
}

void ChargeActivityRankBLL::updateRankSceneMessage(ChargeActivityRankLabelObject* labels)
{
    ChargeActivityIndexData* index = recharge().getReChargeIndexAt(0);
    if (!index) return;
    fillOwnRow(labels, index->ownStanding->rank, index->ownStanding->rechargeTotal, "ChargeActivity_Rank_Name",
               "ChargeActivity_Rank_Type");
}

void ChargeActivityRankBLL::updateRankCellMsg(ActivityRankCell* cell, int position)
{
    const ChargeActivityUserMsgData* entry = recharge().getRankIndexAt(position);
    if (!cell || !entry) return;
    cell->showEntry(entry->rank, entry->nick, ToolsUtil::convertNumberToUnit(entry->rechargeTotal), position);
    changeCellColor(cell, position);
}

void ChargeActivityRankBLL::changeCellColor(ActivityRankCell* cell, int position)
{
    if (cell) cell->changeCellColor(position);
}

void ChargeActivityRankBLL::onExecuteSceneHttpReceiveData(int pending, const ResponseHeader& header,
                                                          std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    if (pending != static_cast<int>(RequestType::RankAward)) return;
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_RechargeActivity, header)) {
        return;
    }
    if (!recharge().decodeGetGiftAward(std::move(content))) {
        showReasonToast(nullptr, recharge().getErrorMessage());
        return;
    }
    // The gift list stays until the next gift-list clean.
    showActivityGoodsBox(recharge().getGiftIndexListSize(), [](int i) { return recharge().getGiftIndexAt(i); });
}

void ChargeActivityRankBLL::setChargeActivityRankNULL()
{
    ChargeActivitySceneManager::shareManager()->setChargeActivityRank(nullptr);
}
