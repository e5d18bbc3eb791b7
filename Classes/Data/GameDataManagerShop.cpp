// The hub's decoders of the shop, VIP and recharge services, into the mall data and the player
// record.

#include "Data/GameDataManager.h"

#include "Data/MallData.h"
#include "Data/ServiceReply.h"
#include "Data/UserInfo.h"

#include "engine/base/Array.h"

#include "ChargeService.pb.h"
#include "ShopService.pb.h"
#include "VipService.pb.h"

namespace {

// Only an explicit FAIL counts. A reply without a result passes, whatever default value the getter
// would give for it.
bool isShopFailure(const ShopResponse& reply)
{
    return reply.has_result() && reply.result() == ShopEnum_ShopResultTypeBuf_FAIL;
}

// Copies without has_ checks because the offer is new: a field missing from the reply simply takes
// its protobuf default. Returns null when no offer could be created, which the caller skips.
GameChargeInfo* chargeInfoFrom(const ChargeItem& source)
{
    GameChargeInfo* offer = GameChargeInfo::create();
    if (!offer) return nullptr;
    offer->id = source.id();
    offer->price = source.price();
    offer->description = source.description();
    offer->title = source.title();
    offer->spriteId = source.spriteid();
    offer->value = source.value();
    offer->oldValue = source.oldvalue();
    offer->activityValue = source.activityvalue();
    // The recharge screen shows this picture beside a promotional offer.
    offer->activitySpriteId = source.activityspriteid();
    offer->isActivity = source.isactivity();
    return offer;
}

} // namespace

// Takes one page of the mall. The reply carries the request it answers, and the page number and
// item type in it decide whether the sales list starts over or grows. Returns false for an
// unreadable, refused or out-of-turn reply.
bool GameDataManager::decodeShopListData(std::string content)
{
    ShopResponse reply;
    if (!parseServiceReply(content, reply, "[GameDataManager] decodeShopListData = NULL",
                           "[GameDataManager] decodeShopListData Parse ShopResponse fail")) {
        return false;
    }
    if (isShopFailure(reply)) return false;
    MallData& mall = *mallData;
    // Stored ahead of the page check, so a reply dropped there still updates it.
    if (reply.has_uservipspritedid()) mall.userVipSpriteId = reply.uservipspritedid();

    const ShopRequest& request = reply.request();
    const int pageNo = request.pageno();
    // Accepts page 1 or the page right after the one held. With page 2 held, 1 and 3 pass while 2
    // and 4 are dropped, so a repeated later page cannot add its items twice.
    if (pageNo != 1 && pageNo != mall.getPageNo() + 1) return false;
    // Page 1 starts over even for the same type, so reloading it replaces the rows instead of
    // appending them. A change of type does so too, on whichever page it arrives.
    if (request.shopitemtype() != mall.getShopItemType() || pageNo == 1) {
        mall.cleanSalesItemList();
        mall.setShopItemType(request.shopitemtype());
        mall.setNoMore(false);
        mall.setPageNo(1);
    }
    mall.setPageNo(pageNo);
    if (reply.has_isfirstcharge()) playerInfo->isFirstCharge = reply.isfirstcharge();

    // Shop items are replaced with each accepted page, whereas the sales items below pile up
    // across pages.
    mall.cleanShopItemList();
    for (ShopItem& source : *reply.mutable_shopitem()) {
        GameShopItem* item = GameShopItem::create();
        if (!item) continue;
        decodeShopItem(source, item);
        mall.getShopItemList()->addObject(item);
    }
    for (SalesItem& source : *reply.mutable_salesitem()) {
        GameSalesItem* item = GameSalesItem::create();
        if (!item) continue;
        decodeSalesItem(source, item);
        mall.getSalesItemList()->addObject(item);
    }
    // The size of this page, not of the whole sales list.
    mall.setAddedCount(reply.salesitem_size());
    // A page without sales items ends the paging even if the server did not say NO_MORE. The flag
    // stays set until a restart above clears it.
    if (reply.salesitem_size() == 0 || reply.result() == ShopEnum_ShopResultTypeBuf_NO_MORE) mall.setNoMore(true);
    return true;
}

// True means only that the reply was readable: a refused purchase also returns true, and the
// caller must look at result. On false neither output is written.
bool GameDataManager::decodeShopBuyData(std::string content, ShopEnum_ShopResultTypeBuf& result, std::string& reason)
{
    ShopResponse reply;
    if (!parseServiceReply(content, reply, "[GameDataManager] decodeShopBuyData = NULL",
                           "[GameDataManager] decodeShopBuyData Parse ShopResponse fail")) {
        return false;
    }
    result = reply.result();
    reason = reply.reason();
    return true;
}

