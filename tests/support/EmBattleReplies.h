#pragma once

#include "EmbattleService.pb.h"

namespace embattletest {

// Builders of formation service replies as the server sends them.

// The formation index with the result: hero "h1" placed first and six open places; a refusal
// carries the reason "formation closed".
EmbattleResponse formationIndex(EmbattleEnum_EmbattleResulttType result);

} // namespace embattletest
