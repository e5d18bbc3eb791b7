#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Retained.h"

#include <cstdint>
#include <string>

namespace engine {
class Array;
}

// One secondary skill of a school, as a skill reply gave it: what it is called, the line the
// detail screen writes beside its node and the spirit its activation costs. Owned by its unit.
// Main thread only.
class StuntInfo : public engine::Ref {
public:
    static StuntInfo* create();
    bool init() { return true; }

    std::string id;
    std::string name;
    std::int32_t level = 0;
    std::string desc;
    std::int32_t spirit = 0;

protected:
    StuntInfo() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// One school's skill with its ten secondary skills, in wire order. Owned by the skill data;
// the detail screen keeps its own reference to the unit it shows, and writes the level and the
// spirit of the next step into it. Main thread only.
class StuntUnit : public engine::Ref {
public:
    static StuntUnit* create();
    bool init();

    // Secondary skills: null for an index that, compared unsigned, is not below the count.
    void cleanStuntInfos();
    StuntInfo* getStuntInfoAtIndex(int index) const;
    int getStuntInfoCount() const;

    engine::Retained<engine::Array> stuntInfos;
    // A SkillEnum.SkillStatusBuf value; -1 until a reply sets it.
    std::int32_t skillStatus = -1;
    std::string skillName;
    std::string skillId;
    // How many secondary skills are active, 0 to 10.
    std::int32_t currentLevel = 0;
    // From the server, then the cost of the next step as the detail screen shows it.
    std::int32_t spirit = 0;
    std::int32_t showSpriteId = 0;

protected:
    StuntUnit() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
