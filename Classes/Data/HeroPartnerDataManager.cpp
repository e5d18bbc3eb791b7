/*
 * Turns service replies into the records the partner screens read. A decoder parses into a local
 * reply and tests its result code before it changes a held list or the caller's record, so a
 * refusal leaves them alone. Roster and practice replies share one rebuild, which empties the
 * partner list, notes its owner and refills it. The wear list holds at most one entry: a first
 * page resets it, and further pages need that entry. Cleaning and releasing the partner list are
 * tied by a flag that lets a rebuilt list outlive the departing screen.
 */
#include "Data/HeroPartnerDataManager.h"

#include "Data/EquimentItem.h"
#include "Data/Equipment.h"
#include "Data/EquipmentData.h"
#include "Data/GameDataManager.h"
#include "Data/HeroDrug.h"
#include "Data/HeroPartner.h"
#include "Data/HeroPartnerEquipIndex.h"
#include "Data/HeroPartnerScaleItem.h"
#include "Data/HeroPartnerWearEquitment.h"
#include "Data/HeroTrain.h"
#include "Data/PlayerNotices.h"
#include "Data/RecordList.h"
#include "Data/ServiceReply.h"

#include "engine/base/Array.h"
#include "engine/base/Log.h"

#include "EquipmentService.pb.h"
#include "HeroDrugService.pb.h"
#include "HeroPracticeService.pb.h"
#include "HeroService.pb.h"
#include "HeroTrainService.pb.h"
#include "ShopService.pb.h"
#include "storeService.pb.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr const char* kEmpty = "[HeroPartnerDataManager] empty reply";
constexpr const char* kUnreadable = "[HeroPartnerDataManager] unreadable reply";

// Asks the hub on each call, so the holder keeps no id of its own that could fall behind the
// player record.
const std::string& playerUserId()
{
    return GameDataManager::shareManager()->getPlayerInfo()->userId;
}

// A caller's record that is missing: the reply cannot be applied.
bool refuseWithoutRecord(const void* record, const char* decoder)
{
    // True means stop: the decoders that fill a caller's record test this before they parse, so a
    // null record is never dereferenced and the reply is not looked at.
    if (record) return false;
    engine::log("[HeroPartnerDataManager] %s without a record to fill", decoder);
    return true;
}

// Adds to the line-up copy what the strip does not show: money, spirit, quality, source and the
// worn items. Null when the record cannot be created, which the rebuild skips.
HeroPartner* partnerWithItems(const BattleForceBuf& source)
{
    HeroPartner* partner = HeroPartner::createFromLineUp(source);
    if (!partner) return nullptr;
    partner->money = source.money();
    partner->spirit = source.spirit();
    partner->quality = source.quality();
    partner->sourceType = source.sourcetype();
    for (const GoodsBuf& goods : source.equimentlist()) {
        // An item that cannot be created is left out, so the list can be shorter than the reply's
        // and an index in one need not match the other.
        if (EquimentItem* item = EquimentItem::createFromGoods(goods)) partner->equipmentList->addObject(item);
    }
    return partner;
}

// Copies without presence checks, so a field the reply lacks overwrites the old value with the
// schema's default. The result type and the three rolled changes are not touched; the callers set
// those separately.
void copyTrainBuffer(const HeroTrainBuf& source, HeroTrain& train)
{
    train.userCoupon = source.usercoupon();
    train.vipLevel = source.viplevel();
    train.level = source.level();
    train.careerType = source.careertype();
    train.forceTrainValue = source.forcetrainvalue();
    train.forceTrainMaxValue = source.forcetrainmaxvalue();
    train.trickTrainValue = source.tricktrainvalue();
    train.trickTrainMaxValue = source.tricktrainmaxvalue();
    train.spellTrainValue = source.spelltrainvalue();
    train.spellTrainMaxValue = source.spelltrainmaxvalue();
    train.normalTrainCost = source.normaltraincost();
    train.strengthenTrainCost = source.strengthentraincost();
    train.platinumTrainCost = source.platinumtraincost();
    train.diamondTrainCost = source.diamondtraincost();
    train.userPurseSum = source.userpursesum();
}

