#pragma once

#include "ArenaService.pb.h"
#include "battleService.pb.h"

#include <string>
#include <vector>

// Builders of the arena service's replies (command 22) for tests, every required field filled.
namespace arenatest {

// A reply to the request type with the result and nothing else.
ArenaResponse reply(ArenaEnum_ArenaRequestType type, ArenaEnum_ArenaResultType result = ArenaEnum_ArenaResultType_Success);
// A refused reply with its reason.
ArenaResponse refusal(ArenaEnum_ArenaRequestType type, ArenaEnum_ArenaResultType result, const char* reason);
// Appends a player "nick <id>" of level 30 at place 100 + rank, 12000 combat power, head picture
// 26001, figure `spriteId`, VIP badge 20001, a friend.
void addUser(ArenaResponse& response, const std::string& id, int rank = 0, int spriteId = 10001);
// The player's own record: rank 37 "白银", reputation 7 000 000 000, 逍遥子 on a streak of 4,
// head picture 26001, five challenges left, a challenge for 20, VIP badge 20001.
UserArenaBuf* addOwnRecord(ArenaResponse& response);
// An index echoing rivalId "echoed", reason "reason", the cool time, a fee of 15, the award
// countdown, the own record, `opponents` opponents "o0".. of ranks 1.. with the figure, and 50 元宝.
ArenaResponse index(int opponents, ArenaEnum_ArenaResultType result = ArenaEnum_ArenaResultType_Success,
                    long long coolTime = 3725000, long long countdown = 90000000, int spriteId = 10001);
// A ranking page of `entries` players "<prefix>1".. of ranks 1...
ArenaResponse rankPage(const std::string& prefix, int entries);
// A won-through challenge of `battles` playable reports against "rival" (nick "青云子", level
// 41, head 26001, VIP badge 20001); the last report carries the verdict, one goods entry per
// award count (gold first, then prestige) and the player "20417"'s levels.
ArenaResponse fight(BattleEnum_BattleResultType verdict, const std::vector<int>& awards, int levelBefore, int levelAfter,
                    int battles = 2);

} // namespace arenatest
