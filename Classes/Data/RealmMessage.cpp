/*
 * Creates the realm records and gives indexed access to the lists inside them. Records that own
 * lists build them in init, so a decoder can append at once; the getters go through recordAt,
 * which turns an index outside the list into null.
 */
#include "Data/RealmMessage.h"

#include "Data/RecordList.h"

#include "battleService.pb.h"

RealmAddProperty* RealmAddProperty::create()
{
    return engine::createAutoreleased<RealmAddProperty>();
}

RealmCfgList* RealmCfgList::create()
{
    return engine::createAutoreleased<RealmCfgList>();
}

bool RealmCfgList::init()
{
    // RealmDataManager's configOf appends to this list right after create, so it has to exist by
    // then.
    addProperties = engine::Array::create();
    return addProperties != nullptr;
}

RealmAddProperty* RealmCfgList::getAddPropertyAt(int index) const
{
    return recordAt<RealmAddProperty>(addProperties, index);
}

int RealmCfgList::getAddPropertyCount() const
{
    return recordCount(addProperties);
}

RealmHeroList* RealmHeroList::create()
{
    return engine::createAutoreleased<RealmHeroList>();
}

RealmMessage* RealmMessage::create()
{
    return engine::createAutoreleased<RealmMessage>();
}

bool RealmMessage::init()
{
    heroes = engine::Array::create();
    configs = engine::Array::create();
    // Both lists are needed: the decoder fills them without checking, and the count getters read
    // them directly.
    return heroes && configs;
}

RealmHeroList* RealmMessage::getHeroAt(int index) const
{
    return recordAt<RealmHeroList>(heroes, index);
}

int RealmMessage::getHeroCount() const
{
    return recordCount(heroes);
}

RealmCfgList* RealmMessage::getConfigAt(int index) const
{
    return recordAt<RealmCfgList>(configs, index);
}

int RealmMessage::getConfigCount() const
{
    return recordCount(configs);
}

RealmSelectHero* RealmSelectHero::create()
{
    return engine::createAutoreleased<RealmSelectHero>();
}

RealmFightResult* RealmFightResult::create()
{
    return engine::createAutoreleased<RealmFightResult>();
}

// Defined here, where the battle message is complete.
RealmFightResult::~RealmFightResult() = default;
