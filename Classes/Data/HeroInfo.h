#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

enum HeroInheritEnum_HeroInheritStatus : int;

// One hero row of the inheritance receiver picker, as an inheritance reply listed it. Owned by
// the inheritance data's hero list; rows of the picker borrow it. Main thread only.
class HeroInfo : public engine::Ref {
public:
    static HeroInfo* create();
    bool init() { return true; }

    std::string heroId;
    std::string name;
    // The head image.
    std::int32_t heroSpriteId = 0;
    // Shown as it comes.
    std::string career;
    std::int32_t level = 0;
    // 0 to 4 select the quality badge; -1 leaves the badge as laid out.
    std::int32_t growQuality = -1;
    std::int32_t combatPower = 0;
    // HAD_ACCEPT marks a hero that has already taken an inheritance.
    HeroInheritEnum_HeroInheritStatus inheritStatus{};

protected:
    HeroInfo() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
