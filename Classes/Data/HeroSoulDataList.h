#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

namespace engine {
class Array;
}

// One hero of the soul shop, also the record of one hero card.
class HeroSoulPartnerIndex : public engine::Ref {
public:
    static HeroSoulPartnerIndex* create();
    bool init() { return true; }

    std::string heroId;
    // The soul shop recruits by it.
    std::string modelId;
    std::string name;
    std::int32_t level = 0;
    std::int32_t life = 0;
    std::int32_t force = 0;
    std::int32_t trick = 0;
    std::int32_t spell = 0;
    std::string skillName;
    // ONE_STAR 0 to FIVE_STAR 4.
    std::int32_t quality = 0;
    std::string careerName;
    std::int32_t spriteId = 0;
    std::int32_t headSpriteId = 0;
    std::int32_t highLightSpriteId = 0;
    std::int32_t couponPrice = 0;
    // A hero with a star soul price of 1 or more is bought with star souls, else with god souls.
    std::int32_t starSoulPrice = 0;
    std::int32_t godSoulPrice = 0;
    bool selected = false;
    // HeroEnum.WhereIsHeroType; OTHER 3 until a reply says otherwise.
    std::int32_t whereIs = 3;

protected:
    HeroSoulPartnerIndex() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// The soul shop: the player's souls and reputation and the heroes of the pages loaded so far.
class HeroSoulDataList : public engine::Ref {
public:
    static HeroSoulDataList* create();
    bool init();
    ~HeroSoulDataList() override;

    std::int32_t starSoul = 0;
    std::int32_t godSoul = 0;
    std::int32_t reputationLevel = 0;
    std::int64_t upgradeReputation = 0;
    std::int64_t reputation = 0;
    // The last page loaded; the soul shop screen advances it.
    std::int32_t pageNumber = 1;
    bool noMore = false;
    // Retained HeroSoulPartnerIndex records, in reply order.
    engine::Array* heroes = nullptr;

protected:
    HeroSoulDataList() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
