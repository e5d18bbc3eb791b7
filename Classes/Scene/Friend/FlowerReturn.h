#pragma once

// Where the flower-giving screen and the flower ranking go back to; both screens take it as their
// nested RETURN_TO, and the ranking hands it back to the giving screen unchanged.
struct FlowerReturn {
    enum RETURN_TO : int {
        // The ranked player's card, back to the ranking list or to the arena ranking.
        TO_RANK_DETAIL = 0,
        TO_ARENA_RANK_DETAIL = 1,
        // The friend card.
        TO_FRIEND_DETAIL = 2,
    };
};
