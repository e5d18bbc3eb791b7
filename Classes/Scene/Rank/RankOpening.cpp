/*
 * Opens the ranking screen in two steps: the asker requests a first page, then passes the reply it
 * receives to openOnReply.
 */
#include "Scene/Rank/RankOpening.h"

#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/RankData.h"
#include "Net/HttpConnectManager.h"

#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace RankOpening {

void askFirstPageOf(RankEnum_RankRequestType list, HttpDelegate* asker)
{
    RankData& ranks = *GameDataManager::shareManager()->getRankData();
    ranks.keepOnReturn = true;
    ranks.currentType = list;
    // The stored page count matches the page 1 requested below, and the list is emptied before
    // that page can arrive.
    ranks.setPageCount(list, 1);
    ranks.cleanList(list);
    ranks.savedOffsetY.reset();
    HttpConnectManager::shareConnectManager()->sendRankRequest(list, 1, asker);
}

void openOnReply(const ResponseHeader& header, const std::string& content)
{
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_RankService, header)) return;
    // Decoding comes before the switch, so the screen opens on filled data.
    if (!GameDataManager::shareManager()->decodeRankProtoData(content)) return;
    ScenesManager::shareManage()->showRankScene();
}

} // namespace RankOpening
