#pragma once

#include <cstdint>
#include <string>

// The stamina-meal activity as the last activity reply gave it. A plain record owned by the
// game-data hub. Main thread only.
class ActivityData {
public:
    // The server's reason text of the last activity reply that carried one.
    std::string reason;
    // ActivityEatStatus of the noon and the evening meal.
    std::int32_t noon = 0;
    std::int32_t evening = 0;
};
