/*
 * Creates the world boss records and resets them between replies. The records that hold a list
 * make it in init and fail without it, so their clear can empty the list without a null check. A
 * clear does not always reset the whole record: a few fields outlast it until a reply brings new
 * values.
 */
#include "Data/BossData.h"

#include "battleService.pb.h"

BossData* BossData::create()
{
    return engine::createAutoreleased<BossData>();
}

void BossData::clear()
{
    life = 0;
    maxLife = 0;
    level = 0;
    nick.clear();
    spriteId = 0;
    appearTime = 0;
    awayTime = 0;
    bossTime = 0;
}

BossUserData* BossUserData::create()
{
    return engine::createAutoreleased<BossUserData>();
}

void BossUserData::clear()
{
    shenbi = 0;
    coupon = 0;
    coolTimeSeconds = 0;
    reviveMoney = 0;
    reviveAttackPercent = 0.0f;
    nextReviveMoney = 0;
    nextReviveAttackPercent = 0.0f;
    reviveFee = 0;
    place = 0;
    damage = 0;
}

BossRankUnit* BossRankUnit::create()
{
    return engine::createAutoreleased<BossRankUnit>();
}

BossFightResult* BossFightResult::create()
{
    return engine::createAutoreleased<BossFightResult>();
}

// Defined here, where the battle message is complete.
BossFightResult::~BossFightResult() = default;

bool BossFightResult::init()
{
    awardList = engine::Array::create();
    return awardList != nullptr;
}

void BossFightResult::clear()
{
    // Empties the existing array instead of replacing it, so code that already holds this list
    // sees it emptied and refilled.
    awardList->removeAllObjects();
    battles.clear();
    couponAdd = 0;
    practicePointAdd = 0;
    harmRank = 0;
    totalHarm = 0;
    attackCount = 0;
    harmProportion.clear();
}

BossHarmAward* BossHarmAward::create()
{
    return engine::createAutoreleased<BossHarmAward>();
}

bool BossHarmAward::init()
{
    awardList = engine::Array::create();
    return awardList != nullptr;
}

void BossHarmAward::clear()
{
    awardList->removeAllObjects();
    awardFlag = 0;
    awardDeadLineDesc.clear();
}