bool GameDataManager::decodeShopBuyIndexData(std::string content)
{
    ShopResponse reply;
    if (!parseServiceReply(content, reply, "[GameDataManager] decodeShopBuyIndexData = NULL",
                           "[GameDataManager] decodeShopBuyData Parse ShopResponse fail")) {
        return false;
    }
    MallData& mall = *mallData;
    // The result is stored rather than judged, so a refusal also returns true and its reason is
    // left in the mall data.
    if (reply.has_result()) mall.buyPowerResult = reply.result();
    if (reply.has_reason()) mall.buyPowerReason = reply.reason();
    if (reply.has_buypowerdetail()) {
        const BuyPowerDetail& offer = reply.buypowerdetail();
        // Each limit is taken on its own, and one the reply omits keeps its earlier value.
        if (offer.has_maxperday()) mall.maxPerday = offer.maxperday();
        if (offer.has_canbuytimes()) mall.canBuyTimes = offer.canbuytimes();
        if (offer.has_needfee()) mall.needFee = offer.needfee();
    }
    if (reply.has_uservipspritedid()) mall.userVipSpriteId = reply.uservipspritedid();
    return true;
}

// Writes each power figure to both the mall data and the player record, so that the two agree. A
// refused reply changes neither.
bool GameDataManager::decodeShopGetPowerData(std::string content)
{
    ShopResponse reply;
    if (!parseServiceReply(content, reply, "[GameDataManager] decodeShopGetPowerData = NULL",
                           "[GameDataManager] decodeShopGetPowerData ShopResponse fail")) {
        return false;
    }
    if (isShopFailure(reply)) return false;
    if (reply.has_currentpower()) {
        mallData->currentPower = reply.currentpower();
        playerInfo->power = reply.currentpower();
    }
    if (reply.has_maxpower()) {
        mallData->maxPower = reply.maxpower();
        playerInfo->maxPower = reply.maxpower();
    }
    return true;
}

// The reason may be null if the caller does not want it. It is written only for a readable reply
// that is not a success, so after an unreadable one it still holds what the caller put there.
bool GameDataManager::decodeVipGetAwardData(std::string content, std::string* reason)
{
    VipResponse reply;
    if (!parseServiceReply(content, reply, "[GameDataManager] decodeVipGetAwardData = NULL",
                           "[GameDataManager] decodeVipGetAwardData Parse VipResponse fail")) {
        return false;
    }
    if (reply.resulttype() == VipEnum_VipResultTypeBuf_Success) return true;
    if (reason) *reason = reply.reason();
    return false;
}

bool GameDataManager::decodeChargeListData(std::string content)
{
    ChargeResponse reply;
    if (!parseServiceReply(content, reply, "[GameDataManager] decodeChargeListData = NULL",
                           "[GameDataManager] decodeChargeListData Parse ChargeResponse fail")) {
        return false;
    }
    // A refused list keeps the old offers, and its openers stay where they are instead of
    // showing those as fresh.
    if (reply.chargeresulttype() != ChargeEnum_ChargeResultTypeBuf_SUCCESS) return false;
    MallData& mall = *mallData;
    // The new offers replace the old ones, so a successful reply without items leaves the list
    // empty.
    mall.cleanChargeInfoList();
    if (reply.has_isfirstrecharge()) mall.setIsFirstCharge(reply.isfirstrecharge());
    for (const ChargeItem& source : reply.item()) {
        if (GameChargeInfo* offer = chargeInfoFrom(source)) mall.getChargeInfoList()->addObject(offer);
    }
    return true;
}

// As with decodeShopBuyData, true says the reply was readable and result says whether the charge
// was accepted.
bool GameDataManager::decodeChargeData(std::string content, ChargeEnum_ChargeResultTypeBuf& result,
                                       std::string& reason)
{
    ChargeResponse reply;
    if (!parseServiceReply(content, reply, "[GameDataManager] decodeChargeData = NULL",
                           "[GameDataManager] decodeChargeData Parse ChargeResponse fail")) {
        return false;
    }
    result = reply.chargeresulttype();
    reason = reply.reason();
    return true;
}

// Fields absent from the source keep what the item already holds, which for a new item is its
// defaults.
void GameDataManager::decodeShopItem(ShopItem& source, GameShopItem* item)
{
    if (source.has_id()) item->id = source.id();
    if (source.has_title()) item->title = source.title();
    if (source.has_spriteid()) item->spriteId = source.spriteid();
    if (source.has_type()) item->type = source.type();
}

void GameDataManager::decodeSalesItem(SalesItem& source, GameSalesItem* item)
{
    if (source.has_id()) item->id = source.id();
    if (source.has_title()) item->title = source.title();
    if (source.has_spriteid()) item->spriteId = source.spriteid();
    if (source.has_name()) item->name = source.name();
    if (source.has_count()) item->count = source.count();
    // The original and current amounts are separate messages, each with two optional currencies.
    // An original with only a coupon of 50 sets originalCoupon to 50 and leaves originalShenbi
    // alone.
    if (source.has_original()) {
        if (source.original().has_coupon()) item->originalCoupon = source.original().coupon();
        if (source.original().has_shenbi()) item->originalShenbi = source.original().shenbi();
    }
    if (source.has_current()) {
        if (source.current().has_coupon()) item->currentCoupon = source.current().coupon();
        if (source.current().has_shenbi()) item->currentShenbi = source.current().shenbi();
    }
}
