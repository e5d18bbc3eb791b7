/*
 * Decodes replies of the general activity service into retained records that are read by index.
 * Both decoders empty the reason, parse the content, copy the general fields and then replace gift
 * data only on success. Online and seven-day replies share one decoder, where the echoed request
 * type chooses the list; worship replies fill one lasting gift with its own goods. Fields are
 * mostly copied only when present, so an absent field keeps the value already held. Replacing a
 * list drops its old records, so pointers taken from it earlier must be fetched again.
 */
#include "Data/ActivityGiftData.h"

#include "Data/RecordList.h"
#include "Data/ServiceReply.h"

#include "GeneralActivityService.pb.h"
#include "giftService.pb.h"

namespace {

constexpr const char* kUnreadable = "[ActivityGiftData] Parse GeneralActivityResponse fail";

// Judges the reply itself and not the holder's result field, which can still carry the value of an
// earlier reply. A reply without a result counts as success.
bool isSuccess(const GeneralActivityResponse& reply)
{
    return !reply.has_result() || reply.result() == GeneralActivityEnum_GeneralActivityResultType_SUCCESS;
}

} // namespace

ActivityGiftItemGoods* ActivityGiftItemGoods::create()
{
    return engine::createAutoreleased<ActivityGiftItemGoods>();
}

ActivityGiftItem* ActivityGiftItem::create()
{
    return engine::createAutoreleased<ActivityGiftItem>();
}

bool ActivityGiftItem::init()
{
    // The array is retained for the item's whole life and given up in the destructor.
    engine::assignRetained(goods, engine::Array::create());
    return goods != nullptr;
}

ActivityGiftItem::~ActivityGiftItem()
{
    engine::assignRetained<engine::Array>(goods, nullptr);
}

// Empties the goods only. Deadline, status, count and condition stay, so a worship reply that
// lacks one of them leaves the former value in place.
void ActivityGiftItem::clearData()
{
    goods->removeAllObjects();
}

ActivityGiftData* ActivityGiftData::create()
{
    return engine::createAutoreleased<ActivityGiftData>();
}

// All four objects must exist before the holder is used, since the decoders and the clean methods
// use them without a null check.
bool ActivityGiftData::init()
{
    engine::assignRetained(onlineGiftList, engine::Array::create());
    engine::assignRetained(sevenDayGiftList, engine::Array::create());
    engine::assignRetained(goodsList, engine::Array::create());
    engine::assignRetained(worshipGift, ActivityGiftItem::create());
    return onlineGiftList && sevenDayGiftList && goodsList && worshipGift;
}

ActivityGiftData::~ActivityGiftData()
{
    // Emptying the lists first lets go of the records even where someone else still retains one of
    // the arrays.
    cleanActivityGiftData();
    engine::assignRetained<engine::Array>(onlineGiftList, nullptr);
    engine::assignRetained<engine::Array>(sevenDayGiftList, nullptr);
    engine::assignRetained<engine::Array>(goodsList, nullptr);
    engine::assignRetained<ActivityGiftItem>(worshipGift, nullptr);
}

bool ActivityGiftData::decodeActivityGiftProtoData(std::string content)
{
    // The gift screens toast the reason of a refusal or an unreadable reply: an older reply's
    // text must not show.
    reason.clear();
    GeneralActivityResponse reply;
    if (!parseServiceReply(content, reply, "[ActivityGiftData] decodeActivityGiftProtoData = NULL", kUnreadable)) {
        return false;
    }
    if (reply.has_result()) result = reply.result();
    if (reply.has_reason()) reason = reply.reason();
    if (reply.has_continueloginday()) continueLoginDay = reply.continueloginday();
    // Has to be set before the records are read, as it decides which list they join.
    requestType = reply.request().requesttype();
    // A success replaces both lists whatever it answers; a failure's records are not the
    // player's gifts and leave the lists as they were.
    if (isSuccess(reply)) {
        // A successful ONLINE_INDEX reply with one record leaves one online gift and no seven-day
        // gifts, until a seven-day reply fills that list again.
        cleanOnlineGiftList();
        cleanSevenDayGiftList();
        for (GeneralActivityBuf& source : *reply.mutable_generalactivitybuf()) {
            // A take reply fills the same list as its index reply, so the screen can redraw from
            // it without asking again. Records under another request type are dropped.
            switch (requestType) {
            case GeneralActivityEnum_GeneralActivityRequestType_ONLINE_INDEX:
            case GeneralActivityEnum_GeneralActivityRequestType_ONLINE_TAKE_GIFT:
                decodeGiftItem(source, onlineGiftList);
                break;
            case GeneralActivityEnum_GeneralActivityRequestType_FRESH_SERVEN_INDEX:
            case GeneralActivityEnum_GeneralActivityRequestType_FRESH_SERVEN_TAKE_GIFT:
                decodeGiftItem(source, sevenDayGiftList);
                break;
            default:
                break;
            }
        }
    }
    // Runs for a failed reply too, unlike the gift lists: a refusal that carries no goods leaves
    // the goods list empty.
    cleanGoodsList();
    for (GiftGoodsBuf& source : *reply.mutable_giftgoodsbuf()) decodeGoods(source, goodsList);
    // These two flags change only when the reply carries them and otherwise stand from an earlier
    // reply.
    if (reply.has_islevelrushover()) isLevelRushOver = reply.islevelrushover();
    if (reply.has_cantakelevelrushgift()) canTakeLevelRushGift = reply.cantakelevelrushgift();
    return true;
}

