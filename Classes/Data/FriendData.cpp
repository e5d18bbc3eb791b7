/*
 * Holds friend records and recommendations in two retained lists made by init. Lookups and
 * removals go by position, so an index kept across a removal or a refill can name another player.
 * Emptying the lists leaves the paging state and the friend counts as they were.
 */
#include "Data/FriendData.h"

#include "Data/RecordList.h"

#include "engine/base/Array.h"

// Lives outside FriendData, so emptying or refilling the lists does not reset it.
int friendIndex = 0;
bool eIsFromFriend = false;

FriendInfo* FriendInfo::create()
{
    return engine::createAutoreleased<FriendInfo>();
}

FriendRecommendInfo* FriendRecommendInfo::create()
{
    return engine::createAutoreleased<FriendRecommendInfo>();
}

FriendData* FriendData::create()
{
    return engine::createAutoreleased<FriendData>();
}

bool FriendData::init()
{
    engine::assignRetained(friendInfoList, engine::Array::create());
    engine::assignRetained(friendRecommendInfoList, engine::Array::create());
    // The emptying methods use both lists without a null check, so init fails if either is absent.
    return friendInfoList && friendRecommendInfoList;
}

FriendData::~FriendData()
{
    engine::assignRetained<engine::Array>(friendInfoList, nullptr);
    engine::assignRetained<engine::Array>(friendRecommendInfoList, nullptr);
}

void FriendData::cleanFriendData()
{
    cleanFriendInfoList();
    cleanFriendRecommendInfoList();
}

void FriendData::cleanFriendInfoList()
{
    friendInfoList->removeAllObjects();
}

void FriendData::cleanFriendRecommendInfoList()
{
    friendRecommendInfoList->removeAllObjects();
}

FriendInfo* FriendData::getFriendInfoAt(int index) const
{
    return recordAt<FriendInfo>(friendInfoList, index);
}

void FriendData::removeFriendInfoAt(int index)
{
    // The negative test must come before the cast, which would turn -1 into a huge unsigned
    // position.
    if (index < 0 || index >= recordCount(friendInfoList)) return;
    // With three records, removing index 1 moves the one at 2 down to 1, so removing several is
    // simplest from the end.
    friendInfoList->removeObjectAtIndex(static_cast<std::size_t>(index));
}

int FriendData::getFriendInfoListSize() const
{
    return recordCount(friendInfoList);
}

FriendRecommendInfo* FriendData::getFriendRecommendInfoAt(int index) const
{
    return recordAt<FriendRecommendInfo>(friendRecommendInfoList, index);
}

void FriendData::removeFriendRecommendInfoAt(int index)
{
    if (index < 0 || index >= recordCount(friendRecommendInfoList)) return;
    friendRecommendInfoList->removeObjectAtIndex(static_cast<std::size_t>(index));
}

int FriendData::getFriendRecommendInfoListSize() const
{
    return recordCount(friendRecommendInfoList);
}
