#pragma once

#include "battleService.pb.h"

#include <cstdint>
#include <initializer_list>
#include <string>

class GameBattle;

namespace battletest {

// Builders of battle reports as the server sends them.

// A wire action of the site with the effect and the targets.
Action action(SiteID site, std::int32_t effect, std::initializer_list<SiteID> targets = {});
// A round step of one group holding the actions.
void addGroupStep(Battle& battle, std::initializer_list<Action> actions);
// A camp site with a unit of the sprite id.
CampSite campSite(SiteID site, std::int32_t spriteId);
// A report that decodes: one round step of one attack from site 1 on site 8, a unit in each camp,
// scene 5, a win with 3 stars that may be skipped half-way.
Battle playableReport();
// The report serialised.
std::string bytesOf(const Battle& battle);
// The report sent over the wire and decoded by the bytes factory.
GameBattle* decodeBytes(const Battle& battle);

} // namespace battletest