// The changes replace the earlier ones and do not add up: a force change of 3 followed by a reply
// with 5 leaves 5, not 8.
void copyTrainDelta(const HeroTrainBuf::HeroTrainDelta& delta, HeroTrain& train)
{
    train.forceTrainAdd = delta.forcetrainadd();
    train.trickTrainAdd = delta.tricktrainadd();
    train.spellTrainAdd = delta.spelltrainadd();
}

// Writes the fields the reply carries and leaves the rest, so several replies can complete one
// record. The nested messages are tested first, then their fields.
void copyEquipmentDetail(const GoodsEquipmentDetailBuf& source, HeroPartnerEquipIndex& detail)
{
    if (source.has_quality()) detail.quality = source.quality();
    if (source.has_enhancename()) detail.enhanceName = source.enhancename();
    if (source.has_condition()) {
        const GoodsEquipmentDetailBuf::Condition& condition = source.condition();
        if (condition.has_level()) detail.needLevel = condition.level();
        // The record has six career places. Two careers on a new record fill the first two and
        // leave four at -1; of eight careers the first six are stored and the others dropped. The
        // bound keeps the loop inside the array.
        const int stored = std::min<int>(condition.career_size(), static_cast<int>(detail.careers.size()));
        for (int i = 0; i < stored; ++i) detail.careers[static_cast<std::size_t>(i)] = condition.career(i);
    }
    if (source.has_equipmenteffect()) {
        const GoodsEquipmentDetailBuf::EquipmentEffectBuf& effect = source.equipmenteffect();
        if (effect.has_life()) detail.equipLife = effect.life();
        if (effect.has_normalattack()) detail.equipNormalAttack = effect.normalattack();
        if (effect.has_normaldefense()) detail.equipNormalDefense = effect.normaldefense();
        if (effect.has_trickattack()) detail.equipTrickAttack = effect.trickattack();
        if (effect.has_trickdefense()) detail.equipTrickDefense = effect.trickdefense();
        if (effect.has_spellattack()) detail.equipSpellAttack = effect.spellattack();
        if (effect.has_spelldefense()) detail.equipSpellDefense = effect.spelldefense();
    }
    // The widget values have their own fields beside the equipment's, so the two effects are kept
    // apart and not summed here.
    if (source.has_widgeteffectbuf()) {
        const GoodsEquipmentDetailBuf::WidgetEffectBuf& widget = source.widgeteffectbuf();
        if (widget.has_life()) detail.widgetLife = widget.life();
        if (widget.has_normalattack()) detail.widgetNormalAttack = widget.normalattack();
        if (widget.has_normaldefense()) detail.widgetNormalDefense = widget.normaldefense();
        if (widget.has_trickattack()) detail.widgetTrickAttack = widget.trickattack();
        if (widget.has_trickdefense()) detail.widgetTrickDefense = widget.trickdefense();
        if (widget.has_spellattack()) detail.widgetSpellAttack = widget.spellattack();
        if (widget.has_spelldefense()) detail.widgetSpellDefense = widget.spelldefense();
        if (widget.has_crit()) detail.widgetCrit = widget.crit();
        if (widget.has_hit()) detail.widgetHit = widget.hit();
        if (widget.has_dodge()) detail.widgetDodge = widget.dodge();
        if (widget.has_oppvio()) detail.widgetOppVio = widget.oppvio();
        if (widget.has_block()) detail.widgetBlock = widget.block();
        if (widget.has_tenacity()) detail.widgetTenacity = widget.tenacity();
    }
}

void copyGoodsDetail(const GoodsBuf& source, HeroPartnerEquipIndex& detail)
{
    if (source.has_id()) detail.id = source.id();
    if (source.has_name()) detail.name = source.name();
    if (source.has_state()) detail.state = source.state();
    if (source.has_equipmenttype()) detail.equipmentType = source.equipmenttype();
    if (source.has_spriteid()) detail.spriteId = source.spriteid();
    if (source.has_recycleprice()) detail.recyclePrice = source.recycleprice();
    if (source.has_equipmentdetail()) copyEquipmentDetail(source.equipmentdetail(), detail);
}

// Leaves a currency the price lacks as it was. The offer decoder clears both prices first, so a
// price with just 20 coupons ends as 20 coupons and 0 shenbi.
void copyPrice(const ShopPrice& source, PriceType& price)
{
    if (source.has_coupon()) price.coupon = source.coupon();
    if (source.has_shenbi()) price.shenbi = source.shenbi();
}

