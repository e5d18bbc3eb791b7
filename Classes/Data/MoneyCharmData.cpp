/*
 * Merges a money-tree reply into the cached record. The player's balances are not cached here but
 * read from the hub's player record at each call.
 */
#include "Data/MoneyCharmData.h"

#include "Data/GameDataManager.h"
#include "Data/UserInfo.h"

#include "MoneyCharmService.pb.h"

MoneyCharmData* MoneyCharmData::create()
{
    return engine::createAutoreleased<MoneyCharmData>();
}

bool MoneyCharmData::bindingGameData(const MoneyCharmResponse& response)
{
    // A reply without a result code passes as accepted.
    if (response.has_result() && response.result() != MoneyCharmEnum_MoneyCharmResulttType_SUCCESS) {
        result = response.result();
        resultContent = response.resultcontent();
        return false;
    }
    // The result field is not reset here, so it still holds the last refusal's code after an
    // accepted reply.
    if (response.has_result()) resultContent = response.resultcontent();
    if (!response.has_moneycharmresult()) return true;
    const MoneyCharmResult& tree = response.moneycharmresult();
    // Absent fields keep their values: a reply with only times 3 leaves maxCount as it was.
    if (tree.has_coupon()) moneyCharm.coupon = tree.coupon();
    if (tree.has_maxcount()) moneyCharm.maxCount = tree.maxcount();
    if (tree.has_needpurse()) moneyCharm.needPurse = tree.needpurse();
    if (tree.has_times()) moneyCharm.times = tree.times();
    return true;
}

std::int32_t MoneyCharmData::getPlayerShenBi() const
{
    return GameDataManager::shareManager()->getPlayerInfo()->shenbi;
}

std::int64_t MoneyCharmData::getPlayerCoupon() const
{
    return GameDataManager::shareManager()->getPlayerInfo()->coupon;
}
