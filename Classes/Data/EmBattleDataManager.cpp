/*
 * Decodes formation replies into two retained lists, one of heroes and one of places. A shared
 * reader parses the content, logs the result and shows a refusal in a message box, so a decoder
 * goes on only with an accepted reply. An index reply empties both lists and rebuilds them; the
 * reply to a change only yields its verdict. The hero records handed out are the ones held here,
 * so edits made outside stay visible until the next rebuild.
 */
#include "Data/EmBattleDataManager.h"

#include "Data/EmBattleIndex.h"
#include "Data/EmBattlePlace.h"
#include "Data/PlayerNotices.h"
#include "Data/RecordList.h"
#include "Data/ServiceReply.h"

#include "engine/base/Array.h"
#include "engine/base/Log.h"

#include "EmbattleService.pb.h"

namespace {

// Reads the reply and tells the player of a refusal: false unless it is an accepted reply.
bool readAcceptedReply(const std::string& content, EmbattleResponse& reply, const char* operation)
{
    // Both lines are kept in named strings so that the character pointers passed to the parser
    // stay valid during the call.
    const std::string emptyLine = std::string("[GameDataManager] ") + operation + " date = NULL";
    const std::string unreadableLine = std::string("[GameDataManager] ") + operation + " Parse EmbattleResponse fail";
    if (!parseServiceReply(content, reply, emptyLine.c_str(), unreadableLine.c_str())) return false;
    engine::log("%s result : %d", operation, static_cast<int>(reply.resulttype()));
    if (reply.resulttype() == EmbattleEnum_EmbattleResulttType_Success) return true;
    PlayerNotices::messageBox(reply.failreason().c_str());
    return false;
}

// The values every hero entry may carry, with the debug lines of its pictures.
void copyHero(const EmbattleBuf& source, EmBattleIndex* hero)
{
    // A field the entry lacks keeps the default of the new record, for example level 0 or an empty
    // name.
    if (source.has_id()) hero->id = source.id();
    if (source.has_name()) hero->name = source.name();
    if (source.has_level()) hero->level = source.level();
    if (source.has_spriteid()) {
        hero->spriteId = source.spriteid();
        engine::log("spriteid=%d", hero->spriteId);
    }
    if (source.has_headspriteid()) {
        hero->headSpriteId = source.headspriteid();
        engine::log("headspriteid=%d", hero->headSpriteId);
    }
    if (source.has_highlightspriteid()) {
        hero->highLightSpriteId = source.highlightspriteid();
        engine::log("highlightspriteid=%d", hero->highLightSpriteId);
    }
}

} // namespace

EmBattleDataManager* EmBattleDataManager::create()
{
    return engine::createAutoreleased<EmBattleDataManager>();
}

bool EmBattleDataManager::init()
{
    // Takes a reference on each list, given up again in the destructor. The other methods use the
    // lists without a null check, so init must succeed before any of them is called.
    engine::assignRetained(heroes, engine::Array::create());
    engine::assignRetained(places, engine::Array::create());
    return heroes && places;
}

EmBattleDataManager::~EmBattleDataManager()
{
    // The template argument is written out because a bare nullptr gives no type to deduce it from.
    engine::assignRetained<engine::Array>(heroes, nullptr);
    engine::assignRetained<engine::Array>(places, nullptr);
}

bool EmBattleDataManager::decodeGetEmBattleIndex(std::string content)
{
    EmbattleResponse reply;
    // Leaving before the cleaning below is what keeps the old lists on a refusal or an unreadable
    // reply.
    if (!readAcceptedReply(content, reply, "decodeGetEmBattleIndex")) return false;
    cleanEmBattleData();
    cleanEmBattlePlaceData();
    engine::log("size %d", reply.freeembattlebuf_size());
    for (const EmbattleBuf& source : reply.freeembattlebuf()) {
        EmBattleIndex* hero = EmBattleIndex::create();
        copyHero(source, hero);
        // A free hero stands nowhere, both now and in the confirmed state. Its reserve indexes are
        // not part of this step and keep their default 0.
        hero->placeIndex = EmBattleIndex::kNoPlace;
        hero->savedPlaceIndex = EmBattleIndex::kNoPlace;
        heroes->addObject(hero);
    }
    engine::log("size %d", reply.inembattlebuf_size());
    for (const EmbattleBuf& source : reply.inembattlebuf()) {
        EmBattleIndex* hero = EmBattleIndex::create();
        copyHero(source, hero);
        // An entry without a place number stands on the first place.
        if (source.has_index()) {
            // Current and confirmed place start equal, so a rollback straight after the decode
            // moves nothing. An entry with index 3 gets 3 in both.
            hero->placeIndex = source.index();
            hero->savedPlaceIndex = source.index();
        }
        // The same -1 that means no place also marks a hero that is not in the reserve.
        hero->reserveIndex = EmBattleIndex::kNoPlace;
        hero->savedReserveIndex = EmBattleIndex::kNoPlace;
        heroes->addObject(hero);
    }
    for (const StatusBuf& source : reply.statusbuf()) {
        EmBattlePlace* place = EmBattlePlace::create();
        // An entry without a status keeps 0 and therefore counts as locked.
        if (source.has_index()) place->index = source.index();
        if (source.has_status()) place->status = source.status();
        if (source.has_openlevel()) place->openLevel = source.openlevel();
        places->addObject(place);
    }
    return true;
}

bool EmBattleDataManager::decodeGetEmBattle(std::string content)
{
    EmbattleResponse reply;
    return readAcceptedReply(content, reply, "decodeGetEmBattleIndex");
}

void EmBattleDataManager::cleanEmBattleData()
{
    cleanList(heroes);
}

void EmBattleDataManager::cleanEmBattlePlaceData()
{
    cleanList(places);
}

void EmBattleDataManager::releaseEmBattleData()
{
    releaseList(heroes);
}

void EmBattleDataManager::releaseEmBattlePlaceData()
{
    releaseList(places);
}

EmBattleIndex* EmBattleDataManager::getEmBattleIndexAt(int index) const
{
    return recordAt<EmBattleIndex>(heroes, index);
}

int EmBattleDataManager::getEmBattleIndexSize() const
{
    return recordCount(heroes);
}

EmBattlePlace* EmBattleDataManager::getEmBattlePlaceAt(int index) const
{
    return recordAt<EmBattlePlace>(places, index);
}

int EmBattleDataManager::getEmBattlePlaceSize() const
{
    return recordCount(places);
}

void EmBattleDataManager::cleanList(engine::Array* list)
{
    // The count must be read before the removal, since afterwards it would be 0 whatever the list
    // had held.
    cleaned = list->count() > 0;
    list->removeAllObjects();
}

void EmBattleDataManager::releaseList(engine::Array* list)
{
    if (!cleaned) list->removeAllObjects();
    cleaned = false;
}