bool acceptsEquipmentPage(const EquipmentResponse& reply)
{
    // NoMore is accepted as well as Success because the last page can still carry items; the
    // result is read again later to mark the end of the list.
    if (reply.result() == EquipmentEnum_ResulttType_Success || reply.result() == EquipmentEnum_ResulttType_NoMore) {
        return true;
    }
    PlayerNotices::messageBox(reply.reason().c_str());
    return false;
}

// Each item of the page goes in at the front, so the list holds the page in reverse order.
void insertPageAtFront(EquipmentResponse& reply, HeroPartnerWearEquitment& entry)
{
    EquipmentData* filler = GameDataManager::shareManager()->getEquipmentData();
    // Set from each page that is inserted, so the mark tells about the latest one.
    entry.noMore = reply.result() == EquipmentEnum_ResulttType_NoMore;
    for (EquipmentBuf& source : *reply.mutable_equipmentbuf()) {
        Equipment* record = Equipment::create();
        if (!record) continue;
        filler->decodeEquipment(source, record);
        // Inserting at 0 turns the order round: a page A, B, C gives C, B, A, and a following page
        // D, E gives E, D, C, B, A. Code that relies on positions must look them up again after a
        // further page.
        entry.equipmentList->insertObject(record, 0);
    }
}

// Equip and strip share one reply: true for Success, else the reason in a message box.
bool decodeEquipChange(const std::string& content)
{
    EquipmentResponse reply;
    if (!parseServiceReply(content, reply, kEmpty, kUnreadable)) return false;
    // NoMore counts as a refusal here, unlike for the equipment pages. Nothing is stored on
    // success, so the caller has to bring its own records up to date.
    if (reply.result() != EquipmentEnum_ResulttType_Success) {
        PlayerNotices::messageBox(reply.reason().c_str());
        return false;
    }
    return true;
}

} // namespace

HeroPartnerDataManager* HeroPartnerDataManager::create()
{
    return engine::createAutoreleased<HeroPartnerDataManager>();
}

bool HeroPartnerDataManager::init()
{
    // Both lists exist for the holder's whole life and are emptied, not replaced, which is why the
    // other methods use them without a null check. The sales item is made when first needed.
    partnerList = engine::Array::create();
    wearList = engine::Array::create();
    return partnerList && wearList;
}

template <class Buffers>
void HeroPartnerDataManager::rebuildPartnerList(const Buffers& buffers, const std::string& owner)
{
    // The clean has to come before the first add: it sets the keep-once mark from the size of the
    // old list. The owner is then set together with the new content, so the two stay matched.
    cleanHeroPartnerData();
    partnerListOwner = owner;
    for (const BattleForceBuf& source : buffers) {
        if (HeroPartner* partner = partnerWithItems(source)) partnerList->addObject(partner);
    }
}

bool HeroPartnerDataManager::decodeGetHeroPartnerList(std::string content)
{
    HeroResponse reply;
    if (!parseServiceReply(content, reply, kEmpty, kUnreadable)) return false;
    // Only a list the server gave replaces the one held: a refusal such as NOCOINS carries none.
    if (reply.result() != HeroEnum_HeroResulttType_SUCCESS && reply.result() != HeroEnum_HeroResulttType_NO_MORE) {
        PlayerNotices::toast(reply.reason().c_str());
        return false;
    }
    const HeroRequest& request = reply.request();
    // An other-user id that is present but empty counts as the player's own request, so the list
    // gets the player's id as owner and not an empty one.
    const bool foreign = request.has_otheruserid() && !request.otheruserid().empty();
    rebuildPartnerList(reply.battleforcebuf(), foreign ? request.otheruserid() : playerUserId());
    return true;
}

bool HeroPartnerDataManager::decodeGetHeroPartnerPracticeList(std::string content)
{
    HeroPracticeResponse reply;
    if (!parseServiceReply(content, reply, kEmpty, kUnreadable)) return false;
    if (reply.result() != HeroPracticeEnum_HeroPracticeResultType_SUCCESS) {
        PlayerNotices::toast(reply.reason().c_str());
        return false;
    }
    // Practice candidates go into the same list as the roster and replace it. Indexes and pointers
    // taken from the earlier list no longer apply afterwards.
    rebuildPartnerList(reply.battleforcelist(), playerUserId());
    return true;
}

