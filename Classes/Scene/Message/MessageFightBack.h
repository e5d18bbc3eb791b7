#pragma once

#include <string>

class HttpDelegate;
class ResponseHeader;

namespace engine {
class Node;
}

// What the battle message pop-ups share to answer a fight: the arena's index or a duel against
// the sender, each reply read under its own service, a refusal toasted over the pop-up; and the
// replay of the message's battle, which ends on the fight result pop-up. Main thread only.
class MessageFightBack {
public:
    static void sendArenaIndex(HttpDelegate* delegate);
    // The duel result then goes back to the random duel list.
    static void sendDuel(const std::string& rivalId, HttpDelegate* delegate);
    // An arena index reply: the arena opens (replacing the running screen); true when it did.
    static bool takeArenaReply(const ResponseHeader& header, std::string content, engine::Node* popUp);
    // A duel fight reply: the fight plays (replacing the running scene); true when it did.
    static bool takeDuelReply(const ResponseHeader& header, std::string content, engine::Node* popUp);
    // Plays MessageData's battle with the arena tune (replacing the running scene); false, with
    // nothing changed, when it holds none that plays.
    static bool replayBattle();
};
