/*
 * Turns the hero entries of a fight result into CopyHeroIndex records, adding them in entry order
 * behind whatever the list already holds. A caller that wants only this fight's rows must empty
 * the list first.
 */
#include "Data/BattleAwards.h"

#include "Data/CopyMapNormal.h"

#include "engine/base/Array.h"

#include "battleService.pb.h"

void appendHeroRows(engine::Array* list, const BattleResult& result)
{
    for (const BattleHeroDataBuf& source : result.herodata()) {
        CopyHeroIndex* hero = CopyHeroIndex::create();
        if (!hero) continue;
        // A field the entry lacks keeps the new record's default, never a value from an earlier
        // row.
        if (source.has_userid()) hero->userId = source.userid();
        if (source.has_name()) hero->name = source.name();
        if (source.has_expbefore()) hero->expBefore = source.expbefore();
        if (source.has_expafter()) hero->expAfter = source.expafter();
        if (source.has_levelbefore()) hero->levelBefore = source.levelbefore();
        if (source.has_leverafter()) hero->levelAfter = source.leverafter();
        if (source.has_headspriteid()) hero->headSpriteId = source.headspriteid();
        if (source.has_expupgradebefore()) hero->expUpgradeBefore = source.expupgradebefore();
        if (source.has_expupgradeafter()) hero->expUpgradeAfter = source.expupgradeafter();
        list->addObject(hero);
    }
}