bool HeroPartnerDataManager::decodeHeroPartnerDropOut(std::string content)
{
    HeroResponse reply;
    if (!parseServiceReply(content, reply, kEmpty, kUnreadable)) return false;
    if (reply.result() != HeroEnum_HeroResulttType_SUCCESS) {
        PlayerNotices::messageBox(reply.reason().c_str());
        return false;
    }
    return true;
}

bool HeroPartnerDataManager::decodeGetHeroPartnerDrugList(std::string content, HeroDrug* drug)
{
    if (refuseWithoutRecord(drug, "decodeGetHeroPartnerDrugList")) return false;
    HeroDrugResponse reply;
    if (!parseServiceReply(content, reply, kEmpty, kUnreadable)) return false;
    // Fail is the one result that is refused; other results go on to the data.
    if (reply.result() == HeroDrugEnum_HeroDrugResultType_Fail) {
        PlayerNotices::messageBox(reply.reason().c_str());
        return false;
    }
    // A reply without drug data still succeeds and leaves the record, with its rows, as it was.
    if (!reply.has_drugbuf()) return true;
    const HeroDrugBuf& source = reply.drugbuf();
    // The rows are emptied once the reply is known to carry data, so they are replaced as a whole,
    // while the three add values below keep their old number when absent.
    drug->consumeList->removeAllObjects();
    if (source.has_forceadd()) drug->forceAdd = source.forceadd();
    if (source.has_trickadd()) drug->trickAdd = source.trickadd();
    if (source.has_spelladd()) drug->spellAdd = source.spelladd();
    for (const HeroDrugConsumeBuf& row : source.consumeitem()) {
        HeroDrugConsume* consume = HeroDrugConsume::create();
        if (!consume) continue;
        consume->canConsume = row.canconsume();
        consume->consumeCount = row.consumecount();
        consume->maxConsumeCount = row.maxconsumecount();
        consume->qualityLevel = row.qualitylevel();
        drug->consumeList->addObject(consume);
    }
    return true;
}

bool HeroPartnerDataManager::decodeGetHeroGetEquitList(std::string content)
{
    EquipmentResponse reply;
    if (!parseServiceReply(content, reply, kEmpty, kUnreadable)) return false;
    if (!acceptsEquipmentPage(reply)) return false;
    // Emptied after the reply is accepted, so a refused request leaves the chooser's current page
    // in place.
    cleanHeroPartnerEquitData();
    HeroPartnerWearEquitment* entry = HeroPartnerWearEquitment::create();
    if (!entry) return false;
    // Kept for the screen to ask later; a reply that does not say leaves the previous value
    // standing.
    if (reply.has_selectrestype()) selectResType = reply.selectrestype();
    // An offer ends here without adding the new entry. The wear list stays empty, so a request for
    // a further page after an offer is logged and refused.
    if (reply.has_selectrestype() && reply.selectrestype() == EquipmentEnum_EquipmentSelectResType_BUY &&
        reply.has_salesitem()) {
        return decodeGetScalesItemData(reply.salesitem());
    }
    if (reply.equipmentbuf_size() > 0) {
        entry->pageNo = 1;
        insertPageAtFront(reply, *entry);
    }
    // Added even when the page has no items: the chooser then finds an entry to read, and a
    // further page has a place to go.
    wearList->addObject(entry);
    return true;
}

bool HeroPartnerDataManager::decodeGetHeroAddEquitList(std::string content)
{
    EquipmentResponse reply;
    if (!parseServiceReply(content, reply, kEmpty, kUnreadable)) return false;
    if (!acceptsEquipmentPage(reply)) return false;
    // Further pages extend the entry the first page made, which is the one at index 0.
    HeroPartnerWearEquitment* entry = getHeroPartnerEquitAt(0);
    if (!entry) {
        engine::log("[HeroPartnerDataManager] a further equipment page without a first one");
        return false;
    }
    // An empty page marks the end whatever its accepted result was. The false comes without a
    // message, so a caller cannot take it for a refusal the player has been told about.
    if (reply.equipmentbuf_size() == 0) {
        entry->noMore = true;
        return false;
    }
    insertPageAtFront(reply, *entry);
    return true;
}

