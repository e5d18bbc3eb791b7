#pragma once

#include "VeteranRoad.h"

#include <vector>

namespace playthrough {

// The veteran's legs by family, one unit each so they compile side by side; a new leg joins its
// family's list, a new family is named here and in veteranLegs().
// The hub's own dialogs, the player's details, formation, tasks, gifts and settings.
std::vector<Leg> hubLegs();
// The partners, their drugs, training and inheritance, god heads, skills and realms.
std::vector<Leg> partnerLegs();
// The equipment, the bag, synthesis, the mall and the recharge list.
std::vector<Leg> goodsLegs();
// The tavern's hero practice, soul shop, soul draw and mystery shop.
std::vector<Leg> tavernLegs();
// The dungeon maps and their raids, the duel, the arena and the climb tower.
std::vector<Leg> fightLegs();
// The guild he leads: its map, home, members and buildings.
std::vector<Leg> guildLegs();
// The friends, the rankings, the chat, the mail and the announcement board.
std::vector<Leg> socialLegs();
// The activity bar: the seven-day board, the world boss, the recharge and consume activities and
// the money tree.
std::vector<Leg> activityLegs();

// Every family's legs in one list, so each leg keeps its test's name.
std::vector<Leg> veteranLegs();

} // namespace playthrough
