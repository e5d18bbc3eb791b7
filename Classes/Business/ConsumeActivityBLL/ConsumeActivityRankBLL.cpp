/*
 * Writes the consume ranking dialog's texts from the consume data and shows the goods of a claimed
 * rank award. The own row comes from the first activity index and the other rows from the ranking
 * list, which this code reads but does not load. Layout work is left to the recharge ranking's
 * logic and to the cell.
 */
#include "Business/ConsumeActivityBLL/ConsumeActivityRankBLL.h"

#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Business/ChargeActivityBLL/ChargeActivityRankBLL.h"
#include "Business/ConsumeActivityBLL/ConsumeActivityRequestType.h"
#include "Data/ConsumeActivityDataManager.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Scene/ChargeActivity/ActivityRankCell.h"
#include "Scene/ChargeActivity/ChargeActivityShared.h"
#include "Scene/CommonItem/ReasonToast.h"

#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

ConsumeActivityDataManager& consume()
{
    return *GameDataManager::shareManager()->getConsumeActivityDataManager();
}

} // namespace

ConsumeActivityRankBLL* ConsumeActivityRankBLL::create()
{
    return engine::createAutoreleased<ConsumeActivityRankBLL>();
}

void ConsumeActivityRankBLL::updateRankSceneMessage(ConsumeActivityRankLabelObject* labels)
{
    ConsumeActivityIndexData* index = consume().getConsumeIndexAt(0);
    if (!index) return;
    ChargeActivityRankBLL::fillOwnRow(labels, index->ownStanding->rank, index->ownStanding->consumeTotal,
                                      "ConsumeActivity_Rank_Name", "ConsumeActivity_Rank_Type");
}

void ConsumeActivityRankBLL::updateRankCellMsg(ActivityRankCell* cell, int position)
{
    // A null entry is what marks a position outside the ranking; the cell then keeps whatever it
    // showed before.
    const ChargeActivityUserMsgData* entry = consume().getRankIndexAt(position);
    if (!cell || !entry) return;
    cell->showEntry(entry->rank, entry->nick, ToolsUtil::convertNumberToUnit(entry->consumeTotal), position);
    changeCellColor(cell, position);
}

void ConsumeActivityRankBLL::changeCellColor(ActivityRankCell* cell, int position)
{
    if (cell) cell->changeCellColor(position);
}

void ConsumeActivityRankBLL::onExecuteSceneHttpReceiveData(int requestType, const ResponseHeader& header,
                                                           std::string content)
{
    // Runs before the checks so that the overlay is gone on each early return below, an ignored
    // reply included.
    ScenesManager::shareManage()->dimissLoading();
    if (requestType != static_cast<int>(ConsumeActivity_Request_type::RankAward)) return;
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_ConsumeActivityService,
                                                                          header)) {
        return;
    }
    if (!consume().decodeGetRankGiftAward(std::move(content))) {
        showReasonToast(nullptr, consume().getErrorMessage());
        return;
    }
    // The box asks for its goods by index. The lambda captures nothing and goes back to the
    // manager's gift list, so the decode above has to succeed first.
    showActivityGoodsBox(consume().getGiftIndexListSize(), [](int i) { return consume().getGiftIndexAt(i); });
}
