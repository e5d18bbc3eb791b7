/*
 * Turns serialized RealmResponse replies into records and serves them to the screens by index.
 * Each decoder goes through readAccepted first and touches stored data only after a SUCCESS; those
 * that fill a list empty it, build new records with the helpers below and append them. A list
 * reply or a fight reply becomes a single record at index 0, while helper candidates become one
 * record each. Emptying also sets the list's mark, which decides whether the next release drops
 * the refilled records or keeps them.
 */
#include "Data/RealmDataManager.h"

#include "Data/PlayerNotices.h"
#include "Data/RealmMessage.h"
#include "Data/RecordList.h"
#include "Data/ServiceReply.h"

#include "engine/base/Array.h"
#include "engine/base/Log.h"

#include "battleService.pb.h"
#include "RealmService.pb.h"

namespace {

// The server counts realm levels from one; the screens index the configurations from zero.
std::int32_t zeroBasedLevel(std::int32_t sent)
{
    // A sent 1 becomes 0. A sent 0 would become -1, for which RealmMessage::getConfigAt gives
    // null.
    return sent - 1;
}

RealmHeroList* heroOf(const RealmRoleRealmBuf& source)
{
    RealmHeroList* hero = RealmHeroList::create();
    hero->roleId = source.roleid();
    if (source.has_level()) hero->level = source.level();
    if (source.has_headspriteid()) hero->headSpriteId = source.headspriteid();
    if (source.has_highlightspriteid()) hero->highLightSpriteId = source.highlightspriteid();
    // Converted only when present: a hero without the field stays at 0, the same value a sent 1
    // gives.
    if (source.has_currentrealmlevel()) hero->currentRealmLevel = zeroBasedLevel(source.currentrealmlevel());
    return hero;
}

RealmCfgList* configOf(const RealmCfgBuf& source)
{
    RealmCfgList* config = RealmCfgList::create();
    config->name = source.name();
    if (source.has_monsterteamid()) config->monsterTeamId = source.monsterteamid();
    if (source.has_monsterteamlevel()) config->monsterTeamLevel = source.monsterteamlevel();
    if (source.has_monsterteamname()) config->monsterTeamName = source.monsterteamname();
    if (source.has_needexp()) config->needExp = source.needexp();
    if (source.has_needlevel()) config->needLevel = source.needlevel();
    if (source.has_upgradeorcrossingdisaster()) config->upgradeOrCrossingdisaster = source.upgradeorcrossingdisaster();
    if (source.has_realmlevel()) config->realmLevel = zeroBasedLevel(source.realmlevel());
    // addProperties already exists here because RealmCfgList::init creates it; the gains keep
    // their reply order.
    for (const AddProperty& gain : source.addproperty()) {
        RealmAddProperty* property = RealmAddProperty::create();
        property->addCount = gain.addcount();
        property->name = gain.name();
        config->addProperties->addObject(property);
    }
    return config;
}

RealmSelectHero* candidateOf(const SelectHeroListBuf& source)
{
    // Fields copied without a presence check take the protobuf default when the reply lacks them;
    // the checked ones keep the new record's own value.
    RealmSelectHero* hero = RealmSelectHero::create();
    hero->force = source.force();
    if (source.has_headspriteid()) hero->headSpriteId = source.headspriteid();
    if (source.has_highlightspriteid()) hero->highLightSpriteId = source.highlightspriteid();
    hero->level = source.level();
    hero->name = source.name();
    hero->roleId = source.roleid();
    hero->skillName = source.skillname();
    hero->spell = source.spell();
    hero->trick = source.trick();
    if (source.has_career()) hero->career = source.career();
    if (source.has_realmname()) hero->realmName = source.realmname();
    return hero;
}

} // namespace

RealmDataManager* RealmDataManager::create()
{
    return engine::createAutoreleased<RealmDataManager>();
}

bool RealmDataManager::init()
{
    // The mark of each list starts false, so a release before any clean empties the list.
    realmList.records = engine::Array::create();
    fightResults.records = engine::Array::create();
    heroList.records = engine::Array::create();
    return realmList.records && fightResults.records && heroList.records;
}

bool RealmDataManager::readAccepted(const std::string& content, RealmResponse& reply, const char* operation)
{
    // Both log lines are named locals so that their c_str pointers stay valid throughout the parse
    // call.
    const std::string emptyLine = std::string("[RealmDataManager] ") + operation + " date = NULL";
    const std::string unreadableLine = std::string("[RealmDataManager] ") + operation + " Parse fail";
    if (!parseServiceReply(content, reply, emptyLine.c_str(), unreadableLine.c_str())) return false;
    if (reply.result() == RealmEnum_RealmResulttType_SUCCESS) return true;
    // Reached only by a reply that parsed but was refused. The reply object is filled by then, so
    // callers must go by the returned false and not by its contents.
    engine::log("[RealmDataManager] %s result = %d", operation, static_cast<int>(reply.result()));
    PlayerNotices::messageBox(reply.resultreason().c_str());
    return false;
}

