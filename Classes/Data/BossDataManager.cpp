/*
 * Turns the boss service's replies into the records the boss screens read. Each decoder first has
 * its reply parsed and its result stored, and touches the records only once the server has
 * accepted the request. It then clears what it is about to refill and copies just the fields the
 * reply carries. The award decoders and the fight decoder share one fight record, so the order of
 * requests decides what that record holds.
 */
#include "Data/BossDataManager.h"

#include "Data/BossData.h"
#include "Data/CopyMapNormal.h"
#include "Data/ServiceReply.h"

#include "engine/base/Log.h"

#include "battleService.pb.h"
#include "BossService.pb.h"

namespace {

bool accepted(const BossResponse& reply)
{
    return reply.resulttype() == BossEnum_BossResultType_Success;
}

} // namespace

BossDataManager* BossDataManager::create()
{
    return engine::createAutoreleased<BossDataManager>();
}

// One missing record fails the whole holder, which is why the decoders use the records without
// null checks.
bool BossDataManager::init()
{
    fightResult = BossFightResult::create();
    harmAward = BossHarmAward::create();
    userData = BossUserData::create();
    bossData = BossData::create();
    harmRankList = engine::Array::create();
    return fightResult && harmAward && userData && bossData && harmRankList;
}

// Here, where the records are complete types.
BossDataManager::~BossDataManager() = default;

// Result and reason change only after a successful parse, so unreadable content leaves the
// previous outcome in place. Emptying the reason here keeps an old refusal's words from showing
// beside a later success.
bool BossDataManager::readReply(const std::string& content, BossResponse& reply, const char* operation)
{
    // Both log lines are named locals because the parser takes plain character pointers, which
    // must stay valid for the whole call.
    const std::string emptyLine = std::string("[BossDataManager] ") + operation + " content = NULL";
    const std::string unreadableLine = std::string("[BossDataManager] ") + operation + " Parse Response fail";
    if (!parseServiceReply(content, reply, emptyLine.c_str(), unreadableLine.c_str())) return false;
    engine::log("[BossDataManager] %s resultType = %d", operation, static_cast<int>(reply.resulttype()));
    resultType = reply.resulttype();
    failReason.clear();
    return true;
}

// Gives two answers: the return value says whether the decoder may refill its records, and parsed
// is what the decoder itself should return. A refusal gives false with parsed true, so the caller
// reports a handled reply but changes no record; unreadable content gives false for both.
bool BossDataManager::readAccepted(const std::string& content, BossResponse& reply, const char* operation,
                                   bool& parsed)
{
    parsed = readReply(content, reply, operation);
    if (!parsed) return false;
    if (accepted(reply)) return true;
    failReason = reply.failreason();
    return false;
}

// Appends without clearing, so a caller must empty the ranking first or the old entries stay ahead
// of the new ones.
void BossDataManager::addRankUnits(const BossResponse& reply)
{
    for (const BossUserRankBuf& source : reply.bossuserranksbuf()) {
        BossRankUnit* unit = BossRankUnit::create();
        // An entry that cannot be created is skipped, so the list may be shorter than the reply;
        // take a player's rank from place, not from the position in the list.
        if (!unit) continue;
        if (source.has_damage()) unit->damage = source.damage();
        if (source.has_userid()) unit->userId = source.userid();
        if (source.has_nick()) unit->nick = source.nick();
        if (source.has_place()) unit->place = source.place();
        harmRankList->addObject(unit);
    }
}

// Copies over whatever the fight record holds. The callers clear it first, so a number the summary
// lacks reads 0 and not the value of an earlier fight.
void BossDataManager::takeFightSummary(const BossResponse& reply)
{
    if (!reply.has_bossfightresult()) return;
    const BossFightResultBuf& summary = reply.bossfightresult();
    if (summary.has_attackcount()) fightResult->attackCount = summary.attackcount();
    if (summary.has_harmproportion()) fightResult->harmProportion = summary.harmproportion();
    if (summary.has_harmrank()) fightResult->harmRank = summary.harmrank();
    if (summary.has_totalharm()) fightResult->totalHarm = summary.totalharm();
}

bool BossDataManager::decodeGetBossIndexData(std::string content)
{
    BossResponse reply;
    bool parsed = false;
    if (!readAccepted(content, reply, "decodeGetBossIndexData", parsed)) return parsed;
    // Clearing waits until the reply is accepted, so a refusal leaves the screen its data. The
    // copies below are guarded by presence checks, so most fields the reply omits stay at zero or
    // empty.
    userData->clear();
    bossData->clear();
    clearBossHarmRankData();
    if (reply.has_userrankbuf()) {
        if (reply.userrankbuf().has_place()) userData->place = reply.userrankbuf().place();
        if (reply.userrankbuf().has_damage()) userData->damage = reply.userrankbuf().damage();
    }
    // Sent in milliseconds and cut to whole seconds: 59999 becomes 59, and anything under 1000
    // becomes 0.
    if (reply.has_cooltime()) userData->coolTimeSeconds = reply.cooltime() / 1000;
    if (reply.has_coupon()) userData->coupon = reply.coupon();
    if (reply.has_shenbi()) userData->shenbi = reply.shenbi();
    if (reply.has_currentbossrevivecfg()) {
        const BossReviveCfgBuf& current = reply.currentbossrevivecfg();
        if (current.has_money()) userData->reviveMoney = current.money();
        if (current.has_attackpercent()) userData->reviveAttackPercent = current.attackpercent();
    }
    if (reply.has_nextbossrevivecfg()) {
        const BossReviveCfgBuf& next = reply.nextbossrevivecfg();
        if (next.has_money()) userData->nextReviveMoney = next.money();
        if (next.has_attackpercent()) userData->nextReviveAttackPercent = next.attackpercent();
    }
    if (reply.has_bossbuf()) {
        const BossBuf& boss = reply.bossbuf();
        if (boss.has_life()) bossData->life = boss.life();
        if (boss.has_maxlife()) bossData->maxLife = boss.maxlife();
        if (boss.has_nick()) bossData->nick = boss.nick();
        if (boss.has_level()) bossData->level = boss.level();
        if (boss.has_spriteid()) bossData->spriteId = boss.spriteid();
        if (boss.has_appeartime()) bossData->appearTime = boss.appeartime() / 1000;
        if (boss.has_awaytime()) bossData->awayTime = boss.awaytime() / 1000;
        // The fee arrives with the boss but is kept with the player's boost prices, so it is the
        // player record's clear that resets it.
        if (boss.has_revivefee()) userData->reviveFee = boss.revivefee();
    }
    if (reply.has_bossactivestatusbuf()) {
        const BossActiveStatusBuf& status = reply.bossactivestatusbuf();
        if (status.has_bossactivestatustype()) bossData->statusType = status.bossactivestatustype();
        // One value feeds two fields: 90500 is kept as it is in bossTime and gives a countdown of
        // 90 seconds. Without it bossTime stays 0 after the clear, while the countdown runs on
        // from its old value.
        if (status.has_bosstime()) {
            bossData->bossTime = status.bosstime();
            bossData->countdownSeconds = status.bosstime() / 1000;
        }
    }
    addRankUnits(reply);
    return true;
}

