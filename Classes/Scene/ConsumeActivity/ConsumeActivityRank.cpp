/*
 * Fills in the consume side of a ranking dialog whose general flow lives in its base class. The
 * entry count comes from the shared consume data manager, the award draw goes out through the
 * connection manager, and leaveActivity undoes the dialog's ties to the navigator, its logic and
 * the shared list.
 */
#include "Scene/ConsumeActivity/ConsumeActivityRank.h"

#include "AppShell/LayoutLoader.h"
#include "Business/ConsumeActivityBLL/ConsumeActivityRankBLL.h"
#include "Business/ConsumeActivityBLL/ConsumeActivityRequestType.h"
#include "Data/ConsumeActivityDataManager.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Scene/ConsumeActivity/ConsumeActivityRankCell.h"
#include "Scene/ConsumeActivity/ConsumeActivitySceneManager.h"

#include "ConsumeActivityService.pb.h"
#include "responseheader.pb.h"

namespace {

ConsumeActivityDataManager& consume()
{
    return *GameDataManager::shareManager()->getConsumeActivityDataManager();
}

} // namespace

ConsumeActivityRankBLL* ConsumeActivityRank::getConsumeActivityRankBLL()
{
    return logic();
}

int ConsumeActivityRank::rankCount() const
{
    return consume().getRankIndexListSize();
}

void ConsumeActivityRank::sendRankAward()
{
    HttpConnectManager::shareConnectManager()->sendConsumeActivityRequest(
        this, ConsumeActivityEnum_ConsumeActivityRequestType_DRAW_RANK_AWARD, 0);
}

void ConsumeActivityRank::leaveActivity()
{
    ConsumeActivitySceneManager* navigator = ConsumeActivitySceneManager::shareManager();
    // The navigator may already point to another ranking dialog, and that entry must stay, so only
    // this dialog's own is cleared.
    if (navigator->getConsumeActivityRank() == this) navigator->setConsumeActivityRank(nullptr);
    m_Logic = nullptr;
    // The list belongs to the data manager, not to this dialog, so it is released here explicitly,
    // after the logic has been let go.
    consume().releaseRankIndexList();
}

int ConsumeActivityRank::rankAwardCode() const
{
    return static_cast<int>(ConsumeActivity_Request_type::RankAward);
}

ConsumeActivityRankLoader* ConsumeActivityRankLoader::loader()
{
    return engine::createAutoreleased<ConsumeActivityRankLoader>();
}

ConsumeActivityRank* ConsumeActivityRankLoader::load()
{
    return LayoutLoader::load<ConsumeActivityRank>(loader());
}
