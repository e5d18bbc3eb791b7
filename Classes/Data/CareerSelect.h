#pragma once

#include <cstdint>
#include <string>

// The result of the last role-creation reply. A plain record owned by the game-data hub, filled by
// its role-creation decoder and read by the role-creation screen. Main thread only.
class CareerSelect {
public:
    // SelectCareerResulttType: SUCCESS 0, FAIL 1.
    std::int32_t result = 0;
    std::string reason;
};
