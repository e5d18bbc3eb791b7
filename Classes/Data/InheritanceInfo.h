#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

// One hero's inheritance detail as a reply gave it: who it is, its base values and its train and
// drug values of force, trick and spell with the changes an inheritance brings to them. Owned by
// the inheritance data; the screens borrow it and copy its values into their labels. Main thread
// only.
class InheritanceInfo : public engine::Ref {
public:
    static InheritanceInfo* create();
    bool init() { return true; }

    // 0 to 5, shown as the career name.
    std::int32_t careerType = 0;
    std::string heroId;
    std::int32_t heroSpriteId = 0;
    std::int32_t level = 0;
    std::string heroName;
    std::int32_t baseForce = 0;
    std::int32_t baseTrick = 0;
    std::int32_t baseSpell = 0;
    std::int32_t heroTrainOfForce = 0;
    std::int32_t heroTrainOfTrick = 0;
    std::int32_t heroTrainOfSpell = 0;
    std::int32_t heroDrugOfForce = 0;
    std::int32_t heroDrugOfTrick = 0;
    std::int32_t heroDrugOfSpell = 0;
    // What the inheritance changes, shown with its sign.
    std::int32_t changeTrainOfForce = 0;
    std::int32_t changeTrainOfTrick = 0;
    std::int32_t changeTrainOfSpell = 0;
    std::int32_t changeDrugOfForce = 0;
    std::int32_t changeDrugOfTrick = 0;
    std::int32_t changeDrugOfSpell = 0;
    // Kept as received; no screen shows them.
    std::int32_t sumForce = 0;
    std::int32_t sumTrick = 0;
    std::int32_t sumSpell = 0;

protected:
    InheritanceInfo() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
