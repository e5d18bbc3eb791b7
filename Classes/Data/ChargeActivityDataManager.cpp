/*
 * Turns recharge activity replies into an index, a gift list and a ranking, and serves them by
 * position. Every decoder passes the same reply check first, and only a SUCCESS reply goes on to
 * empty and refill its list. Emptying and releasing go through one flag shared by the three lists,
 * so the order in which screens refill and leave decides what is kept. The lists hold the records,
 * so a pointer from a getter should not be kept across the next refill or release.
 */
#include "Data/ChargeActivityDataManager.h"

#include "Data/RecordList.h"
#include "Data/ServiceReply.h"

#include "RechargeActivity.pb.h"

namespace {

// Serves both the player's own standing and the ranking entries. A field the reply lacks leaves
// the entry as it was, which for a new record means 0 or empty.
void copyDetails(const RechargeDetails& source, ChargeActivityUserMsgData& entry)
{
    if (source.has_rank()) entry.rank = source.rank();
    if (source.has_id()) entry.id = source.id();
    if (source.has_nick()) entry.nick = source.nick();
    if (source.has_recharge()) entry.rechargeTotal = source.recharge();
}

} // namespace

ChargeActivityDataManager* ChargeActivityDataManager::create()
{
    return engine::createAutoreleased<ChargeActivityDataManager>();
}

bool ChargeActivityDataManager::init()
{
    m_IndexList = engine::Array::create();
    m_GiftList = engine::Array::create();
    m_RankList = engine::Array::create();
    return m_IndexList.get() && m_GiftList.get() && m_RankList.get();
}

// After a false return the error text tells the cases apart: it is empty for content that did not
// read, and holds whatever reason the server gave for a refusal.
bool ChargeActivityDataManager::readReply(const std::string& content, RechargeActivityResponse& reply,
                                          const char* emptyLine)
{
    m_ErrorMessage.clear();
    if (!parseServiceReply(content, reply, emptyLine, "[ChargeActivityDataManager] Parse RechargeActivityResponse fail")) {
        return false;
    }
    if (reply.resulttype() != RechargeActivityEnum_RechargeActivityRequestResultType_SUCCESS) {
        m_ErrorMessage = reply.reason();
        return false;
    }
    return true;
}

bool ChargeActivityDataManager::decodeGetReChargeIndex(std::string content)
{
    RechargeActivityResponse reply;
    if (!readReply(content, reply, "[ChargeActivityDataManager] decodeGetReChargeIndex = NULL")) return false;
    cleanReChargeIndexList();
    ChargeActivityIndexData* index = ChargeActivityIndexData::create();
    // The old index is already gone at this point, so a failed creation leaves the list empty and
    // a read at position 0 gives null.
    if (!index) return false;
    if (reply.has_rechargecountdown()) index->countdown = reply.rechargecountdown();
    // The description is kept outside the list, so neither a clean nor a release touches it, and a
    // reply without one leaves the earlier text.
    if (reply.has_activity() && reply.activity().has_desc()) m_ActivityDesc = reply.activity().desc();
    // The index makes its standing in init, so it can be filled directly. With no details in the
    // reply the rank stays 0, which means not ranked.
    if (reply.has_rechargedetailsforuser()) copyDetails(reply.rechargedetailsforuser(), *index->ownStanding);
    for (const RechargeAward& source : reply.awards()) {
        ChargeActivityGiftData* tier = ChargeActivityGiftData::create();
        if (!tier) continue;
        if (source.has_description()) tier->description = source.description();
        if (source.has_id()) tier->id = source.id();
        if (source.has_recharge()) tier->rechargeThreshold = source.recharge();
        if (source.has_spriteid()) tier->spriteId = source.spriteid();
        if (source.has_isdraw()) tier->drawn = source.isdraw();
        index->tierList->addObject(tier);
    }
    // The list was emptied above, so this record lands at position 0, where the screens read it.
    m_IndexList->addObject(index);
    return true;
}

bool ChargeActivityDataManager::decodeGetRankList(std::string content)
{
    RechargeActivityResponse reply;
    if (!readReply(content, reply, "[ChargeActivityDataManager] decodeGetRankList = NULL")) return false;
    cleanRankIndexList();
    for (const RechargeDetails& source : reply.ranklist()) {
        ChargeActivityUserMsgData* entry = ChargeActivityUserMsgData::create();
        if (!entry) continue;
        copyDetails(source, *entry);
        m_RankList->addObject(entry);
    }
    return true;
}

bool ChargeActivityDataManager::decodeGetGiftDetail(std::string content)
{
    return decodeGiftItems(content, "[ChargeActivityDataManager] decodeGetGiftDetail = NULL");
}

bool ChargeActivityDataManager::decodeGetGiftAward(std::string content)
{
    return decodeGiftItems(content, "[ChargeActivityDataManager] decodeGetGiftAward = NULL");
}

// Looking at a gift's contents and drawing it fill the same list, so the later reply replaces the
// items of the earlier one.
bool ChargeActivityDataManager::decodeGiftItems(const std::string& content, const char* emptyLine)
{
    RechargeActivityResponse reply;
    if (!readReply(content, reply, emptyLine)) return false;
    cleanGiftIndexList();
    appendGiftItems(m_GiftList, reply.giftitem());
    return true;
}

void ChargeActivityDataManager::cleanReChargeIndexList()
{
    // The flag becomes true if the list held records. When a second index reply replaces the
    // first, the flag is set, so the leaving screen's release keeps the new record and clears the
    // flag; a further release with no refill between empties the list.
    cleanRefilledList(m_IndexList, m_Refilled);
}

void ChargeActivityDataManager::cleanGiftIndexList()
{
    cleanRefilledList(m_GiftList, m_Refilled);
}

void ChargeActivityDataManager::cleanRankIndexList()
{
    cleanRefilledList(m_RankList, m_Refilled);
}

void ChargeActivityDataManager::releaseReChargeIndexList()
{
    releaseRefilledList(m_IndexList, m_Refilled);
}

void ChargeActivityDataManager::releaseGiftIndexList()
{
    // The flag may come from another list's clean: a ranking refill that found old entries makes
    // this release keep the gift items.
    releaseRefilledList(m_GiftList, m_Refilled);
}

void ChargeActivityDataManager::releaseRankIndexList()
{
    releaseRefilledList(m_RankList, m_Refilled);
}

ChargeActivityIndexData* ChargeActivityDataManager::getReChargeIndexAt(int position) const
{
    // The record type named here must match what the decoder adds to this list.
    return recordAt<ChargeActivityIndexData>(m_IndexList, position);
}

ChargeActivityGiftItemData* ChargeActivityDataManager::getGiftIndexAt(int position) const
{
    return recordAt<ChargeActivityGiftItemData>(m_GiftList, position);
}

ChargeActivityUserMsgData* ChargeActivityDataManager::getRankIndexAt(int position) const
{
    return recordAt<ChargeActivityUserMsgData>(m_RankList, position);
}

int ChargeActivityDataManager::getReChargeIndexListSize() const
{
    return recordCount(m_IndexList);
}

int ChargeActivityDataManager::getGiftIndexListSize() const
{
    return recordCount(m_GiftList);
}

int ChargeActivityDataManager::getRankIndexListSize() const
{
    return recordCount(m_RankList);
}
