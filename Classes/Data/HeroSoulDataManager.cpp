/*
 * Decodes the replies behind the soul shop, the soul draw and the hero cards. The shop and the
 * draw share soulList: each first reply empties it and adds its own record, a HeroSoulDataList or
 * a HeroSoulData. Follow-up replies, further shop pages or draws, look up record 0 by type and
 * fail when the other kind is there, so the matching first reply must be decoded before them.
 * Every decode starts in readReply, which empties the error message; a refusal then stores a text
 * for the screen.
 */
#include "Data/HeroSoulDataManager.h"

#include "Data/HeroSoulData.h"
#include "Data/HeroSoulDataList.h"
#include "Data/RecordList.h"
#include "Data/ServiceReply.h"

#include "engine/base/Array.h"
#include "engine/base/Log.h"

#include "GodSoulService.pb.h"
#include "HeroService.pb.h"
#include "storeService.pb.h"

namespace {

// NO_MORE is a good page too, one that also says that no page follows.
bool isPageAccepted(HeroEnum_HeroResulttType result)
{
    return result == HeroEnum_HeroResulttType_SUCCESS || result == HeroEnum_HeroResulttType_NO_MORE;
}

// The three reply types name their result field differently; these overloads let the readReply
// template log it for each of them.
int resultOf(const HeroResponse& reply)
{
    return reply.result();
}

int resultOf(const GodSoulResponse& reply)
{
    return reply.resultttype();
}

int resultOf(const StoreResponse& reply)
{
    return reply.result();
}

// Expects a fresh record: optional fields that are absent are skipped, so the record's defaults
// stand, such as whereIs 3.
void copyHero(const BattleForceBuf& source, HeroSoulPartnerIndex* hero)
{
    hero->heroId = source.id();
    hero->name = source.name();
    if (source.has_level()) hero->level = source.level();
    if (source.has_careername()) hero->careerName = source.careername();
    if (source.has_force()) hero->force = source.force();
    if (source.has_trick()) hero->trick = source.trick();
    if (source.has_spell()) hero->spell = source.spell();
    if (source.has_quality()) hero->quality = source.quality();
    if (source.has_spriteid()) hero->spriteId = source.spriteid();
    if (source.has_headspriteid()) hero->headSpriteId = source.headspriteid();
    if (source.has_highlightspriteid()) hero->highLightSpriteId = source.highlightspriteid();
    if (source.has_whereis()) hero->whereIs = source.whereis();
    // Prices and the model id come only with this part. A hero without it keeps zero prices and an
    // empty modelId.
    if (source.has_heroinvitecfg()) {
        const HeroInviteCfgBuf& invite = source.heroinvitecfg();
        hero->couponPrice = invite.coins();
        hero->starSoulPrice = invite.starsoul();
        hero->godSoulPrice = invite.godsoul();
        hero->modelId = invite.modelid();
    }
    if (source.has_fightskill() && source.fightskill().has_skillname()) {
        hero->skillName = source.fightskill().skillname();
    }
}

void appendHeroes(const HeroResponse& reply, HeroSoulDataList* list)
{
    for (const BattleForceBuf& source : reply.battleforcebuf()) {
        HeroSoulPartnerIndex* hero = HeroSoulPartnerIndex::create();
        copyHero(source, hero);
        list->heroes->addObject(hero);
    }
}

// Returns an autoreleased record, so the caller has to hand it to an owner, as appendSouls and
// setDrawnSoul do.
HeroSoulIndex* soulOf(const GodSoulCfgbuf& source)
{
    HeroSoulIndex* soul = HeroSoulIndex::create();
    soul->higherAmount = source.highergodsoul();
    soul->lowerAmount = source.lowergodsoul();
    soul->id = source.id();
    // Without a type the record keeps its default of 1, a god soul.
    if (source.has_godsoultype()) soul->soulType = source.godsoultype();
    return soul;
}

void appendSouls(const google::protobuf::RepeatedPtrField<GodSoulCfgbuf>& sources, engine::Array* souls)
{
    for (const GodSoulCfgbuf& source : sources) souls->addObject(soulOf(source));
}

// Replaces the roulette, and with takeGained the ten-draw souls, of the draw record.
void fillRoulette(HeroSoulData* draw, const EightPositionMap& map, bool takeGained)
{
    // Cleared for a single draw as well, so the souls of an earlier ten-draw do not linger beside
    // the new result.
    draw->drawnSouls->removeAllObjects();
    draw->placeSouls->removeAllObjects();
    if (takeGained) {
        appendSouls(map.gainsoul(), draw->drawnSouls);
        for (const GodSoulCfgbuf& soul : map.gainsoul()) engine::log("soulIndex.id=%s", soul.id().c_str());
    }
    appendSouls(map.godsoulcfg(), draw->placeSouls);
    engine::log("size = %d", map.godsoulcfg_size());
}

} // namespace

HeroSoulDataManager* HeroSoulDataManager::create()
{
    return engine::createAutoreleased<HeroSoulDataManager>();
}

