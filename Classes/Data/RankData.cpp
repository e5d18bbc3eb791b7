/*
 * Keeps a list of rank entries for each list number, with paging flags beside them and one record
 * for the player's own rank. A reply is filed under the request type it echoes, while reads by
 * index go to the list that currentType selects, so a reply can fill a list other than the one
 * being read. List numbers are checked with isList before they index an array.
 */
#include "Data/RankData.h"

#include "Data/GameDataManager.h"
#include "Data/RecordList.h"

#include "engine/base/Array.h"

#include "RankService.pb.h"

RankUnit* RankUnit::create()
{
    return engine::createAutoreleased<RankUnit>();
}

RankData::RankData()
{
    ownRank = RankUnit::create();
    ownRank->retain();
    // Taken by reference so that the new array lands in the member and not in a copy of the
    // pointer.
    for (engine::Array*& list : lists) {
        list = engine::Array::create();
        list->retain();
    }
}

RankData::~RankData()
{
    for (engine::Array* list : lists) list->release();
    ownRank->release();
}

RankData* RankData::getRankData()
{
    return GameDataManager::shareManager()->getRankData();
}

bool RankData::bindingRankData(RankResponse response)
{
    // The flags of all lists are dropped first; after binding, at most the reply's own list is
    // marked as ended.
    for (bool& ended : noMore) ended = false;
    if (response.has_lastupdatetime()) lastUpdateTime = response.lastupdatetime();
    if (response.has_ownrank()) {
        const RankBuf& own = response.ownrank();
        if (own.has_career()) ownRank->career = own.career();
        if (own.has_cliquemembership()) ownRank->cliqueMembership = own.cliquemembership();
        if (own.has_cliquename()) ownRank->cliqueName = own.cliquename();
        if (own.has_nick()) ownRank->nick = own.nick();
        if (own.has_rank()) ownRank->rank = own.rank();
        if (own.has_totalcombatpower()) ownRank->totalCombatPower = own.totalcombatpower();
        if (own.has_value()) ownRank->value = own.value();
        // The tower list's own line shows it.
        if (own.has_towerprogress()) ownRank->towerProgress = own.towerprogress();
    }
    const int list = response.request().requesttype();
    if (response.type() == RankEnum_RankResultType_NO_MORE && isList(list)) noMore[list] = true;
    // The update time and the player's own rank are already taken, so a reply for an unknown list
    // still counts as handled.
    if (!isList(list)) return true;
    // Entries are added to those already there, each at the front. Ranks 1, 2, 3 are stored as 3,
    // 2, 1, and a following page puts 4 at index 0. The list must be cleaned first when it is to
    // start again.
    for (const RankBuf& source : response.rank()) {
        RankUnit* entry = RankUnit::create();
        if (source.has_userid()) entry->userId = source.userid();
        if (source.has_rank()) entry->rank = source.rank();
        if (source.has_nick()) entry->nick = source.nick();
        if (source.has_value()) entry->value = source.value();
        if (source.has_career()) entry->career = source.career();
        if (source.has_cliquename()) entry->cliqueName = source.cliquename();
        if (source.has_cliquemembership()) entry->cliqueMembership = source.cliquemembership();
        if (source.has_totalcombatpower()) entry->totalCombatPower = source.totalcombatpower();
        if (source.has_towerprogress()) entry->towerProgress = source.towerprogress();
        if (source.has_isfriend()) entry->isFriend = source.isfriend();
        if (source.has_headspriteid()) entry->headSpriteId = source.headspriteid();
        lists[list]->insertObject(entry, 0);
    }
    return true;
}

RankUnit* RankData::getRankItemAtIndex(int index) const
{
    if (!isList(currentType)) return nullptr;
    // The cast gives null both for a null record and for one that is not a RankUnit.
    return dynamic_cast<RankUnit*>(recordAt<engine::Ref>(lists[currentType], index));
}

int RankData::getRankSize() const
{
    return isList(currentType) ? recordCount(lists[currentType]) : 0;
}

void RankData::cleanList(int list)
{
    if (!isList(list)) return;
    // Must be read before the removal, which brings the count to 0. Cleaning a list of five
    // entries sets the flag to true; cleaning it again at once sets it to false.
    cleaned[list] = lists[list]->count() > 0;
    lists[list]->removeAllObjects();
}

void RankData::cleanLevelRank()
{
    cleanList(kLevel);
}

void RankData::cleanPowerRank()
{
    cleanList(kPower);
}

void RankData::cleanLeagueRank()
{
    cleanList(kLeague);
}

void RankData::cleanTransmigrate()
{
    cleanList(kTransmigrate);
}

void RankData::releaseRankData()
{
    // The entries go but the arrays stay until the destructor, so the lists can be filled again.
    for (int list = 0; list < kListCount; ++list) cleanList(list);
}

int RankData::getPageCount(int list) const
{
    return isList(list) ? pageCounts[list] : 0;
}

void RankData::setPageCount(int list, int count)
{
    // A count for an unknown list is ignored, and getPageCount answers 0 for such a list.
    if (isList(list)) pageCounts[list] = count;
}

bool RankData::getNoMore(int list) const
{
    return isList(list) && noMore[list];
}

bool RankData::getCleaned(int list) const
{
    return isList(list) && cleaned[list];
}
