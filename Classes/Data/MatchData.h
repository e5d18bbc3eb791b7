#pragma once

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/base/Retained.h"

#include <cstdint>
#include <string>
#include <vector>

class Battle;

// One opponent of a duel list.
class MatchUser : public engine::Ref {
public:
    static MatchUser* create();
    bool init() { return true; }

    std::string userId;
    std::string nick;
    std::int32_t level = 0;
    std::int32_t headSpriteId = 0;
    std::int32_t rivalTotalCombatPower = 0;

protected:
    MatchUser() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// The latest duel fight with its battles, rival, gains and goods, and the result and reason of
// the latest duel reply of any kind.
class MatchFightResult : public engine::Ref {
public:
    static MatchFightResult* create();
    bool init();
    ~MatchFightResult() override;

    // MatchEnum.MatchResultType: 0 Success, 1 Fail, 2 No_more.
    std::int32_t resultType = 0;
    // The reason of the latest reply that carried one.
    std::string failReason;
    std::vector<Battle> battles;
    std::string rivalUserId;
    std::string rivalNick;
    std::int32_t rivalLevel = 0;
    std::int32_t rivalHeadSpriteId = 0;
    std::int32_t matchPower = 0;
    std::int32_t couponAdd = 0;
    std::int32_t matchGainExp = 0;
    std::int32_t starLevel = 0;
    // CopyGetGoods: the first awards of the last battle, then its normal awards.
    engine::Retained<engine::Array> awardList;
    std::int32_t levelBefore = 0;
    std::int32_t levelAfter = 0;
    std::int32_t rivalVipLevel = 0;

protected:
    MatchFightResult() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// What the duel service last said: the opponents of the latest list and the latest fight. The hub
// makes the one holder with itself; the duel screens and the mail's fight-back decode every duel
// reply into it and read it. Main thread only.
class MatchData : public engine::Ref {
public:
    static MatchData* create();
    bool init();

    // A duel reply as received: false, with its log line and nothing changed, for empty or
    // unreadable content; true otherwise, whatever its result. A list reply empties the opponents
    // and refills them on Success; a fight reply changes the fight only on Success.
    bool decodeMatchProtoData(std::string bytes);

    // The opponent at a list position; null outside the list.
    MatchUser* getMatchUserAt(int index) const;
    int getMatchUserSize() const;
    void cleanMatchUserData();
    void cleanMatchResultData();

    // MatchUser, in reply order.
    engine::Retained<engine::Array> matchUserList;
    engine::Retained<MatchFightResult> fightResult;
    // The list request type the duel screens chose last (MATCH_RANDOM_INDEX or
    // MATCH_HIGH_GRADE_INDEX); they send it again to refresh the list.
    std::int32_t matchRequestType = 0;
    // Of the latest reply; 0 when it carried none.
    std::int64_t realmExp = 0;

protected:
    MatchData() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
