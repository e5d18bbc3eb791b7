/*
 * Decodes the consume activity's replies into three retained lists that the screens read by
 * position. Every decoder goes through readReply, which parses the text and separates a refusal
 * from a success, and a list is emptied only after that has passed. The old rows therefore stay on
 * show when a reply is unreadable or refused. The records themselves are autoreleased and live on
 * because the lists hold them.
 */
#include "Data/ConsumeActivityDataManager.h"

#include "Data/RecordList.h"
#include "Data/ServiceReply.h"

#include "ConsumeActivityService.pb.h"

namespace {

// Shared by the player's own standing and the ranking rows. Unset fields keep the entry's
// defaults; the sum arrives as consume and lands in consumeTotal.
void copyDetails(const ConsumeDetails& source, ChargeActivityUserMsgData& entry)
{
    if (source.has_id()) entry.id = source.id();
    if (source.has_nick()) entry.nick = source.nick();
    if (source.has_rank()) entry.rank = source.rank();
    if (source.has_consume()) entry.consumeTotal = source.consume();
}

} // namespace

ConsumeActivityDataManager* ConsumeActivityDataManager::create()
{
    return engine::createAutoreleased<ConsumeActivityDataManager>();
}

// The clean calls and decoders use the arrays without testing them, so a manager whose init
// returned false must not be used.
bool ConsumeActivityDataManager::init()
{
    m_IndexList = engine::Array::create();
    m_RankList = engine::Array::create();
    m_GiftList = engine::Array::create();
    return m_IndexList.get() && m_RankList.get() && m_GiftList.get();
}

// False has two meanings for the caller: with an empty error text the content was empty or
// unreadable, otherwise the server refused and gave its reason. A refusal without a reason looks
// like the first case.
bool ConsumeActivityDataManager::readReply(const std::string& content, ConsumeActivityResponse& reply,
                                           const char* emptyLine)
{
    m_ErrorMessage.clear();
    if (!parseServiceReply(content, reply, emptyLine, "[ConsumeActivityDataManager] Parse ConsumeActivityResponse fail")) {
        return false;
    }
    if (reply.resulttype() != ConsumeActivityEnum_ConsumeActivityRequestResultType_SUCCESS) {
        m_ErrorMessage = reply.reason();
        return false;
    }
    return true;
}

// The list is emptied before the new index is built, so a failed create returns false with no
// index left. Tiers keep the reply's order, and one that cannot be created is skipped, which moves
// the later ones up a position.
bool ConsumeActivityDataManager::decodeGetConsumeIndex(std::string content)
{
    ConsumeActivityResponse reply;
    if (!readReply(content, reply, "[ConsumeActivityDataManager] decodeGetConsumeIndex = NULL")) return false;
    cleanConsumeIndexList();
    ConsumeActivityIndexData* index = ConsumeActivityIndexData::create();
    if (!index) return false;
    if (reply.has_consumecountdown()) index->countdown = reply.consumecountdown();
    if (reply.has_consumedetailsforuser()) copyDetails(reply.consumedetailsforuser(), *index->ownStanding);
    for (const ConsumeAward& source : reply.awards()) {
        ChargeActivityGiftData* tier = ChargeActivityGiftData::create();
        if (!tier) continue;
        if (source.has_id()) tier->id = source.id();
        if (source.has_description()) tier->description = source.description();
        if (source.has_spriteid()) tier->spriteId = source.spriteid();
        if (source.has_consume()) tier->consumeThreshold = source.consume();
        if (source.has_isdraw()) tier->drawn = source.isdraw();
        appendGiftItems(tier->goodsList, source.items());
        index->tierList->addObject(tier);
    }
    // Added last, once its standing and tiers are filled; the clean above keeps the list at a
    // single record.
    m_IndexList->addObject(index);
    return true;
}

bool ConsumeActivityDataManager::decodeGetRankList(std::string content)
{
    ConsumeActivityResponse reply;
    if (!readReply(content, reply, "[ConsumeActivityDataManager] decodeGetRankList = NULL")) return false;
    cleanRankIndexList();
    for (const ConsumeDetails& source : reply.ranklist()) {
        ChargeActivityUserMsgData* entry = ChargeActivityUserMsgData::create();
        if (!entry) continue;
        copyDetails(source, *entry);
        m_RankList->addObject(entry);
    }
    return true;
}

// The goods go straight into the list without a tier around them, which is why getGiftIndexAt
// returns single goods items.
bool ConsumeActivityDataManager::decodeGetRankGiftAward(std::string content)
{
    ConsumeActivityResponse reply;
    if (!readReply(content, reply, "[ConsumeActivityDataManager] decodeGetRankGiftAward = NULL")) return false;
    cleanGiftIndexList();
    appendGiftItems(m_GiftList, reply.giftitem());
    return true;
}

// Only the result matters here; the reply is dropped after the check, and a refusal's reason
// remains in the error text.
bool ConsumeActivityDataManager::decodeGetGiftAward(std::string content)
{
    ConsumeActivityResponse reply;
    return readReply(content, reply, "[ConsumeActivityDataManager] decodeGetGiftAward = NULL");
}

// Pointers obtained earlier from getConsumeIndexAt must not be used after this unless the caller
// retained them.
void ConsumeActivityDataManager::cleanConsumeIndexList()
{
    cleanRefilledList(m_IndexList, m_Refilled);
}

void ConsumeActivityDataManager::cleanRankIndexList()
{
    cleanRefilledList(m_RankList, m_Refilled);
}

void ConsumeActivityDataManager::cleanGiftIndexList()
{
    cleanRefilledList(m_GiftList, m_Refilled);
}

void ConsumeActivityDataManager::releaseConsumeIndexList()
{
    releaseRefilledList(m_IndexList, m_Refilled);
}

void ConsumeActivityDataManager::releaseRankIndexList()
{
    releaseRefilledList(m_RankList, m_Refilled);
}

void ConsumeActivityDataManager::releaseGiftIndexList()
{
    releaseRefilledList(m_GiftList, m_Refilled);
}

ConsumeActivityIndexData* ConsumeActivityDataManager::getConsumeIndexAt(int position) const
{
    return recordAt<ConsumeActivityIndexData>(m_IndexList, position);
}

ChargeActivityUserMsgData* ConsumeActivityDataManager::getRankIndexAt(int position) const
{
    return recordAt<ChargeActivityUserMsgData>(m_RankList, position);
}

ChargeActivityGiftItemData* ConsumeActivityDataManager::getGiftIndexAt(int position) const
{
    return recordAt<ChargeActivityGiftItemData>(m_GiftList, position);
}

int ConsumeActivityDataManager::getConsumeIndexListSize() const
{
    return recordCount(m_IndexList);
}

int ConsumeActivityDataManager::getRankIndexListSize() const
{
    return recordCount(m_RankList);
}

int ConsumeActivityDataManager::getGiftIndexListSize() const
{
    return recordCount(m_GiftList);
}
