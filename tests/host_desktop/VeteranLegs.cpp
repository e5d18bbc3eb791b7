/*
 * Joins the family lists, in array order, into the one list that VeteranLegTest runs over; a
 * family left out of the array still compiles, but its legs aren't played.
 */
#include "VeteranLegs.h"

namespace playthrough {

std::vector<Leg> veteranLegs()
{
    std::vector<Leg> legs;
    const std::vector<Leg> families[] = {
        hubLegs(),   partnerLegs(), goodsLegs(),  tavernLegs(),
        fightLegs(), guildLegs(),   socialLegs(), activityLegs(),
    };
    for (const std::vector<Leg>& family : families) {
        legs.insert(legs.end(), family.begin(), family.end());
    }
    return legs;
}

} // namespace playthrough
