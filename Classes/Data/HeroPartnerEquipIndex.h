#pragma once

#include "engine/base/Ref.h"

#include <array>
#include <cstdint>
#include <string>

// The detail of one equipment item, owned by the screen that shows it (the equipment detail
// pop-up, the hero-info viewer, the bag) and filled by the partner holder's detail decoder,
// which keeps what a reply does not carry. Main thread only.
class HeroPartnerEquipIndex : public engine::Ref {
public:
    static HeroPartnerEquipIndex* create();
    bool init() { return true; }

    std::string id;
    std::int32_t state = 0;
    std::int32_t equipmentType = 0;
    std::string name;
    std::int32_t spriteId = 0;
    // Sell price.
    std::int32_t recyclePrice = 0;
    // The careers that may wear it, -1 for an empty entry.
    std::array<std::int32_t, 6> careers{-1, -1, -1, -1, -1, -1};
    std::int32_t needLevel = 0;
    std::int32_t quality = 0;
    std::string enhanceName;
    std::int32_t equipLife = 0;
    std::int32_t equipNormalAttack = 0;
    std::int32_t equipNormalDefense = 0;
    std::int32_t equipTrickAttack = 0;
    std::int32_t equipTrickDefense = 0;
    std::int32_t equipSpellAttack = 0;
    std::int32_t equipSpellDefense = 0;
    std::int32_t widgetLife = 0;
    std::int32_t widgetNormalAttack = 0;
    std::int32_t widgetNormalDefense = 0;
    std::int32_t widgetTrickAttack = 0;
    std::int32_t widgetTrickDefense = 0;
    std::int32_t widgetSpellAttack = 0;
    std::int32_t widgetSpellDefense = 0;
    std::int32_t widgetCrit = 0;
    std::int32_t widgetHit = 0;
    std::int32_t widgetDodge = 0;
    std::int32_t widgetOppVio = 0;
    std::int32_t widgetBlock = 0;
    std::int32_t widgetTenacity = 0;

protected:
    HeroPartnerEquipIndex() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
