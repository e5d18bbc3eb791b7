#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Retained.h"

#include <cstdint>
#include <string>

class BattleForceBuf;

namespace engine {
class Array;
}

// One partner (hero) of a player with its attributes, pictures and worn items, filled from one
// line-up buffer of a hero reply. Created empty; the main screen's strip and the partner holder
// keep their records. Main thread only.
class HeroPartner : public engine::Ref {
public:
    static HeroPartner* create();
    bool init();
    // A partner with the fields the main screen's strip shows: all but the worn items, money,
    // spirit, quality and source; absent fields give the schema's defaults.
    static HeroPartner* createFromLineUp(const BattleForceBuf& source);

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
    // EquimentItem records in reply order.
    engine::Retained<engine::Array> equipmentList;
    // The name of the partner's fight skill.
    std::string skillName;
    // Full-figure picture.
    std::int32_t spriteId = 0;
    std::int32_t headSpriteId = 0;
    // Head picture when selected.
    std::int32_t highLightSpriteId = 0;
    std::int32_t firstStrike = 0;
    std::int32_t combatPower = 0;
    std::int32_t money = 0;
    std::int32_t spirit = 0;
    // ONE_STAR 0 to FIVE_STAR 4.
    std::int32_t quality = 0;
    // INVITE 0, TASK 1, BOX 2, OTHER_PLACE 3.
    std::int32_t sourceType = 0;

protected:
    HeroPartner() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
