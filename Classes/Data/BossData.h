#pragma once

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/base/Retained.h"

#include <cstdint>
#include <string>
#include <vector>

class Battle;

// The world boss's records as the last boss replies left them: the boss and the activity's
// phase, the player's standing and boost offers, one ranking entry, the latest fight and the
// damage award. Filled by BossDataManager, read by the boss screens. Main thread only.

// The boss and the phase of the activity.
class BossData : public engine::Ref {
public:
    static BossData* create();
    bool init() { return true; }

    // Zeroes every field but the countdown and the phase, which keep their values until a reply
    // carries new ones.
    void clear();

    std::int64_t life = 0;
    std::int64_t maxLife = 0;
    // Whole seconds until the phase ends; the boss screen counts it down in place.
    std::int64_t countdownSeconds = 0;
    std::int32_t level = 0;
    std::string nick;
    std::int32_t spriteId = 0;
    // Seconds.
    std::int64_t appearTime = 0;
    std::int64_t awayTime = 0;
    // Milliseconds, as sent.
    std::int64_t bossTime = 0;
    // A BossEnum.BossActiveStatusType value, 1 to 7.
    std::int32_t statusType = 0;

protected:
    BossData() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// The player's standing and the boost offers.
class BossUserData : public engine::Ref {
public:
    static BossUserData* create();
    bool init() { return true; }

    void clear();

    std::int32_t shenbi = 0;
    std::int64_t coupon = 0;
    // Whole seconds until the player may fight again; the boss screen counts it down in place.
    std::int64_t coolTimeSeconds = 0;
    std::int32_t reviveMoney = 0;
    // Fractions of one.
    float reviveAttackPercent = 0.0f;
    std::int32_t nextReviveMoney = 0;
    float nextReviveAttackPercent = 0.0f;
    std::int32_t reviveFee = 0;
    // 0 while the player has no place.
    std::int32_t place = 0;
    std::int64_t damage = 0;

protected:
    BossUserData() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// One entry of the damage ranking.
class BossRankUnit : public engine::Ref {
public:
    static BossRankUnit* create();
    bool init() { return true; }

    std::string userId;
    std::int32_t place = 0;
    std::string nick;
    std::int64_t damage = 0;

protected:
    BossRankUnit() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// The latest fight, and the damage summary the award screen shows.
class BossFightResult : public engine::Ref {
public:
    static BossFightResult* create();
    bool init();
    ~BossFightResult() override;

    // Zeroes the numbers and the text and empties the lists; the battle's outcome stays.
    void clear();

    // CopyGetGoods won in the fight.
    engine::Retained<engine::Array> awardList;
    std::vector<Battle> battles;
    std::int32_t couponAdd = 0;
    std::int32_t practicePointAdd = 0;
    std::int32_t harmRank = 0;
    std::int64_t totalHarm = 0;
    std::int32_t attackCount = 0;
    // The player's share of the damage, as the server words it.
    std::string harmProportion;
    // A BattleEnum.BattleResultType value of the last battle.
    std::int32_t battleResultType = 0;

protected:
    BossFightResult() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// The damage award.
class BossHarmAward : public engine::Ref {
public:
    static BossHarmAward* create();
    bool init();

    void clear();

    // CopyGetGoods of the award.
    engine::Retained<engine::Array> awardList;
    // Not 0 once the award was taken.
    std::int32_t awardFlag = 0;
    std::string awardDeadLineDesc;

protected:
    BossHarmAward() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
