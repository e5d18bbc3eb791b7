#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

class ArenaResponse;
class Battle;

namespace engine {
class Array;
}

// One arena opponent or one entry of the arena ranking. The comparison values are the strength
// comparison's own; no reply fills them.
class ArenaUser : public engine::Ref {
public:
    static ArenaUser* create();
    bool init() { return true; }

    std::string userId;
    std::string nick;
    std::int32_t rank = 0;
    std::int32_t level = 0;
    // The position in the arena ranking.
    std::int32_t place = 0;
    std::int64_t grades = 0;
    std::int32_t combatPower = 0;
    // The figure picture.
    std::int32_t spriteId = 0;
    std::int32_t power = 0;
    std::int32_t stunt = 0;
    std::int32_t spell = 0;
    std::string skill;
    bool isFriend = false;
    std::int32_t headSpriteId = 0;
    std::int32_t vipSpriteId = 0;

protected:
    ArenaUser() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// The player's own arena record.
class MainRole : public engine::Ref {
public:
    static MainRole* create();
    bool init() { return true; }

    // 0 while unranked.
    std::int32_t rank = 0;
    std::int32_t vipSpriteId = 0;
    std::string gradeName;
    std::int64_t reputation = 0;
    std::string nick;
    // The win streak.
    std::int32_t continueWin = 0;
    std::int32_t headSpriteId = 0;
    std::int32_t remainFightCount = 0;
    // What one more challenge costs.
    std::int32_t buyFightCountFee = 0;

protected:
    MainRole() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// The outcome of the last challenge: its last battle's result, goods and the player's levels.
class ArenaFightResult : public engine::Ref {
public:
    static ArenaFightResult* create();
    bool init();
    ~ArenaFightResult() override;

    void cleanFightAwards();

    // BattleEnum.BattleResultType: 1 win, 2 loss, 3 tie.
    std::int32_t resultType = 0;
    // GameGoods, retained.
    engine::Array* awardList = nullptr;
    std::int32_t levelBefore = 0;
    std::int32_t levelAfter = 0;

protected:
    ArenaFightResult() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// What the server last said about the arena: the player's own record, the opponents offered, the
// ranking built page by page, the rank awards, the last challenge with its battle reports and the
// two countdowns. The hub owns the one instance and the arena's decoders fill it; the arena screens
// read the members and write the ranking list's own. A field a reply lacks keeps its value. Main
// thread only.
class ArenaData {
public:
    ArenaData();
    ~ArenaData();
    ArenaData(const ArenaData&) = delete;
    ArenaData& operator=(const ArenaData&) = delete;

    // Bindings, one per request type; each takes a parsed reply.
    // INDEX: false, after the server's reason in a message box, for Fail and No_more, which change
    // nothing; Vip_limit and ShenBi_limit are stored for the caller to tell.
    bool bindingArenaProtoData(ArenaResponse response);
    // FIGHT: a reply without battles keeps the last battles and result.
    bool bindingArenaFightDataData(ArenaResponse response);
    bool bindingArenaBuyFightCountData(ArenaResponse response);
    // BUY_COOL_TIME and GET_CLEARCOOLTIME_COST.
    bool bindingArenaBuyCoolTimeData(ArenaResponse response);
    // RANK: a page goes in at the front; a refusal (its reason in a message box; No_more also ends
    // the ranking) keeps resultType and the list, and is told by rankPageRefused.
    bool bindingArenaRankData(ArenaResponse response);
    bool bindingArenaRankAwardsData(ArenaResponse response);

    // Records by index; null outside the list.
    ArenaUser* getArenaUserAtIndex(int index) const;
    ArenaUser* getRankUserAtIndex(int index) const;
    // GameGoods.
    engine::Ref* getAwardsAtIndex(int index) const;
    int getArenaUserListSize() const;
    int getRankUserListSize() const;

    // A clean empties its list and marks whether it found entries; a release cleans only a list
    // that its last clean did not empty, then clears the mark.
    void cleanArenaUserData();
    void cleanRankUserData();
    void cleanAwardsData();
    void releaseArenaUserData();
    void releaseRankUserData();
    void releaseAwardsData();
    // The awards and opponents, as the arena screen leaves them.
    void releaseArenaData();
    void releaseArenaRankData();
    // All three lists, the marks untouched.
    void cleanArenaData();

    // The ranking list's place, kept while a row's details are shown.
    float rankListOffset = 0.0f;
    bool returnToRankList = false;
    std::int32_t costFee = 0;
    // Milliseconds.
    std::int64_t awardCountdown = 0;
    std::int64_t coolTime = 0;
    MainRole* mainRole = nullptr;
    // The opponent of the current or last challenge.
    ArenaUser* rival = nullptr;
    std::string failReason;
    // Echoed from the reply's request.
    std::string rivalId;
    ArenaFightResult* fightResult = nullptr;
    // ArenaEnum.ArenaResultType of the last reply that stored it.
    std::int32_t resultType = 0;
    std::vector<Battle> battles;
    // ArenaUser, retained; the top of the ranking at the highest index.
    engine::Array* rankUserList = nullptr;
    engine::Array* arenaUserList = nullptr;
    // GameGoods, retained.
    engine::Array* awardList = nullptr;
    bool rankUserCleared = false;
    bool arenaUserCleared = false;
    bool awardCleared = false;
    bool noMoreRank = false;
    // Kept by the ranking list.
    std::int32_t rankPageNo = 0;
    // The last RANK reply: whether it was refused, and how many entries it added.
    bool rankPageRefused = false;
    std::int32_t rankPageAdded = 0;
};