bool ActivityGiftData::decodeWorshipGiftProtoData(std::string content)
{
    // The worship screens toast the reason of a refusal: an older reply's text must not show.
    reason.clear();
    GeneralActivityResponse reply;
    if (!parseServiceReply(content, reply, "[ActivityGiftData] decodeWorshipGiftProtoData = NULL", kUnreadable)) {
        return false;
    }
    result = reply.result();
    if (reply.has_reason()) reason = reply.reason();
    // Taken before the result check, so a refusal can still update it.
    if (reply.has_hascounttoday()) hasCountToday = reply.hascounttoday();
    // The content was readable, so this is true although the worship service refused. The worship
    // gift and the tips stay as they were; callers tell the cases apart by result.
    if (!isSuccess(reply)) return true;
    // decodeGoods appends, so without this step a second reply with three goods would leave six.
    worshipGift->clearData();
    // One worship record: a later buffer overwrites what an earlier one set.
    for (const GeneralActivityBuf& source : reply.generalactivitybuf()) {
        // If the first buffer has count 2 and the second only a status, the gift ends with count 2
        // and the second buffer's status.
        if (source.has_deadline()) worshipGift->deadLine = source.deadline();
        if (source.has_status()) worshipGift->status = source.status();
        if (source.has_count()) worshipGift->count = source.count();
        if (source.has_condition()) worshipGift->condition = source.condition();
    }
    // These goods go into the worship gift's own list, which leaves goodsList to the online and
    // seven-day screens.
    for (GiftGoodsBuf& source : *reply.mutable_giftgoodsbuf()) decodeGoods(source, worshipGift->goods);
    if (reply.has_tips()) tips = reply.tips();
    return true;
}

// The pointer is borrowed from the list; the next successful online or seven-day reply removes the
// record, so a longer use needs its own retain.
ActivityGiftItem* ActivityGiftData::getOnlineGiftAt(int index) const
{
    return recordAt<ActivityGiftItem>(onlineGiftList, index);
}

int ActivityGiftData::getOnlineGiftListSize() const
{
    return recordCount(onlineGiftList);
}

ActivityGiftItem* ActivityGiftData::getSevenDayGiftAt(int index) const
{
    return recordAt<ActivityGiftItem>(sevenDayGiftList, index);
}

int ActivityGiftData::getSevenDayGiftListSize() const
{
    return recordCount(sevenDayGiftList);
}

ActivityGiftItemGoods* ActivityGiftData::getGoodsAt(int index) const
{
    return recordAt<ActivityGiftItemGoods>(goodsList, index);
}

int ActivityGiftData::getGoodsListSize() const
{
    return recordCount(goodsList);
}

void ActivityGiftData::cleanOnlineGiftList()
{
    onlineGiftList->removeAllObjects();
}

void ActivityGiftData::cleanSevenDayGiftList()
{
    sevenDayGiftList->removeAllObjects();
}

void ActivityGiftData::cleanGoodsList()
{
    goodsList->removeAllObjects();
}

// The worship gift is not touched; its goods are emptied by clearData.
void ActivityGiftData::cleanActivityGiftData()
{
    cleanOnlineGiftList();
    cleanSevenDayGiftList();
    cleanGoodsList();
}

// Fills a new record, so an absent field shows its default and not the value of an earlier gift.
// Count, condition and goods are not read here, as they belong to the worship gift.
void ActivityGiftData::decodeGiftItem(GeneralActivityBuf& source, engine::Array* list)
{
    ActivityGiftItem* gift = ActivityGiftItem::create();
    if (!gift) return;
    if (source.has_generalactivitycfgid()) gift->generalActivityCfgId = source.generalactivitycfgid();
    if (source.has_giftid()) gift->giftId = source.giftid();
    if (source.has_giftname()) gift->giftName = source.giftname();
    if (source.has_giftspriteid()) gift->giftSpriteId = source.giftspriteid();
    if (source.has_gifttaken()) gift->giftTaken = source.gifttaken();
    if (source.has_deadline()) gift->deadLine = source.deadline();
    if (source.has_status()) gift->status = source.status();
    if (source.has_completed()) gift->completed = source.completed();
    // The array retains the autoreleased record, which would otherwise be freed with the pool.
    list->addObject(gift);
}

// Serves both decoders; the caller chooses the list and empties it beforehand. A record that
// cannot be created is skipped, leaving the list one shorter.
void ActivityGiftData::decodeGoods(GiftGoodsBuf& source, engine::Array* list)
{
    ActivityGiftItemGoods* goods = ActivityGiftItemGoods::create();
    if (!goods) return;
    if (source.has_goodsname()) goods->goodsName = source.goodsname();
    if (source.has_spriteid()) goods->spriteId = source.spriteid();
    if (source.has_count()) goods->count = source.count();
    list->addObject(goods);
}
