#pragma once

#include "RealmService.pb.h"

namespace realmtest {

// Builders of realm service replies as the server sends them.

// The realm index with the result: hero "h0" with 321 experience in realm 1, and realm 1 "first
// realm" adding 5 life and 5 force; a refusal carries the reason "the realm is closed".
RealmResponse realmIndex(RealmEnum_RealmResulttType result);

} // namespace realmtest