bool HeroSoulDataManager::init()
{
    engine::assignRetained(soulList, engine::Array::create());
    return soulList != nullptr;
}

HeroSoulDataManager::~HeroSoulDataManager()
{
    cleanHeroSoulListData();
    engine::assignRetained<engine::Array>(soulList, nullptr);
}

template <class Reply>
bool HeroSoulDataManager::readReply(const std::string& content, Reply& reply, const char* operation)
{
    // A failed decode must not leave an older reply's text for the screen to show.
    errorMessage.clear();
    const std::string emptyLine = std::string("[HeroSoulDataManager] ") + operation + " date = NULL";
    const std::string unreadableLine = std::string("[HeroSoulDataManager] ") + operation + " Parse fail";
    if (!parseServiceReply(content, reply, emptyLine.c_str(), unreadableLine.c_str())) return false;
    // Reached only for content that parsed, so the logged result is the server's own, refusals
    // included.
    engine::log("[HeroSoulDataManager] %s result = %d", operation, resultOf(reply));
    return true;
}

// Handles the first shop page and starts a new list; later pages go through decodeHeroAddHero.
bool HeroSoulDataManager::decodeHeroSoulDataList(std::string content)
{
    HeroResponse reply;
    if (!readReply(content, reply, "decodeHeroSoulDataList")) return false;
    if (!isPageAccepted(reply.result())) {
        errorMessage = reply.reason();
        return false;
    }
    // Waits until the page is accepted, so a refusal keeps the old record. It removes a draw
    // record as well, because both kinds share the array.
    cleanHeroSoulListData();
    // The old record is already gone here, so a page without role data returns false with an empty
    // list and no error text.
    if (!reply.has_rolebuf()) return false;
    HeroSoulDataList* list = HeroSoulDataList::create();
    // Only the result counts on the first page; a SUCCESS page without heroes leaves noMore false.
    list->noMore = reply.result() == HeroEnum_HeroResulttType_NO_MORE;
    const RoleBuf& role = reply.rolebuf();
    if (role.has_reputation()) list->reputation = role.reputation();
    if (role.has_upgradereputation()) list->upgradeReputation = role.upgradereputation();
    if (role.has_reputationlevel()) list->reputationLevel = role.reputationlevel();
    if (role.has_godsoul()) list->godSoul = role.godsoul();
    if (role.has_starsoul()) list->starSoul = role.starsoul();
    appendHeroes(reply, list);
    soulList->addObject(list);
    return true;
}

bool HeroSoulDataManager::decodeHeroAddHero(std::string content)
{
    HeroResponse reply;
    if (!readReply(content, reply, "decodeHeroAddHero")) return false;
    if (!isPageAccepted(reply.result())) {
        errorMessage = reply.reason();
        return false;
    }
    // Null when no first page was decoded or when a draw record has taken its place; the page is
    // then dropped.
    HeroSoulDataList* list = getHeroSoulListAt(0);
    if (!list) return false;
    // Example: SUCCESS with 10 heroes gives false, SUCCESS with none gives true, and NO_MORE with
    // 3 heroes gives true while those 3 are still appended below.
    list->noMore = reply.battleforcebuf_size() == 0 || reply.result() == HeroEnum_HeroResulttType_NO_MORE;
    engine::log("%s", list->noMore ? "is nomore true" : "is nomore false");
    appendHeroes(reply, list);
    return true;
}

// Checks the result and stores no hero from the reply. Unlike the page decodes, it treats NO_MORE
// as a refusal.
bool HeroSoulDataManager::decodeHeroGetHeroDataList(std::string content)
{
    HeroResponse reply;
    if (!readReply(content, reply, "decodeHeroGetHeroDataList")) return false;
    if (reply.result() == HeroEnum_HeroResulttType_SUCCESS) return true;
    errorMessage = reply.reason();
    return false;
}

bool HeroSoulDataManager::decodeHeroGetSoulDataList(std::string content)
{
    GodSoulResponse reply;
    if (!readReply(content, reply, "decodeHeroGetSoulDataList")) return false;
    if (reply.resultttype() != GodSoulEnum_ResulttType_SUCCESS) {
        errorMessage = reply.failreason();
        return false;
    }
    cleanHeroSoulListData();
    // An accepted reply without the player's souls still succeeds but leaves the list empty, so
    // later draws find no record to fill.
    if (!reply.has_usergodsoulbuf()) return true;
    const UserGodSoulBuf& source = reply.usergodsoulbuf();
    HeroSoulData* draw = HeroSoulData::create();
    draw->godSoul = source.godsoul();
    draw->starSoul = source.starsoul();
    draw->lowerFreeCount = source.lowerfreecount();
    draw->lowerTotalCount = source.lowertotalcount();
    draw->higherFreeCount = source.higherfreecount();
    draw->higherTotalCount = source.highertotalcount();
    soulList->addObject(draw);
    return true;
}

