/*
 * Turns first-recharge replies into an award list, a drawn flag and an error text. Both decoders
 * go through one reader that parses the content and accepts only SUCCESS; the index decoder then
 * replaces the awards, while the take decoder just reports the outcome. Emptying before a refill
 * and releasing on leaving share a flag that lets refilled awards survive one release. The list is
 * made in init, which must succeed before an index is decoded.
 */
#include "Data/FirstChargeDataManager.h"

#include "Data/RecordList.h"
#include "Data/ServiceReply.h"

#include "engine/base/Array.h"

#include "FirstRechargeGiftService.pb.h"

FirstChargeGiftData* FirstChargeGiftData::create()
{
    return engine::createAutoreleased<FirstChargeGiftData>();
}

FirstChargeDataManager* FirstChargeDataManager::create()
{
    return engine::createAutoreleased<FirstChargeDataManager>();
}

bool FirstChargeDataManager::init()
{
    engine::assignRetained(m_GiftItemList, engine::Array::create());
    return m_GiftItemList != nullptr;
}

FirstChargeDataManager::~FirstChargeDataManager()
{
    engine::assignRetained<engine::Array>(m_GiftItemList, nullptr);
}

bool FirstChargeDataManager::readReply(const std::string& content, FirstRechargeGiftResponse& reply,
                                       const char* emptyLine)
{
    m_ErrorMessage.clear();
    if (!parseServiceReply(content, reply, emptyLine, "[FirstChargeDataManager] Parse FirstRechargeGiftResponse fail")) {
        return false;
    }
    if (reply.result() == FirstRechargeGiftEnum_FirstRechargeGiftResultType_SUCCESS) return true;
    m_ErrorMessage = reply.reason();
    return false;
}

bool FirstChargeDataManager::decodeFirstChargeIndex(std::string content)
{
    FirstRechargeGiftResponse reply;
    if (!readReply(content, reply, "[FirstChargeDataManager] decodeFirstChargeIndex = NULL")) return false;
    // Emptied only after the reply was accepted, so an unreadable or refused one leaves the
    // earlier awards and drawn flag in place.
    cleanGiftItemListData();
    if (reply.has_isdraw()) m_IsDraw = reply.isdraw();
    for (const AwardItem& source : reply.awards()) {
        FirstChargeGiftData* award = FirstChargeGiftData::create();
        if (!award) continue;
        if (source.has_desc()) award->description = source.desc();
        if (source.has_name()) award->name = source.name();
        if (source.has_spriteid()) award->spriteId = source.spriteid();
        if (source.has_count()) award->count = source.count();
        m_GiftItemList->addObject(award);
    }
    return true;
}

bool FirstChargeDataManager::decodeFirstChargeGetGift(std::string content)
{
    FirstRechargeGiftResponse reply;
    return readReply(content, reply, "[FirstChargeDataManager] decodeFirstChargeGetGift = NULL");
}

void FirstChargeDataManager::cleanGiftItemListData()
{
    // Notes whether older awards were there: filling an empty list leaves the flag false,
    // refilling one that held three sets it true.
    m_Refilled = m_GiftItemList->count() > 0;
    if (m_Refilled) m_GiftItemList->removeAllObjects();
}

void FirstChargeDataManager::releaseGiftItemListData()
{
    // With the flag set this call keeps the awards and just drops the flag, so a second call in a
    // row empties them.
    if (m_GiftItemList->count() > 0 && !m_Refilled) m_GiftItemList->removeAllObjects();
    m_Refilled = false;
}

FirstChargeGiftData* FirstChargeDataManager::getGiftItemAt(int index) const
{
    return recordAt<FirstChargeGiftData>(m_GiftItemList, index);
}

int FirstChargeDataManager::getGiftItemListSize() const
{
    return recordCount(m_GiftItemList);
}
