#pragma once

#include <cstdint>

// What a recharge-activity screen, row or dialog last asked the server for; its reply is read by it.
enum class RequestType : std::int32_t {
    Rank = 0,
    Contents = 1,
    Draw = 2,
    ChargeList = 3,
    RankAward = 4,
};