bool RealmDataManager::decodeGetRealmListData(std::string content)
{
    RealmResponse reply;
    if (!readAccepted(content, reply, "decodeGetRealmListData")) return false;
    // Emptied only after the reply is accepted, so a refused or unreadable one leaves the previous
    // list on show.
    cleanRealmData();
    RealmMessage* message = RealmMessage::create();
    for (const RealmRoleRealmBuf& source : reply.rolerealm()) {
        // The first hero that carries a realm experience gives the player's.
        if (source.has_exp() && message->exp == 0) message->exp = source.exp();
        // Heroes keep the reply order, unlike the configurations below.
        message->heroes->addObject(heroOf(source));
    }
    // Inserting at the front reverses the reply. Sent levels 3, 2, 1 become 2, 1, 0 and end up
    // stored as 0, 1, 2, so a hero's currentRealmLevel can index the configurations directly. This
    // holds only while the server sends the highest level first.
    for (const RealmCfgBuf& source : reply.realmcfgbuf()) message->configs->insertObject(configOf(source), 0);
    realmList.records->addObject(message);
    return true;
}

bool RealmDataManager::decodeGetRealmUpgradeData(std::string content)
{
    RealmResponse reply;
    // Stores nothing: the realm list keeps its old levels and experience until
    // decodeGetRealmListData runs again.
    return readAccepted(content, reply, "decodeGetRealmUpgradeData");
}

bool RealmDataManager::decodeGetRealmSelectHelperData(std::string content)
{
    RealmResponse reply;
    return readAccepted(content, reply, "decodeGetRealmSelectHelperData");
}

bool RealmDataManager::decodeGetRealmBeforeselecthelperData(std::string content, RealmSelectHero* crossing)
{
    RealmResponse reply;
    if (!readAccepted(content, reply, "decodeGetRealmBeforeselecthelperData")) return false;
    // Without the crossing hero there is nobody to send into the fight.
    if (!crossing || reply.crossingdisaster_size() == 0) {
        // Unlike a refusal, this case is only logged; the player sees no message box.
        engine::log("[RealmDataManager] decodeGetRealmBeforeselecthelperData no crossing hero");
        return false;
    }
    // Only the first entry is read. The three fields are overwritten without presence checks, so
    // one missing from the reply replaces an older value with its default; the record's other
    // fields stay as they were.
    const CrossingDisasterBuf& source = reply.crossingdisaster(0);
    crossing->headSpriteId = source.headspriteid();
    crossing->highLightSpriteId = source.highlightspriteid();
    crossing->roleId = source.roleid();
    return true;
}

bool RealmDataManager::decodeGetRealmHerolistData(std::string content)
{
    RealmResponse reply;
    if (!readAccepted(content, reply, "decodeGetRealmHerolistData")) return false;
    cleanRealmHeroData();
    for (const SelectHeroListBuf& source : reply.selectherolist()) heroList.records->addObject(candidateOf(source));
    return true;
}

bool RealmDataManager::decodeGetRealmCrossingdisasterData(std::string content)
{
    RealmResponse reply;
    if (!readAccepted(content, reply, "decodeGetRealmCrossingdisasterData")) return false;
    cleanRealmFightResultData();
    RealmFightResult* result = RealmFightResult::create();
    // The battles are copied because the reply is a local that ends with this call.
    result->battles.assign(reply.battle().begin(), reply.battle().end());
    if (reply.has_resultreason()) result->reason = reply.resultreason();
    // SUCCESS above means the request was accepted, not that the fight was won. A lost fight also
    // returns true, and a reply without a fight result leaves won false.
    if (reply.has_fightresult()) result->won = reply.fightresult() == RealmEnum_FightResult_WIN;
    fightResults.records->addObject(result);
    return true;
}

void RealmDataManager::MarkedList::clean()
{
    // The mark must be taken before the removal, since afterwards the count is always 0. Cleaning
    // an already empty list therefore sets it to false.
    cleaned = records->count() > 0;
    records->removeAllObjects();
}

void RealmDataManager::MarkedList::release()
{
    // With one old record, clean sets the mark, a decode adds a new record, and the first release
    // keeps it and clears the mark; a second release empties the list. After a first decode into
    // an empty list the mark is false, so the very next release empties it.
    if (!cleaned) records->removeAllObjects();
    cleaned = false;
}

void RealmDataManager::cleanRealmData()
{
    realmList.clean();
}

void RealmDataManager::cleanRealmFightResultData()
{
    fightResults.clean();
}

void RealmDataManager::cleanRealmHeroData()
{
    heroList.clean();
}

void RealmDataManager::releaseRealmData()
{
    realmList.release();
}

void RealmDataManager::releaseRealmFightResultData()
{
    fightResults.release();
}

void RealmDataManager::releaseRealmHeroData()
{
    heroList.release();
}

RealmMessage* RealmDataManager::getRealmDataIndexAt(int index) const
{
    // The cast inside recordAt is unchecked, so each list must hold only its own record type. The
    // pointer is borrowed: the list drops its reference at the next clean or emptying release, and
    // a caller that needs the record longer must retain it.
    return recordAt<RealmMessage>(realmList.records, index);
}

RealmFightResult* RealmDataManager::getRealmDataFightResultIndexAt(int index) const
{
    return recordAt<RealmFightResult>(fightResults.records, index);
}

RealmSelectHero* RealmDataManager::getRealmDataHeroIndexAt(int index) const
{
    return recordAt<RealmSelectHero>(heroList.records, index);
}

int RealmDataManager::getRealmDataSize() const
{
    return recordCount(realmList.records);
}

int RealmDataManager::getRealmFightResultDataSize() const
{
    return recordCount(fightResults.records);
}

int RealmDataManager::getRealmHeroDataSize() const
{
    return recordCount(heroList.records);
}
