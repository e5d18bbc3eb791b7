/*
 * Decodes the level-rush gift replies into two retained lists, one of gifts and one of goods, and
 * serves them by index. Each decoder empties the shared reason, parses, stores the result code and
 * reason, and refills its list only on success. The take and contents replies share the goods
 * list, so the later success replaces the earlier one's goods. A true return means the reply was
 * read, so callers still have to check listResult or detailResult.
 */
#include "Data/RushLevelGiftDataManager.h"

#include "Data/CopyMapNormal.h"
#include "Data/RecordList.h"
#include "Data/ServiceReply.h"

#include "GeneralActivityService.pb.h"
#include "giftService.pb.h"

namespace {

RushLevelGiftUnit* giftFrom(const GeneralActivityBuf& source)
{
    RushLevelGiftUnit* gift = RushLevelGiftUnit::create();
    if (!gift) return nullptr;
    if (source.has_generalactivitycfgid()) gift->activityCfgId = source.generalactivitycfgid();
    if (source.has_giftid()) gift->giftId = source.giftid();
    if (source.has_giftspriteid()) gift->giftSpriteId = source.giftspriteid();
    // A reply without a status leaves the record's initial 1, which is ONGOING, and not 0.
    if (source.has_status()) gift->status = source.status();
    if (source.has_gifttaken()) gift->taken = source.gifttaken();
    if (source.has_giftname()) gift->giftName = source.giftname();
    if (source.has_deadlinedesc()) gift->deadLineDesc = source.deadlinedesc();
    if (source.has_completed()) gift->completed = source.completed();
    if (source.has_count()) gift->count = source.count();
    return gift;
}

// Appends without emptying, so callers clear the list first or the old goods would stay in front
// of the new ones.
void appendGoods(engine::Array* list, const google::protobuf::RepeatedPtrField<GiftGoodsBuf>& goods)
{
    for (const GiftGoodsBuf& source : goods) {
        CopyGetGoods* item = CopyGetGoods::create();
        if (!item) continue;
        if (source.has_goodsname()) item->name = source.goodsname();
        if (source.has_count()) item->count = source.count();
        if (source.has_spriteid()) item->spriteId = source.spriteid();
        list->addObject(item);
    }
}

bool readGeneralReply(const std::string& content, GeneralActivityResponse& reply, const char* emptyLine)
{
    return parseServiceReply(content, reply, emptyLine, "[RushLevelGiftDataManager] Parse GeneralActivityResponse fail");
}

} // namespace

RushLevelGiftUnit* RushLevelGiftUnit::create()
{
    return engine::createAutoreleased<RushLevelGiftUnit>();
}

RushLevelGiftDataManager* RushLevelGiftDataManager::create()
{
    return engine::createAutoreleased<RushLevelGiftDataManager>();
}

bool RushLevelGiftDataManager::init()
{
    // These are raw pointers, so the reference taken here is given up by hand in the destructor.
    engine::assignRetained(giftList, engine::Array::create());
    engine::assignRetained(goodsList, engine::Array::create());
    return giftList && goodsList;
}

RushLevelGiftDataManager::~RushLevelGiftDataManager()
{
    engine::assignRetained<engine::Array>(giftList, nullptr);
    engine::assignRetained<engine::Array>(goodsList, nullptr);
}

bool RushLevelGiftDataManager::decodeRushLevelGiftIndex(std::string content)
{
    // Cleared before parsing because the early returns below would otherwise leave the previous
    // reply's text in place.
    reason.clear();
    GeneralActivityResponse reply;
    if (!readGeneralReply(content, reply, "[RushLevelGiftDataManager] decodeRushLevelGiftIndex = NULL")) return false;
    // GeneralActivityResponse also carries other request types. A reply to another request stops
    // here, before listResult and the list change, though the reason is already empty.
    if (reply.request().requesttype() != GeneralActivityEnum_GeneralActivityRequestType_LEVEL_RUSH_INDEX) return false;
    listResult = reply.result();
    if (reply.has_reason()) reason = reply.reason();
    // A failure still returns true, with listResult and any reason set and the old gifts kept.
    if (listResult != GeneralActivityEnum_GeneralActivityResultType_SUCCESS) return true;
    // selectedIndex is not reset with the list. If it lies past the end of a shorter new list,
    // getGiftAt gives null.
    clearGiftListData();
    for (const GeneralActivityBuf& source : reply.generalactivitybuf()) {
        if (RushLevelGiftUnit* gift = giftFrom(source)) giftList->addObject(gift);
    }
    return true;
}

bool RushLevelGiftDataManager::decodeRushLevelGiftTake(std::string content)
{
    reason.clear();
    GeneralActivityResponse reply;
    if (!readGeneralReply(content, reply, "[RushLevelGiftDataManager] decodeRushLevelGiftTake = NULL")) return false;
    // Overwrites the result of the last index, as both share listResult. The request type is not
    // checked here.
    listResult = reply.result();
    if (reply.has_reason()) reason = reply.reason();
    if (listResult != GeneralActivityEnum_GeneralActivityResultType_SUCCESS) return true;
    clearGiftDetailData();
    // Only the goods change. The gift's own record in giftList keeps its taken flag until the next
    // successful index.
    appendGoods(goodsList, reply.giftgoodsbuf());
    return true;
}

bool RushLevelGiftDataManager::decodeRushLevelGiftDetail(std::string content)
{
    reason.clear();
    GiftResponse reply;
    if (!parseServiceReply(content, reply, "[RushLevelGiftDataManager] decodeRushLevelGiftDetail = NULL",
                           "[RushLevelGiftDataManager] Parse GiftResponse fail")) {
        return false;
    }
    // Kept apart from listResult, because this reply is a GiftResponse with its own result
    // enumeration; listResult still tells of the last index or take.
    detailResult = reply.result();
    if (reply.has_failreason()) reason = reply.failreason();
    if (detailResult != GiftEnum_GiftResulttType_Success) return true;
    clearGiftDetailData();
    appendGoods(goodsList, reply.giftgoodsbuf());
    return true;
}

void RushLevelGiftDataManager::clearGiftListData()
{
    // Drops the records only; the result codes, the reason and the selected index stay.
    giftList->removeAllObjects();
}

void RushLevelGiftDataManager::clearGiftDetailData()
{
    goodsList->removeAllObjects();
}

RushLevelGiftUnit* RushLevelGiftDataManager::getGiftAt(int index) const
{
    // The returned gift is borrowed from the list, which lets go of it at the next successful
    // index or clear.
    return recordAt<RushLevelGiftUnit>(giftList, index);
}

int RushLevelGiftDataManager::getGiftListSize() const
{
    return recordCount(giftList);
}

CopyGetGoods* RushLevelGiftDataManager::getGoodsAt(int index) const
{
    return recordAt<CopyGetGoods>(goodsList, index);
}

int RushLevelGiftDataManager::getGoodsListSize() const
{
    return recordCount(goodsList);
}
