#pragma once

#include "battleService.pb.h"
#include "MatchService.pb.h"

#include <string>

// Builders of the duel service's replies (command 21) for tests, every required field filled.
namespace matchtest {

// A reply to the request type with the result and nothing else.
MatchResponse reply(MatchEnum_MatchRequestType type, MatchEnum_MatchResultType result = MatchEnum_MatchResultType_Success);
// A refused reply with its reason.
MatchResponse refusal(MatchEnum_MatchRequestType type, MatchEnum_MatchResultType result, const char* reason);
// Appends the player "<id>" named "nick <id>" of level 30, head picture 26001, combat power 15000
// and VIP level 3.
MatchUserInfo* addUser(MatchResponse& response, const std::string& id);
// A list of `opponents` players "m0".. with the realm experience.
MatchResponse list(MatchEnum_MatchRequestType type, int opponents, long long realmExp = 120);
// A battle that plays, with the outcome and the duel gains: 40 duel points, 25 experience, 2 stars,
// 8 coupons, and `goods` first awards "f0".. (picture 23001, counts 1..) then one normal award "n0".
Battle duelBattle(BattleEnum_BattleResultType outcome = BattleEnum_BattleResultType_WIN, int goods = 1);
// A won fight against "rival-1" (level 42, head 26001, VIP level 3) of one such battle.
MatchResponse fight(BattleEnum_BattleResultType outcome = BattleEnum_BattleResultType_WIN, int goods = 1);

} // namespace matchtest
