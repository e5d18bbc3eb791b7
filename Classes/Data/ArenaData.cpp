/*
 * Decodes arena replies into one long-lived record and hands its lists out by index. The bindings
 * copy a field only when the reply carries it, through shared helpers for the own record, the
 * users and the outcome. The record objects made in the constructor are filled in place, while the
 * opponents and awards are emptied before a refill. The ranking instead grows by one page per
 * reply until it is cleaned. A pointer taken from a list must be retained by whoever keeps it past
 * the next clean.
 */
#include "Data/ArenaData.h"

#include "Data/GameDataManager.h"
#include "Data/GameGoods.h"
#include "Data/PlayerNotices.h"
#include "Data/RecordList.h"
#include "Data/UserInfo.h"

#include "engine/base/Array.h"

#include "ArenaService.pb.h"
#include "battleService.pb.h"
#include "storeService.pb.h"

namespace {

// A full ranking page; a shorter one is the last.
constexpr int kRankPageSize = 10;

// A created array belongs to the autorelease pool, so the extra reference is what lets a member
// hold it; the owner's destructor must release it once.
engine::Array* createKeptArray()
{
    engine::Array* list = engine::Array::create();
    list->retain();
    return list;
}

template <class Record>
Record* createKept()
{
    // Same ownership as createKeptArray, for a single record: one reference taken here, one
    // release owed by the owner.
    Record* record = Record::create();
    record->retain();
    return record;
}

// The arena's goods carry only their count and name.
void appendGoods(engine::Array* list, const GoodsBuf& source)
{
    GameGoods* goods = GameGoods::create();
    if (source.has_count()) goods->count = source.count();
    if (source.has_name()) goods->name = source.name();
    list->addObject(goods);
}

// Beside the fields every reply carrying the own record brings, the index and a purchase bring the
// challenge's fee and a challenge the VIP badge.
enum class OwnRecordExtra { Fee, VipBadge };

void takeOwnRecord(const ArenaResponse& response, MainRole& role, OwnRecordExtra extra)
{
    // Without an own record in the reply, the role keeps all its earlier values.
    if (!response.has_userarena()) return;
    const UserArenaBuf& source = response.userarena();
    // The two extras are read only for the request types that ask for them, so a fee found in a
    // challenge reply is ignored, as is a VIP badge in an index or purchase reply.
    if (extra == OwnRecordExtra::Fee && source.has_buyfightcountfee()) role.buyFightCountFee = source.buyfightcountfee();
    if (extra == OwnRecordExtra::VipBadge && source.has_vipspriteid()) role.vipSpriteId = source.vipspriteid();
    if (source.has_continuewin()) role.continueWin = source.continuewin();
    if (source.has_gradename()) role.gradeName = source.gradename();
    if (source.has_nick()) role.nick = source.nick();
    if (source.has_rank()) role.rank = source.rank();
    if (source.has_userreputation()) role.reputation = source.userreputation();
    if (source.has_headspriteid()) role.headSpriteId = source.headspriteid();
    if (source.has_remainfightcount()) role.remainFightCount = source.remainfightcount();
}

// The fields both the opponents and the ranking entries take.
void takeCommonUserFields(const ArenaUserBuf& source, ArenaUser& user)
{
    // The remaining user fields differ by reply and are left to the callers: rank and figure for
    // opponents, friendship for ranking entries, the VIP badge for the rival.
    if (source.has_grades()) user.grades = source.grades();
    if (source.has_level()) user.level = source.level();
    if (source.has_userid()) user.userId = source.userid();
    if (source.has_nick()) user.nick = source.nick();
    if (source.has_place()) user.place = source.place();
    if (source.has_combatpower()) user.combatPower = source.combatpower();
    if (source.has_headspriteid()) user.headSpriteId = source.headspriteid();
}

// What the challenge and the purchases store first.
void takeOutcome(const ArenaResponse& response, ArenaData& arena)
{
    // Stored whatever the result is: unlike the index and ranking bindings, callers of this helper
    // do not turn a refusal away, so the reader has to check resultType.
    if (response.has_resulttype()) arena.resultType = response.resulttype();
    if (response.has_failreason()) arena.failReason = response.failreason();
    if (response.has_cooltime()) arena.coolTime = response.cooltime();
}

bool isRefusal(std::int32_t result)
{
    // Only these two results count; other non-success values pass and are stored by the index
    // binding.
    return result == ArenaEnum_ArenaResultType_Fail || result == ArenaEnum_ArenaResultType_No_more;
}

// Empties the list and tells whether it held entries.
bool emptied(engine::Array* list)
{
    // The count has to be read before the removal, or the answer would always be false.
    const bool held = list->count() > 0;
    list->removeAllObjects();
    return held;
}

} // namespace

