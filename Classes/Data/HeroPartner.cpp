/*
 * Builds partner records from line-up buffers. The static creator takes a new record, whose init
 * supplies the empty item list, and copies the attributes and picture ids in one pass. The worn
 * items and the last four fields stay at their initial values for a fuller decoder to add.
 */
#include "Data/HeroPartner.h"

#include "engine/base/Array.h"

#include "HeroService.pb.h"

HeroPartner* HeroPartner::create()
{
    return engine::createAutoreleased<HeroPartner>();
}

bool HeroPartner::init()
{
    // The partner holder adds worn items without checking this list, so a record without one must
    // fail here.
    equipmentList = engine::Array::create();
    return equipmentList != nullptr;
}

HeroPartner* HeroPartner::createFromLineUp(const BattleForceBuf& source)
{
    HeroPartner* partner = create();
    if (!partner) return nullptr;
    partner->id = source.id();
    partner->name = source.name();
    partner->careerName = source.careername();
    partner->force = source.force();
    partner->trick = source.trick();
    partner->spell = source.spell();
    partner->careerType = source.careertype();
    partner->level = source.level();
    partner->exp = source.exp();
    partner->upgradeExp = source.upgradeexp();
    partner->life = source.life();
    partner->normalAttack = source.normalattack();
    partner->normalDefense = source.normaldefense();
    partner->trickAttack = source.trickattack();
    partner->trickDefense = source.trickdefense();
    partner->spellAttack = source.spellattack();
    partner->spellDefense = source.spelldefense();
    partner->crit = source.crit();
    partner->hit = source.hit();
    partner->dodge = source.dodge();
    partner->oppVio = source.oppvio();
    partner->block = source.block();
    partner->tenacity = source.tenacity();
    partner->vigour = source.vigour();
    // A partner without a fight skill, or with an unnamed one, keeps the empty name of a new
    // record.
    if (source.has_fightskill() && source.fightskill().has_skillname()) partner->skillName = source.fightskill().skillname();
    partner->spriteId = source.spriteid();
    partner->headSpriteId = source.headspriteid();
    partner->highLightSpriteId = source.highlightspriteid();
    partner->firstStrike = source.firststrike();
    partner->combatPower = source.combatpower();
    return partner;
}
