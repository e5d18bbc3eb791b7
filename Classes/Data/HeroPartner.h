#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

// One partner (hero) of a player with its attributes, filled from one line-up buffer of a hero
// reply. Created empty; the main screen's partner list keeps its records. Main thread only.
class HeroPartner : public engine::Ref {
public:
    static HeroPartner* create();
    bool init() { return true; }

    std::string id;
    std::string name;
    std::string careerName;
    std::int32_t force = 0;
    std::int32_t trick = 0;
    std::int32_t spell = 0;
    std::int32_t careerType = 0;
    std::int32_t level = 0;
    std::int64_t exp = 0;
    // Experience needed for the next level.
    std::int64_t upgradeExp = 0;
    std::int32_t life = 0;
    std::int32_t normalAttack = 0;
    std::int32_t normalDefense = 0;
    std::int32_t trickAttack = 0;
    std::int32_t trickDefense = 0;
    std::int32_t spellAttack = 0;
    std::int32_t spellDefense = 0;
    std::int32_t crit = 0;
    std::int32_t hit = 0;
    std::int32_t dodge = 0;
    std::int32_t oppVio = 0;
    std::int32_t block = 0;
    std::int32_t tenacity = 0;
    std::int32_t vigour = 0;
    // The name of the partner's fight skill.
    std::string skillName;
    // Full-figure picture.
    std::int32_t spriteId = 0;
    std::int32_t headSpriteId = 0;
    // Head picture when selected.
    std::int32_t highLightSpriteId = 0;
    std::int32_t firstStrike = 0;
    std::int32_t combatPower = 0;

protected:
    HeroPartner() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