ArenaUser* ArenaUser::create()
{
    return engine::createAutoreleased<ArenaUser>();
}

MainRole* MainRole::create()
{
    return engine::createAutoreleased<MainRole>();
}

ArenaFightResult* ArenaFightResult::create()
{
    return engine::createAutoreleased<ArenaFightResult>();
}

bool ArenaFightResult::init()
{
    awardList = createKeptArray();
    return true;
}

ArenaFightResult::~ArenaFightResult()
{
    // The list is null until init has run.
    if (awardList) awardList->release();
}

void ArenaFightResult::cleanFightAwards()
{
    awardList->removeAllObjects();
}

ArenaData::ArenaData()
    : mainRole(createKept<MainRole>()),
      rival(createKept<ArenaUser>()),
      fightResult(createKept<ArenaFightResult>()),
      rankUserList(createKeptArray()),
      arenaUserList(createKeptArray()),
      awardList(createKeptArray())
{
}

// The lists are emptied first, then each reference taken by the constructor is released once, in
// reverse order of creation.
ArenaData::~ArenaData()
{
    cleanArenaData();
    awardList->release();
    arenaUserList->release();
    rankUserList->release();
    fightResult->release();
    rival->release();
    mainRole->release();
}

// The refusal check comes before any assignment, so a refused reply leaves the whole record as it
// was. Otherwise opponents and awards are replaced even when the reply brings none, which leaves
// those lists empty.
bool ArenaData::bindingArenaProtoData(ArenaResponse response)
{
    if (response.has_resulttype()) {
        if (isRefusal(response.resulttype())) {
            PlayerNotices::messageBox(response.failreason().c_str());
            return false;
        }
        resultType = response.resulttype();
    }
    if (response.has_failreason()) failReason = response.failreason();
    if (response.has_request() && response.request().has_rivalid()) rivalId = response.request().rivalid();
    if (response.has_cooltime()) coolTime = response.cooltime();
    if (response.has_costfee()) costFee = response.costfee();
    if (response.has_countdown()) awardCountdown = response.countdown();
    takeOwnRecord(response, *mainRole, OwnRecordExtra::Fee);
    noMoreRank = response.arenauserbuf_size() == 0;
    cleanArenaUserData();
    // Walking backwards while inserting at the front keeps the reply's order: for A, B, C the list
    // becomes C, then B C, then A B C.
    for (int i = response.arenauserbuf_size() - 1; i >= 0; --i) {
        const ArenaUserBuf& source = response.arenauserbuf(i);
        ArenaUser* opponent = ArenaUser::create();
        takeCommonUserFields(source, *opponent);
        if (source.has_rank()) opponent->rank = source.rank();
        if (source.has_spriteid()) opponent->spriteId = source.spriteid();
        arenaUserList->insertObject(opponent, 0);
    }
    cleanAwardsData();
    for (const GoodsBuf& goods : response.awards()) appendGoods(awardList, goods);
    return true;
}

// Outcome, own record and rival are taken first, whether or not a battle was fought. Battle
// reports and fightResult change only when the reply holds at least one battle, so a refused
// challenge does not wipe the previous result.
bool ArenaData::bindingArenaFightDataData(ArenaResponse response)
{
    takeOutcome(response, *this);
    takeOwnRecord(response, *mainRole, OwnRecordExtra::VipBadge);
    if (response.arenauserbuf_size() > 0) {
        const ArenaUserBuf& source = response.arenauserbuf(0);
        // The rival is a single kept object updated in place, so pointers to it stay valid from
        // one challenge to the next.
        takeCommonUserFields(source, *rival);
        if (source.has_vipspriteid()) rival->vipSpriteId = source.vipspriteid();
    }
    if (response.battle_size() == 0) return true;

    battles.assign(response.battle().begin(), response.battle().end());
    // With several battles the last one decides: for three battles, index 2 gives the result type,
    // the goods and the levels.
    const BattleResult& last = response.battle(response.battle_size() - 1).result();
    if (last.has_resulttype()) fightResult->resultType = last.resulttype();
    // The goods list is reused, so it must be emptied or the awards of successive challenges would
    // add up.
    fightResult->cleanFightAwards();
    for (const GoodsBuf& goods : last.normalawards()) appendGoods(fightResult->awardList, goods);
    const std::string& playerId = GameDataManager::shareManager()->getPlayerInfo()->userId;
    for (const BattleHeroDataBuf& hero : last.herodata()) {
        // The result lists heroes of more than one user; only rows with the player's own id may
        // set the levels. If no row matches, the levels keep their earlier values.
        if (hero.userid() != playerId) continue;
        if (hero.has_levelbefore()) fightResult->levelBefore = hero.levelbefore();
        if (hero.has_leverafter()) fightResult->levelAfter = hero.leverafter();
    }
    return true;
}

