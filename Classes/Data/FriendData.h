#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

namespace engine {
class Array;
}

enum FriendEnum_FriendRequestType : int;

// One player of a friend reply: a friend, a blacklisted player, a guild member copied in or a
// player looked up from a ranking or a chat line. Every field comes from the same-named field of
// the reply's FriendInfoBuf; a field the reply lacks stays 0 or empty.
class FriendInfo : public engine::Ref {
public:
    static FriendInfo* create();
    bool init() { return true; }

    // The key of every friend request about this player.
    std::string userId;
    // The public numeric id.
    std::int32_t serialId = 0;
    std::string nick;
    // 0 offline.
    std::int32_t onLine = 0;
    // The full figure (friend card) and the head (list rows).
    std::int32_t spriteId = 0;
    std::int32_t headSpriteId = 0;
    std::int32_t highLightSpriteId = 0;
    std::int32_t level = 0;
    // Milliseconds since the epoch.
    std::int64_t lastLoginTime = 0;
    std::string signature;
    std::int64_t userReputation = 0;
    // The progress text of the list row.
    std::string taskPross;
    std::string realm;
    std::int32_t combatPower = 0;
    std::int32_t isInblack = 0;
    std::int32_t isFriend = 0;
    // 0 to 5: the career frame of the friend card.
    std::int32_t careerType = 0;

protected:
    FriendInfo() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// One recommended player, from a FriendInfoBuf of a recommendation reply.
class FriendRecommendInfo : public engine::Ref {
public:
    static FriendRecommendInfo* create();
    bool init() { return true; }

    // Sent when the player is added.
    std::string userId;
    std::string nick;
    std::int32_t headSpriteId = 0;
    std::int32_t level = 0;
    std::int32_t combatPower = 0;

protected:
    FriendRecommendInfo() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// The players of the friend reply last decoded, with their paging state and the friend counts,
// and the last recommendations. One instance, owned by the game-data hub, whose friend decoders
// fill it; the friend, flower, chat and mail screens read it by index and drop a record once the
// server confirmed an action on it. Main thread only.
class FriendData : public engine::Ref {
public:
    static FriendData* create();
    bool init();
    ~FriendData() override;

    // Emptying frees the records.
    void cleanFriendData();
    void cleanFriendInfoList();
    void cleanFriendRecommendInfoList();

    // Records by index: null outside the list. Removing moves the later records up one place;
    // an index outside the list changes nothing.
    FriendInfo* getFriendInfoAt(int index) const;
    void removeFriendInfoAt(int index);
    int getFriendInfoListSize() const;
    FriendRecommendInfo* getFriendRecommendInfoAt(int index) const;
    void removeFriendRecommendInfoAt(int index);
    int getFriendRecommendInfoListSize() const;
    // The lists themselves, which the decoders fill.
    engine::Array* getFriendInfoList() const { return friendInfoList; }
    engine::Array* getFriendRecommendInfoList() const { return friendRecommendInfoList; }

    // Paging: the request type whose list is held (LIST or BLACKLIST_INDEX for pages), the last
    // page appended, whether no further page is to be asked for, and what the last page added.
    int getPageNo() const { return pageNo; }
    void setPageNo(int page) { pageNo = page; }
    bool getNoMore() const { return noMore; }
    void setNoMore(bool ended) { noMore = ended; }
    int getAddedCount() const { return addedCount; }
    void setAddedCount(int added) { addedCount = added; }
    FriendEnum_FriendRequestType getRequestType() const { return requestType; }
    void setRequestType(FriendEnum_FriendRequestType type) { requestType = type; }

    // The player's current and largest number of friends, written by the decoders.
    std::int32_t currentFriendCount = 0;
    std::int32_t maxFriendCount = 0;

protected:
    FriendData() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // Retained records in server order.
    engine::Array* friendInfoList = nullptr;
    engine::Array* friendRecommendInfoList = nullptr;
    FriendEnum_FriendRequestType requestType = static_cast<FriendEnum_FriendRequestType>(0);
    std::int32_t pageNo = 0;
    bool noMore = false;
    std::int32_t addedCount = 0;
};

// What one social screen tells the next: the position in FriendData's list (in the friend hub's
// guild tab, in the guild's member list) of the player the next screen is about, and whether a
// private conversation is about that friend record rather than another player. Main thread only.
extern int friendIndex;
extern bool eIsFromFriend;
