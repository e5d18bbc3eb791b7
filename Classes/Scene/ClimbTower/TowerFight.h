#pragma once

#include <string>

namespace engine {
class Node;
}

// The tower fight as the floor detail and the result panel start it. Main thread only.

// Plays the tower data's fight, with the tower result as the finish, to the arena's tune: the
// battle replaces the running scene (and the caller with it). False when no battle could be built.
bool playTowerFight();
// A FIGHT reply: SUCCESS marks the fight fresh and plays it; NEED_BUY_TOKEN and GO_TO_RECHARGE
// open the attempts box and the recharge tip; any other result, or a reply the decoder refuses,
// is toasted over `toastParent` with the tower data's reason.
void handleTowerFightReply(const std::string& content, engine::Node* toastParent);
