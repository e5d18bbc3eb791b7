#pragma once

// Where a ranked player's screens go back to; both take it as their nested RETURN_TO.
struct RankReturn {
    enum RETURN_TO : int {
        TO_RANK = 0,
        TO_ARENA_RANK = 1,
    };
};
