#pragma once

#include "engine/base/Retained.h"

#include <cstdint>
#include <string>

class SkillResponse;
class StuntUnit;

namespace engine {
class Array;
}

// The skill holder of the data hub: the schools' skills of the last skill reply that carried
// them, the player's spirit, the last result and reason, and the school the detail screen shows.
// Every skill reply of the game is bound here, through the hub's decoder. Created with the hub
// and kept for the process. Main thread only.
class StuntData {
public:
    StuntData();
    ~StuntData();
    StuntData(const StuntData&) = delete;
    StuntData& operator=(const StuntData&) = delete;

    // False for a Fail reply, which changes the reason (when it carries one) and the result only.
    // A reply without skills keeps the skills held.
    bool bindingStuntProtoData(const SkillResponse& response);

    // Skills by school: null for an index that, compared unsigned, is not below the count.
    void cleanStuntUnits();
    StuntUnit* getStuntUnitAtIndex(int index) const;
    int getStuntUnitsCount() const;

    // Of the last reply that carried it.
    std::int32_t spirit = 0;
    // The server's text for a failed request, of the last reply that carried one.
    std::string reason;
    // A SkillEnum.SkillResultTypeBuf value of the last reply; -1 before any.
    std::int32_t resultType = -1;
    engine::Retained<engine::Array> stuntUnits;
    // The school the detail screen shows, an index into the skills.
    std::int32_t currentIndex = 0;
};
