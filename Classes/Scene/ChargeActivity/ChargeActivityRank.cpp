/*
 * Fills in the shared ranking dialog for the recharge activity: the row count comes from the
 * recharge data manager, and the award draw is sent with the dialog as receiver, its reply being
 * handled under the RankAward code.
 */
#include "Scene/ChargeActivity/ChargeActivityRank.h"

#include "AppShell/LayoutLoader.h"
#include "Business/ChargeActivityBLL/ChargeActivityRankBLL.h"
#include "Business/ChargeActivityBLL/ChargeActivityRequestType.h"
#include "Data/ChargeActivityDataManager.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Scene/ChargeActivity/ChargeActivityRankCell.h"
#include "Scene/ChargeActivity/ChargeActivitySceneManager.h"

#include "RechargeActivity.pb.h"

namespace {

ChargeActivityDataManager& recharge()
{
    return *GameDataManager::shareManager()->getChargeActivityDataManager();
}

} // namespace

ChargeActivityRankBLL* ChargeActivityRank::getChargeActivityRankBLL()
{
    return logic();
}

int ChargeActivityRank::rankCount() const
{
    return recharge().getRankIndexListSize();
}

void ChargeActivityRank::sendRankAward()
{
    HttpConnectManager::shareConnectManager()->sendReChargeActivityRequest(
        this, RechargeActivityEnum_RechargeActivityRequestType_DRAW_RANK_AWARD, 0);
}

void ChargeActivityRank::leaveActivity()
{
    ChargeActivitySceneManager* navigator = ChargeActivitySceneManager::shareManager();
    // Only the dialog the navigator still names clears the entry, so another one registered since
    // is kept. This comes before m_Logic is dropped, as logic() would otherwise make a new one
    // just for the call.
    if (navigator->getChargeActivityRank() == this) getChargeActivityRankBLL()->setChargeActivityRankNULL();
    m_Logic = nullptr;
    // rankCount reads this list, so it is released only on leaving.
    recharge().releaseRankIndexList();
}

int ChargeActivityRank::rankAwardCode() const
{
    return static_cast<int>(RequestType::RankAward);
}

ChargeActivityRankLoader* ChargeActivityRankLoader::loader()
{
    return engine::createAutoreleased<ChargeActivityRankLoader>();
}

ChargeActivityRank* ChargeActivityRankLoader::load()
{
    return LayoutLoader::load<ChargeActivityRank>(loader());
}
