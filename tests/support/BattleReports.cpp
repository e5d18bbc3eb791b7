/*
 * Assembles Battle messages from small pieces, actions into steps and units into camps, then
 * serialises them or passes the bytes on to GameBattle for decoding.
 */
#include "support/BattleReports.h"

#include "Data/GameBattle.h"

namespace battletest {

Action action(SiteID site, std::int32_t effect, std::initializer_list<SiteID> targets)
{
    Action wire;
    wire.set_orisiteid(site);
    wire.set_effect(effect);
    for (SiteID target : targets) wire.add_targetsiteid(target);
    return wire;
}

// Each call appends a new step, so repeated calls build the round in call order; the round is
// created on first use.
void addGroupStep(Battle& battle, std::initializer_list<Action> actions)
{
    SameTimeActions* group = battle.mutable_round()->add_step()->add_sametimeactions();
    for (const Action& wire : actions) *group->add_action() = wire;
}

CampSite campSite(SiteID site, std::int32_t spriteId)
{
    CampSite camp;
    camp.set_site(site);
    camp.mutable_unit()->set_id("unit");
    camp.mutable_unit()->set_spriteid(spriteId);
    return camp;
}

Battle playableReport()
{
    Battle battle;
    battle.set_scenesid(5);
    battle.mutable_round()->set_maxround(3);
    addGroupStep(battle, {action(PlayerSite_1, 43001, {EnemySite_2})});
    *battle.mutable_troop()->add_playercamp() = campSite(PlayerSite_1, 11);
    *battle.mutable_troop()->add_enemycamp() = campSite(EnemySite_2, 22);
    battle.mutable_result()->set_resulttype(BattleEnum_BattleResultType_WIN);
    battle.mutable_result()->set_starlevel(3);
    battle.mutable_result()->set_skiptype(BattleEnum_SkipType_HALF_SKIP);
    return battle;
}

std::string bytesOf(const Battle& battle)
{
    // The partial form also encodes a report whose required fields are unset, so tests can send
    // incomplete ones.
    return battle.SerializePartialAsString();
}

GameBattle* decodeBytes(const Battle& battle)
{
    return GameBattle::createBattleByProto(bytesOf(battle));
}

} // namespace battletest
