#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <optional>
#include <string>

class RankResponse;

namespace engine {
class Array;
}

// One entry of a ranking: a player, or a guild on the guild list. Every field comes from the
// same-named field of the reply's RankBuf; a field the reply lacks stays 0, empty or false.
class RankUnit : public engine::Ref {
public:
    static RankUnit* create();
    bool init() { return true; }

    std::string userId;
    // The place the server gives.
    std::int32_t rank = 0;
    std::string nick;
    // The ranked value: level, combat power or guild level.
    std::int32_t value = 0;
    std::string career;
    std::string cliqueName;
    std::int32_t cliqueMembership = 0;
    std::int32_t totalCombatPower = 0;
    std::string towerProgress;
    // The ranked player is the player's friend.
    bool isFriend = false;
    std::int32_t headSpriteId = 0;

protected:
    RankUnit() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// The server's four rankings (player level, combat power, guild level, tower progress) as far as
// they are paged in, the player's own entry, when the server computed them, and the ranking
// screen's paging and return state. One instance, owned by the game-data hub for the whole
// process. Main thread only.
class RankData {
public:
    // The lists by RankEnum.RankRequestType.
    enum List : int { kLevel = 0, kPower = 1, kLeague = 2, kTransmigrate = 3, kListCount = 4 };

    RankData();
    ~RankData();
    RankData(const RankData&) = delete;
    RankData& operator=(const RankData&) = delete;

    // The hub's holder.
    static RankData* getRankData();

    // A reply's entries go in front of their list's (the last entry of the latest page at index
    // 0); the own entry and the time only when the reply carries them; the no-more flags tell
    // only of this reply. True.
    bool bindingRankData(RankResponse response);

    // Of the current list: null outside it or for a current type outside the four.
    RankUnit* getRankItemAtIndex(int index) const;
    int getRankSize() const;

    // Each empties its list; its cleaned flag tells whether there was anything to empty.
    void cleanLevelRank();
    void cleanPowerRank();
    void cleanLeagueRank();
    void cleanTransmigrate();
    // Cleans by list number; a number outside the four does nothing.
    void cleanList(int list);
    // All four emptied.
    void releaseRankData();

    // Paging by list number (a number outside the four reads 0 or false and writes nothing).
    int getPageCount(int list) const;
    void setPageCount(int list, int count);
    bool getNoMore(int list) const;
    bool getCleaned(int list) const;

    // The ranking screen's scroll offset, saved before it opens a player's screen; none: the list
    // shows from its first row.
    std::optional<float> savedOffsetY;
    // Set before a player's screen opens: the ranking screen comes back on its list at the saved
    // offset, and leaving it keeps the lists.
    bool keepOnReturn = false;
    // The RankEnum.RankRequestType whose list is shown.
    std::int32_t currentType = kLevel;
    // The player's own entry, written field by field.
    RankUnit* ownRank = nullptr;
    // Milliseconds since the epoch.
    std::int64_t lastUpdateTime = 0;

private:
    static bool isList(int list) { return list >= 0 && list < kListCount; }

    // RankUnit, retained, newest first.
    engine::Array* lists[kListCount] = {};
    std::int32_t pageCounts[kListCount] = {1, 0, 0, 0};
    bool noMore[kListCount] = {};
    bool cleaned[kListCount] = {};
};