// Common start of both draws. Null means unreadable content, a refusal, or no draw record at index
// 0; only a refusal leaves an error text.
HeroSoulData* HeroSoulDataManager::acceptedDraw(const std::string& content, GodSoulResponse& reply,
                                               const char* operation)
{
    if (!readReply(content, reply, operation)) return nullptr;
    if (reply.resultttype() != GodSoulEnum_ResulttType_SUCCESS) {
        errorMessage = reply.failreason();
        return nullptr;
    }
    return getHeroSoulIndexAt(0);
}

bool HeroSoulDataManager::decodeHeroGetOneSoulData(std::string content)
{
    GodSoulResponse reply;
    HeroSoulData* draw = acceptedDraw(content, reply, "decodeHeroGetOneSoulData");
    // A reply without a drawn soul leaves the roulette as it stood.
    if (!draw || reply.eightpositionmap().gainsoul_size() == 0) return false;
    // False keeps the gained souls out of the ten-draw list; the one soul goes into drawnSoul
    // instead.
    fillRoulette(draw, reply.eightpositionmap(), false);
    draw->setDrawnSoul(soulOf(reply.eightpositionmap().gainsoul(0)));
    return true;
}

bool HeroSoulDataManager::decodeHeroGetTenSoulData(std::string content)
{
    GodSoulResponse reply;
    HeroSoulData* draw = acceptedDraw(content, reply, "decodeHeroGetTenSoulData");
    if (!draw) return false;
    // A reply without the map reads as an empty one in protobuf, so both lists end up empty and
    // the call still succeeds. The drawnSoul of an earlier single draw is left in place.
    fillRoulette(draw, reply.eightpositionmap(), true);
    return true;
}

// Updates the caller's card in place, so absent optional fields keep what the card already showed.
// The card must not be null once the reply holds an item, and only the first item is read.
bool HeroSoulDataManager::decodeHeroGetHeroCardMessage(std::string content, HeroSoulPartnerIndex* card)
{
    StoreResponse reply;
    if (!readReply(content, reply, "decodeHeroGetHeroCardMessage")) return false;
    if (reply.result() != StoreEnum_StoreResulttType_Success) {
        errorMessage = "Error!";
        return false;
    }
    // A success without items leaves the card untouched.
    if (reply.item_size() == 0) return true;
    const GoodsBuf& item = reply.item(0);
    if (item.has_modelid()) card->modelId = item.modelid();
    if (item.has_id()) card->heroId = item.id();
    if (!item.has_goodsherobuf()) return true;
    const GoodsHeroBuf& hero = item.goodsherobuf();
    if (hero.has_name()) card->name = hero.name();
    // Copied without a presence check, so a missing career name replaces the card's old one.
    card->careerName = hero.careername();
    if (hero.has_life()) card->life = hero.life();
    if (hero.has_force()) card->force = hero.force();
    if (hero.has_trick()) card->trick = hero.trick();
    if (hero.has_spell()) card->spell = hero.spell();
    if (hero.has_heroquality()) card->quality = hero.heroquality();
    if (hero.has_spriteid()) card->spriteId = hero.spriteid();
    if (hero.has_headspriteid()) card->headSpriteId = hero.headspriteid();
    if (hero.has_highlightspriteid()) card->highLightSpriteId = hero.highlightspriteid();
    if (hero.has_skillname()) card->skillName = hero.skillname();
    return true;
}

// Confirms a recruit and changes no stored record, so soul totals and hero lists stay as they were
// until another reply refreshes them.
bool HeroSoulDataManager::decodeHeroCallHeroData(std::string content)
{
    StoreResponse reply;
    if (!readReply(content, reply, "decodeHeroCallHeroData")) return false;
    if (reply.result() == StoreEnum_StoreResulttType_Success) return true;
    errorMessage = reply.resultcontent();
    return false;
}

void HeroSoulDataManager::cleanHeroSoulListData()
{
    // Notes whether older content was replaced. Decoding the shop and then the draw sets 1, so the
    // release called by the closing shop keeps the draw record; a decode into an empty list sets
    // 0, and the next release empties it.
    kept = soulList->count() > 0 ? 1 : 0;
    soulList->removeAllObjects();
}

void HeroSoulDataManager::releaseHeroSoulListData()
{
    if (kept != 1) soulList->removeAllObjects();
    // The mark holds back one release only; a second one in a row empties the list.
    kept = 0;
}

int HeroSoulDataManager::getHeroSoulListSize() const
{
    return recordCount(soulList);
}

// The cast tells the two record kinds apart: with a draw record at index 0 this gives null, while
// getHeroSoulIndexAt returns it. Callers must check for null even when getHeroSoulListSize is 1.
HeroSoulDataList* HeroSoulDataManager::getHeroSoulListAt(int index) const
{
    return dynamic_cast<HeroSoulDataList*>(recordAt<engine::Ref>(soulList, index));
}

HeroSoulData* HeroSoulDataManager::getHeroSoulIndexAt(int index) const
{
    return dynamic_cast<HeroSoulData*>(recordAt<engine::Ref>(soulList, index));
}
