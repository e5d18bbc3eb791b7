#pragma once

#include "BossService.pb.h"

#include <cstdint>
#include <initializer_list>

namespace bosstest {

// Builders of world boss replies as the server sends them.

// A reply to the request type with the result.
BossResponse bossReply(BossEnum_BossRequestType type, BossEnum_BossResultType result = BossEnum_BossResultType_Success);
// A refusal with its reason.
BossResponse refusal(BossEnum_BossRequestType type, const char* reason);
// An INDEX in the phase with the boss time in milliseconds: the boss 魔龙 of level 30 (picture
// 19001) at 600 of 1000 life, the player 12th with 5000 damage, 88 god coins and 123456 coupons,
// no cool time, boosts of 20 (25 %) and 40 (50 %), a revival fee of 10, and a ranking entry of
// "p<i>" placed i + 1 with 1000 x (3 - i) damage per `ranked`.
BossResponse bossIndex(BossEnum_BossActiveStatusType phase, std::int64_t bossTimeMs, int ranked = 3);
// A FIGHT of `battles` playable battles, the last one giving `goods` goods of pictures 23001,
// 23002, ... counted 1, 2, ..., with the damage summary: place 7, 4 attacks, 2500 damage, "3.5%".
BossResponse fightWon(int battles, int goods);
// A REWARDS_INDEX of `goods` goods named "award <i>", with the flag and a deadline text, and the
// same summary as fightWon.
BossResponse awardDetail(int goods, std::int32_t awardFlag);

} // namespace bosstest