bool HeroPartnerDataManager::decodeGetHeroToEquit(std::string content)
{
    return decodeEquipChange(content);
}

bool HeroPartnerDataManager::decodeGetHeroStripEquit(std::string content)
{
    return decodeEquipChange(content);
}

bool HeroPartnerDataManager::decodeGetHeroTrainList(std::string content, HeroTrain* train)
{
    if (refuseWithoutRecord(train, "decodeGetHeroTrainList")) return false;
    HeroTrainResponse reply;
    if (!parseServiceReply(content, reply, kEmpty, kUnreadable)) return false;
    // InTrain is accepted because it comes with training data too; the result type stored below
    // lets the screen tell the two apart.
    if (reply.result() != HeroTrainEnum_HeroTrainResulttType_Success &&
        reply.result() != HeroTrainEnum_HeroTrainResulttType_InTrain) {
        PlayerNotices::messageBox(reply.resultreason().c_str());
        return false;
    }
    if (!reply.has_herotrainbuf()) return true;
    train->resultType = reply.result();
    copyTrainBuffer(reply.herotrainbuf(), *train);
    // Without changes in the reply the record keeps the ones it had.
    if (reply.herotrainbuf().has_herotraindelta()) copyTrainDelta(reply.herotrainbuf().herotraindelta(), *train);
    return true;
}

bool HeroPartnerDataManager::decodeGetHeroTrain(std::string content, HeroTrain* train, std::string& reasonOut)
{
    if (refuseWithoutRecord(train, "decodeGetHeroTrain")) return false;
    HeroTrainResponse reply;
    if (!parseServiceReply(content, reply, kEmpty, kUnreadable)) return false;
    // InTrain is refused here, unlike in the list decoder. No message is shown: the reason goes to
    // the caller, who decides how to present it.
    if (reply.result() != HeroTrainEnum_HeroTrainResulttType_Success) {
        reasonOut = reply.resultreason();
        return false;
    }
    if (!reply.has_herotrainbuf()) {
        PlayerNotices::messageBox(reply.resultreason().c_str());
        return false;
    }
    copyTrainBuffer(reply.herotrainbuf(), *train);
    // The training values have been copied by now, so false at this point comes with an updated
    // record but unchanged roll values. The reason is shown here and the caller's text is not set.
    if (!reply.herotrainbuf().has_herotraindelta()) {
        PlayerNotices::messageBox(reply.resultreason().c_str());
        return false;
    }
    copyTrainDelta(reply.herotrainbuf().herotraindelta(), *train);
    return true;
}

bool HeroPartnerDataManager::decodeGetHeroGetEquitIndex(std::string content, HeroPartnerEquipIndex* detail)
{
    if (refuseWithoutRecord(detail, "decodeGetHeroGetEquitIndex")) return false;
    StoreResponse reply;
    if (!parseServiceReply(content, reply, kEmpty, kUnreadable)) return false;
    if (reply.result() != StoreEnum_StoreResulttType_Success) {
        PlayerNotices::messageBox(reply.resultcontent().c_str());
        return false;
    }
    // All goods of the reply go into the one record. With two of them, a field both carry ends
    // with the second one's value; with none, the record is unchanged and the result is still
    // true.
    for (const GoodsBuf& goods : reply.item()) copyGoodsDetail(goods, *detail);
    return true;
}

bool HeroPartnerDataManager::decodeGetHeroPartnerIndex(std::string content)
{
    HeroResponse reply;
    if (!parseServiceReply(content, reply, kEmpty, kUnreadable)) return false;
    if (reply.result() != HeroEnum_HeroResulttType_SUCCESS) {
        PlayerNotices::messageBox(reply.reason().c_str());
        return false;
    }
    // Another player's role is a valid reply and gives true, but it must not overwrite the
    // player's own record.
    if (reply.has_rolebuf() && reply.rolebuf().userid() == playerUserId()) {
        GameDataManager::shareManager()->updateUserInfo(reply.rolebuf());
    }
    return true;
}

