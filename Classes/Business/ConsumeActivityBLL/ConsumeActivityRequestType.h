#pragma once

#include <cstdint>

// What a consume-activity screen, row or dialog last asked the server for; its reply is read by it.
enum class ConsumeActivity_Request_type : std::int32_t {
    RankList = 0,
    TierAward = 1,
    RankAward = 2,
};