bool ArenaData::bindingArenaBuyFightCountData(ArenaResponse response)
{
    takeOutcome(response, *this);
    takeOwnRecord(response, *mainRole, OwnRecordExtra::Fee);
    return true;
}

bool ArenaData::bindingArenaBuyCoolTimeData(ArenaResponse response)
{
    takeOutcome(response, *this);
    if (response.has_costfee()) costFee = response.costfee();
    return true;
}

bool ArenaData::bindingArenaRankData(ArenaResponse response)
{
    // Both page members are reset on every reply, so a refused page reports zero entries added,
    // not the count of the page before.
    rankPageAdded = 0;
    // Wider than isRefusal: every stated result other than Success refuses the page. A reply
    // without a result type is accepted.
    rankPageRefused = response.has_resulttype() && response.resulttype() != ArenaEnum_ArenaResultType_Success;
    if (rankPageRefused) {
        if (response.resulttype() == ArenaEnum_ArenaResultType_No_more) noMoreRank = true;
        PlayerNotices::messageBox(response.failreason().c_str());
        // True even for a refusal; the caller learns of it from rankPageRefused.
        return true;
    }
    if (response.has_resulttype()) resultType = ArenaEnum_ArenaResultType_Success;
    if (response.has_failreason()) failReason = response.failreason();
    if (response.has_request() && response.request().has_rivalid()) rivalId = response.request().rivalid();
    // Ten entries leave further pages possible, seven end the ranking. If the ranking ends exactly
    // on a full page, it takes one more reply, with no entries, to set this.
    noMoreRank = response.arenauserbuf_size() < kRankPageSize;
    for (const ArenaUserBuf& source : response.arenauserbuf()) {
        ArenaUser* entry = ArenaUser::create();
        takeCommonUserFields(source, *entry);
        if (source.has_isfriend()) entry->isFriend = source.isfriend();
        // Front insertion in reply order reverses the page: places 1, 2, 3 are stored as 3, 2, 1,
        // and a following page 4, 5, 6 gives 6, 5, 4, 3, 2, 1. Readers must therefore count down
        // from the last index to show the ranking from the top.
        rankUserList->insertObject(entry, 0);
    }
    rankPageAdded = response.arenauserbuf_size();
    return true;
}

bool ArenaData::bindingArenaRankAwardsData(ArenaResponse response)
{
    if (response.has_failreason()) failReason = response.failreason();
    if (response.has_resulttype()) resultType = response.resulttype();
    if (response.has_countdown()) awardCountdown = response.countdown();
    // The list is shared with the index reply's awards, so whichever reply came last decides its
    // content.
    cleanAwardsData();
    for (const GoodsBuf& goods : response.awards()) appendGoods(awardList, goods);
    return true;
}

ArenaUser* ArenaData::getArenaUserAtIndex(int index) const
{
    return recordAt<ArenaUser>(arenaUserList, index);
}

ArenaUser* ArenaData::getRankUserAtIndex(int index) const
{
    return recordAt<ArenaUser>(rankUserList, index);
}

engine::Ref* ArenaData::getAwardsAtIndex(int index) const
{
    // Typed as the base class, so the caller has to cast to GameGoods.
    return recordAt<engine::Ref>(awardList, index);
}

int ArenaData::getArenaUserListSize() const
{
    return recordCount(arenaUserList);
}

int ArenaData::getRankUserListSize() const
{
    return recordCount(rankUserList);
}

void ArenaData::cleanArenaUserData()
{
    arenaUserCleared = emptied(arenaUserList);
}

void ArenaData::cleanRankUserData()
{
    rankUserCleared = emptied(rankUserList);
}

void ArenaData::cleanAwardsData()
{
    awardCleared = emptied(awardList);
}

void ArenaData::releaseArenaUserData()
{
    if (!arenaUserCleared) cleanArenaUserData();
    arenaUserCleared = false;
}

void ArenaData::releaseRankUserData()
{
    if (!rankUserCleared) cleanRankUserData();
    rankUserCleared = false;
}

void ArenaData::releaseAwardsData()
{
    if (!awardCleared) cleanAwardsData();
    awardCleared = false;
}

void ArenaData::releaseArenaData()
{
    releaseAwardsData();
    releaseArenaUserData();
}

void ArenaData::releaseArenaRankData()
{
    releaseRankUserData();
}

void ArenaData::cleanArenaData()
{
    // The goods of fightResult are not part of this; they go with cleanFightAwards or with
    // fightResult itself.
    rankUserList->removeAllObjects();
    arenaUserList->removeAllObjects();
    awardList->removeAllObjects();
}
