#pragma once

// Where the chat sender's action box was opened from; the box takes it as its nested RETURN_TO.
struct ChatReturn {
    enum RETURN_TO : int {
        // The chat screen, after looking up a message's sender.
        TO_CHAT = 0,
        // The friend hub's guild tab, after copying the touched member into the friend list.
        TO_CLIQUE_MEMBER = 1,
    };
};