bool HeroPartnerDataManager::decodeGetHeroDrugUse(std::string content, std::string& reasonOut, int& finalDataOut)
{
    HeroDrugResponse reply;
    if (!parseServiceReply(content, reply, kEmpty, kUnreadable)) return false;
    if (reply.result() != HeroDrugEnum_HeroDrugResultType_Success) {
        reasonOut = reply.reason();
        return false;
    }
    // When the reply has no final value the caller's number is left alone, so it should hold
    // something sensible before the call.
    if (reply.has_finaldata()) finalDataOut = reply.finaldata();
    return true;
}

bool HeroPartnerDataManager::decodeGetBuyEquipmentResult(std::string content)
{
    EquipmentResponse reply;
    if (!parseServiceReply(content, reply, kEmpty, kUnreadable)) return false;
    // NoMore also counts as bought. The lists and the sales item are not changed by a purchase.
    if (reply.result() != EquipmentEnum_ResulttType_Success && reply.result() != EquipmentEnum_ResulttType_NoMore) {
        PlayerNotices::toast(reply.reason().c_str());
        return false;
    }
    return true;
}

bool HeroPartnerDataManager::decodeGetScalesItemData(const SalesItem& item)
{
    // Has to run first: it creates the item or empties the kept one, so a field this offer lacks
    // does not show the previous offer's value.
    cleanSalesItemData();
    HeroPartnerScaleItem& offer = *salesItem;
    if (item.has_count()) offer.count = item.count();
    if (item.has_current()) copyPrice(item.current(), offer.currentPrice);
    if (item.has_original()) copyPrice(item.original(), offer.basePrice);
    if (item.has_id()) offer.id = item.id();
    if (item.has_name()) offer.name = item.name();
    if (item.has_spriteid()) offer.spriteId = item.spriteid();
    if (item.has_title()) offer.title = item.title();
    return true;
}

int HeroPartnerDataManager::getHeroPartnerListSize() const
{
    return recordCount(partnerList);
}

HeroPartner* HeroPartnerDataManager::getHeroPartnerAt(int index) const
{
    return recordAt<HeroPartner>(partnerList, index);
}

bool HeroPartnerDataManager::removeHeroPartnerAt(int index)
{
    // The lookup doubles as the range check. It must precede the cast, which would turn -1 into a
    // huge unsigned index.
    if (!getHeroPartnerAt(index)) return false;
    partnerList->removeObjectAtIndex(static_cast<std::size_t>(index));
    return true;
}

void HeroPartnerDataManager::cleanHeroPartnerData()
{
    // The size has to be read before the list is emptied. A second clean in a row finds nothing
    // and takes the mark away again.
    partnerListJustCleaned = partnerList->count() > 0;
    partnerList->removeAllObjects();
}

void HeroPartnerDataManager::releaseHeroPartnerData()
{
    // With 3 partners replaced by 5, the clean set the mark, so the first release keeps the 5 and
    // the next one empties them. A list built over an empty one has no mark and goes at the first
    // release.
    if (!partnerListJustCleaned) partnerList->removeAllObjects();
    partnerListJustCleaned = false;
}

// Cleaning and releasing leave the owner in place, so the answer concerns the last list built,
// even when it has since been emptied.
bool HeroPartnerDataManager::isOwnPartnerList() const
{
    return partnerListOwner == playerUserId();
}

HeroPartnerWearEquitment* HeroPartnerDataManager::getHeroPartnerEquitAt(int index) const
{
    return recordAt<HeroPartnerWearEquitment>(wearList, index);
}

void HeroPartnerDataManager::cleanHeroPartnerEquitData()
{
    wearList->removeAllObjects();
}

HeroPartnerScaleItem* HeroPartnerDataManager::getSalesItemData()
{
    if (!salesItem) salesItem = HeroPartnerScaleItem::create();
    return salesItem;
}

void HeroPartnerDataManager::cleanSalesItemData()
{
    // Emptied in place, so a pointer handed out earlier stays valid and shows the next offer once
    // it is filled.
    if (salesItem) {
        salesItem->clearData();
    } else {
        salesItem = HeroPartnerScaleItem::create();
    }
}

std::string HeroPartnerDataManager::getCurrentHeroInfoId() const
{
    // The selection is a position, not an id, so after a rebuild or a removal it can mean another
    // partner. Position 4 in a list of 3 gives an empty id.
    const HeroPartner* partner = getHeroPartnerAt(selectHero);
    return partner ? partner->id : std::string();
}
