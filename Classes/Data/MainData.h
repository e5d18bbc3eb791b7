#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <memory>
#include <string>

class HeroResponse;

namespace engine {
class Array;
}

// The role's details panel of the main screen, as the last role-details reply gave it.
class RoleDetails {
public:
    std::int32_t id = 0;
    std::string nick;
    std::int32_t vipSpriteId = 0;
    std::int32_t level = 0;
    std::int32_t combatPower = 0;
    std::int64_t exp = 0;
    // Experience of the next level.
    std::int64_t maxExp = 0;
    std::int64_t reputation = 0;
    std::int64_t maxReputation = 0;
    std::int32_t reputationLevel = 0;
    // Partners in the line-up and line-up places.
    std::int32_t upEmbattle = 0;
    std::int32_t maxEmbattle = 0;
    std::int32_t starSoul = 0;
    std::int32_t godSoul = 0;
    std::int32_t purse = 0;
    std::int32_t coupon = 0;
    std::int32_t currentPower = 0;
    std::int32_t maxPower = 0;
    // Milliseconds until the next stamina point and until stamina is full.
    std::int64_t nextRecoverPowerTime = 0;
    std::int64_t allRecoverPowerTime = 0;
};

// The unread counters on the main screen's buttons. Screens lower some of them as the player
// reads (an opened announcement lowers moreCount and announcementCount).
class IndexCountList {
public:
    std::int32_t taskCount = 0;
    std::int32_t moreCount = 0;
    std::int32_t giftCount = 0;
    std::int32_t messageCount = 0;
    std::int32_t announcementCount = 0;
    std::int32_t chatCount = 0;
    std::int32_t activityCount = 0;
};

// What the main screen shows of the role: the line-up partners, the details panel and the unread
// counters. One instance, owned by the game-data hub; the hub's partner-list decoder and this
// holder's details binding fill it. Main thread only.
class MainData : public engine::Ref {
public:
    static MainData* create();
    bool init();
    ~MainData() override;

    // Role details of a hero reply, field by field. False for a FAIL result; true and unchanged
    // without details.
    bool bindingMainDetailsProtoData(HeroResponse response);
    // Empties the partner list.
    void cleanMainScenePartner();

    // Retained HeroPartner records of the last partner-list reply, in line-up order.
    engine::Array* partners = nullptr;
    std::unique_ptr<RoleDetails> roleDetails = std::make_unique<RoleDetails>();
    std::unique_ptr<IndexCountList> indexCounts = std::make_unique<IndexCountList>();

protected:
    MainData() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
