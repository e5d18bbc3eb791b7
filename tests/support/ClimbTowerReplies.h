#pragma once

#include "battleService.pb.h"
#include "ClimbTowerService.pb.h"

#include <initializer_list>

namespace climbtowertest {

// Builders of tower service replies as the server sends them.

// A reply to the request type with the result.
ClimbTowerResponse towerReply(ClimbTowerEnum_ClimbTowerRequestType type,
                              ClimbTowerEnum_ClimbTowerResultType result = ClimbTowerEnum_ClimbTowerResultType_SUCCESS);
// A refusal with its reason.
ClimbTowerResponse refusal(ClimbTowerEnum_ClimbTowerRequestType type, ClimbTowerEnum_ClimbTowerResultType result,
                           const char* reason);
// An INDEX page of `count` floors from floor id "f<first>" on, with the total (none when below 0)
// and 3 tokens: each floor needs 1 token, pictures 27201 (a fight) and 27202 (a box, every third
// floor) on stone 27204, awards 23001 and 23002; floors below `passedBelow` are passed.
ClimbTowerResponse towerPage(int first, int count, int total, int passedBelow = 0);
// A successful FIGHT of one playable battle with the outcome, stars and experience, a hero row
// per name ("hero <i>", head 11001 + i) and goods of pictures 23001, 23002, ... counted 1, 2, ...
ClimbTowerResponse fightWon(BattleEnum_BattleResultType outcome, int stars, int expAdd, int heroes, int goods);
// A DRAW_GIFT reply with goods "gift <i>" of picture 23001 + i, counted i + 1.
ClimbTowerResponse boxOpened(int goods);

} // namespace climbtowertest
