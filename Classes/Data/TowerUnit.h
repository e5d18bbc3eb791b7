#pragma once

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/base/Retained.h"

#include <cstdint>
#include <string>
#include <vector>

class Battle;

// The records the tower data holder decodes the tower service's replies into: plain
// reference-counted holders with public fields that the tower screens read. Created only by the
// holder. Main thread only.

// One floor of the tower: a fight or a gift box.
class TowerUnit : public engine::Ref {
public:
    static TowerUnit* create();
    bool init() { return true; }

    // Sent back in fight and draw requests.
    std::string id;
    std::int32_t spriteId = 0;
    std::int32_t monsterSpriteId = 0;
    std::string monsterName;
    std::string detail;
    std::int32_t baseSpriteId = 0;
    // The reply's own field is not read: the server's use of the two pictures is not settled.
    std::int32_t reachSpriteId = 0;
    std::int32_t unreachSpriteId = 0;
    std::int32_t needTokenCount = 0;
    // Non-zero once the floor is passed.
    std::int32_t isPass = 0;
    // Non-zero for a fight floor, zero for a box floor.
    std::int32_t isNeedFight = 0;
    // The pictures of the first three awards; 0 when absent.
    std::int32_t awardSpriteId1 = 0;
    std::int32_t awardSpriteId2 = 0;
    std::int32_t awardSpriteId3 = 0;

protected:
    TowerUnit() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// The latest tower fight: its battles and what the last one gave, and the purchase figures of the
// latest refused fight.
class TowerFightResult : public engine::Ref {
public:
    static TowerFightResult* create();
    bool init();
    ~TowerFightResult() override;

    // Empties the goods, the hero rows and the battles; the numbers keep their values.
    void clear();

    // CopyGetGoods won in the fight.
    engine::Retained<engine::Array> awardList;
    // CopyHeroIndex, one experience row per hero.
    engine::Retained<engine::Array> heroList;
    std::vector<Battle> battles;
    std::int32_t expAdd = 0;
    std::int32_t starLevel = 0;
    // A BattleEnum.BattleResultType value of the last battle.
    std::int32_t battleResultType = 0;
    std::int32_t todayBuyTimes = 0;
    std::int32_t needFee = 0;
    std::int32_t remainBuyTimes = 0;

protected:
    TowerFightResult() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