bool BossDataManager::decodeGetBossRankData(std::string content)
{
    BossResponse reply;
    bool parsed = false;
    if (!readAccepted(content, reply, "decodeGetBossRankData", parsed)) return parsed;
    // Only the ranking is emptied. The player record is not cleared, so the coupons, the cool time
    // and the boost offers from the index survive, and place and damage keep their values if this
    // reply lacks them.
    clearBossHarmRankData();
    if (reply.has_userrankbuf()) {
        if (reply.userrankbuf().has_place()) userData->place = reply.userrankbuf().place();
        if (reply.userrankbuf().has_damage()) userData->damage = reply.userrankbuf().damage();
    }
    addRankUnits(reply);
    return true;
}

bool BossDataManager::decodeGetBossFightResult(std::string content)
{
    BossResponse reply;
    bool parsed = false;
    if (!readAccepted(content, reply, "decodeGetBossFightResult", parsed)) return parsed;
    clearBossFightResultData();
    // The result is already stored as Success with an empty reason here, so this false does not
    // mean a refusal. The check also makes the index of the last battle below valid.
    if (reply.battle_size() == 0) return false;
    // The battles are copied because the reply is a local that ends with this call.
    fightResult->battles.assign(reply.battle().begin(), reply.battle().end());
    const BattleResult& last = reply.battle(reply.battle_size() - 1).result();
    if (last.has_resulttype()) fightResult->battleResultType = last.resulttype();
    if (last.has_couponadd()) fightResult->couponAdd = last.couponadd();
    if (last.has_attributegain()) {
        const auto& gain = last.attributegain();
        // Coupons come from two places and are summed: 30 in the result and 20 in the gain give
        // 50. The clear above set the sum to 0, so a gain alone counts from there.
        if (gain.has_couponadd()) fightResult->couponAdd += gain.couponadd();
        if (gain.has_practicepointadd()) fightResult->practicePointAdd = gain.practicepointadd();
    }
    addCopyGoods(fightResult->awardList, last.firstawards());
    takeFightSummary(reply);
    return true;
}

// The accepted flag is dropped because acceptance refills no record. A true return only means that
// the reply was read; the caller has to look at resultType and failReason for the outcome.
bool BossDataManager::decodeRevival(std::string content)
{
    BossResponse reply;
    bool parsed = false;
    readAccepted(content, reply, "decodeRevival", parsed);
    return parsed;
}

bool BossDataManager::decodeRebirth(std::string content)
{
    BossResponse reply;
    bool parsed = false;
    readAccepted(content, reply, "decodeRebirth", parsed);
    return parsed;
}

bool BossDataManager::decodeHarmAwardDetail(std::string content)
{
    BossResponse reply;
    bool parsed = false;
    if (!readAccepted(content, reply, "decodeHarmAwardDetail", parsed)) return parsed;
    clearBossHarmAwardData();
    // The damage summary lives in the fight record, so opening the award also drops the battles
    // and goods of the latest fight. Whatever still needs them must read them before this reply is
    // decoded.
    clearBossFightResultData();
    if (reply.has_awardflag()) harmAward->awardFlag = reply.awardflag();
    if (reply.has_awarddeadlinedesc()) harmAward->awardDeadLineDesc = reply.awarddeadlinedesc();
    takeFightSummary(reply);
    addCopyGoods(harmAward->awardList, reply.awards());
    return true;
}

bool BossDataManager::decodeGetHarmAward(std::string content)
{
    BossResponse reply;
    // Uses readReply directly because readAccepted would take the reason from refusals alone.
    if (!readReply(content, reply, "decodeGetHarmAward")) return false;
    // A taken award may come with words to show too.
    if (reply.has_failreason()) failReason = reply.failreason();
    // A refusal leaves before the clears, so the award and the fight summary already on show stay
    // as they were.
    if (!accepted(reply)) return true;
    clearBossHarmAwardData();
    clearBossFightResultData();
    takeFightSummary(reply);
    addCopyGoods(harmAward->awardList, reply.awards());
    return true;
}

void BossDataManager::clearBossFightResultData()
{
    fightResult->clear();
}

void BossDataManager::clearBossHarmAwardData()
{
    harmAward->clear();
}

void BossDataManager::clearBossHarmRankData()
{
    if (harmRankList->count() > 0) harmRankList->removeAllObjects();
}
